// The about box's registry value reader and the System Information launcher's decisions, in plain
// C++ over the platform's services, so that they build for Windows as they do here.
#pragma once

#include "platform/registry.h"

#include <cstdint>
#include <functional>
#include <string>

namespace sysinfo {

// Reads one registry value as text (8-bit): a string as it stands, a 32-bit number in decimal;
// a value of any other type leaves KeyVal as it came. False and the empty text when the key or
// the value cannot be read. A value with no data raises platform::RunTimeError; the key is closed
// on every way out.
bool GetKeyValue(platform::Registry& registry, std::int32_t KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

// Where the System Information tool is named.
inline constexpr const char* MsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* MsinfoValue = "PATH";
inline constexpr const char* SharedToolsKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* SharedToolsValue = "MSINFO";
inline constexpr const char* MsinfoFile = "\\MSINFO32.EXE";

// What the launcher works with. start raises a run-time failure when nothing starts.
struct SysInfoServices {
    platform::Registry& registry;
    std::function<bool(const std::string& path)> fileExists;
    std::function<void(const std::string& path)> start;
    std::function<void()> unavailable;
};

// Finds the System Information tool and starts it, or says once that it is unavailable. Every
// failure on the way, a run-time one included, ends in that one message.
void StartSysInfo(const SysInfoServices& services);

} // namespace sysinfo
