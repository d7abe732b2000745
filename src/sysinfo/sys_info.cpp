#include "sysinfo/sys_info.h"

#include "platform/run_time_error.h"

#include <array>
#include <cstddef>

namespace sysinfo {

namespace {

// Closes an open key however the reader leaves, a run-time failure included.
class OpenKey {
public:
    OpenKey(platform::Registry& registry, platform::RegKey key) : registry_(registry), key_(key) {}
    ~OpenKey() { registry_.closeKey(key_); }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

private:
    platform::Registry& registry_;
    platform::RegKey key_;
};

// The general formatting of "&h" and hexadecimal digits: the number they denote, in decimal.
// Digits beyond what 64 bits hold overflow.
std::string formatHexText(const std::string& digits) {
    if (digits.empty())
        return "&h"; // not a number, so the formatting hands the text back
    std::uint64_t number = 0;
    std::size_t significant = 0;
    for (const char digit : digits) {
        const int value = digit <= '9' ? digit - '0' : digit - 'A' + 10;
        if (significant > 0 || value != 0)
            ++significant;
        if (significant > 16)
            throw platform::RunTimeError(platform::RunTimeError::Overflow, "Overflow");
        number = number * 16 + static_cast<std::uint64_t>(value);
    }
    return std::to_string(number);
}

} // namespace

bool GetKeyValue(platform::Registry& registry, std::int32_t KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
    // Reading is all the reader does, and a standard user is refused any more under the machine
    // root.
    platform::RegKey key = 0;
    if (registry.openKey(platform::rootKey(KeyRoot), KeyName, 0, platform::KeyQueryValue, &key) !=
        platform::ErrorSuccess) {
        KeyVal.clear();
        return false;
    }
    const OpenKey open(registry, key);

    std::array<unsigned char, 1024> buffer{};
    std::uint32_t valueType = 0;
    auto dataSize = static_cast<std::uint32_t>(buffer.size());
    if (registry.queryValue(key, SubKeyRef, &valueType, buffer.data(), &dataSize) !=
        platform::ErrorSuccess) {
        KeyVal.clear();
        return false;
    }
    // No last byte to test: the reader stops here and the caller's handler takes it.
    if (dataSize == 0)
        throw platform::RunTimeError(platform::RunTimeError::InvalidArgument,
                                     "Invalid procedure call or argument");
    std::size_t length = dataSize < buffer.size() ? dataSize : buffer.size();
    if (buffer[length - 1] == 0)
        --length;

    if (valueType == platform::RegSz) {
        KeyVal.assign(reinterpret_cast<const char*>(buffer.data()), length);
    } else if (valueType == platform::RegDword) {
        // Stored least significant byte first; the digits run from the last byte to the first.
        static constexpr char hex[] = "0123456789ABCDEF";
        std::string digits;
        for (std::size_t i = length; i-- > 0;) {
            digits += hex[buffer[i] >> 4];
            digits += hex[buffer[i] & 0x0F];
        }
        KeyVal = formatHexText(digits);
    }
    return true;
}

void StartSysInfo(const SysInfoServices& services) {
    try {
        std::string SysInfoPath;
        if (GetKeyValue(services.registry, platform::HKeyLocalMachine, MsinfoKey, MsinfoValue,
                        SysInfoPath)) {
            services.start(SysInfoPath);
            return;
        }
        if (GetKeyValue(services.registry, platform::HKeyLocalMachine, SharedToolsKey,
                        SharedToolsValue, SysInfoPath)) {
            SysInfoPath += MsinfoFile;
            if (services.fileExists(SysInfoPath)) {
                services.start(SysInfoPath);
                return;
            }
        }
    } catch (const std::exception&) {
        // Whatever failed, the player hears the same.
    }
    services.unavailable();
}

} // namespace sysinfo
