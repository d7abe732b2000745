// The Windows build of the registry value reader and the System Information launcher, against a
// real registry: the values are written with RegSetValueExA and read back through GetKeyValue,
// and the program the registry names is started as exactly that file. Prints a closing line
// "N passed, M failed"; the exit code is the number failed.
//
// The program doubles as the tool it starts: a copy of it under any other name only notes that
// it ran, in a file beside itself named after it with ".ran" added.
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/run_time_error.h"
#include "sysinfo/sys_info.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const std::string TestKey = "SOFTWARE\\Numora Registry Test";
const std::string Entry = "as it came";

int passed = 0, failed = 0;

void check(bool ok, const std::string& what, const std::string& detail = {}) {
    ok ? ++passed : ++failed;
    std::printf("%s: %s%s%s\n", ok ? "PASS" : "FAIL", what.c_str(), detail.empty() ? "" : " -- ",
                detail.c_str());
}

std::string shown(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 32 && c < 127)
            out += static_cast<char>(c);
        else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", c);
            out += code;
        }
    }
    return out.size() > 60 ? out.substr(0, 40) + "... (" + std::to_string(text.size()) + ")" : out;
}

bool writeValue(const std::string& key, const std::string& name, DWORD type, const void* data,
                DWORD size) {
    HKEY handle = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &handle, nullptr) != ERROR_SUCCESS)
        return false;
    const LONG status =
        RegSetValueExA(handle, name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(handle);
    return status == ERROR_SUCCESS;
}

void deleteValue(const std::string& key, const std::string& name) {
    HKEY handle = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_SET_VALUE, &handle) ==
        ERROR_SUCCESS) {
        RegDeleteValueA(handle, name.c_str());
        RegCloseKey(handle);
    }
}

// Writes the value, reads it back and compares.
void readBack(const std::string& what, DWORD type, const std::string& data, bool result,
              const std::string& text) {
    if (!writeValue(TestKey, what, type, data.data(), static_cast<DWORD>(data.size()))) {
        check(false, what, "could not write the value");
        return;
    }
    std::string keyVal = Entry;
    const bool read = sysinfo::GetKeyValue(platform::systemRegistry(), platform::HKeyLocalMachine,
                                           TestKey, what, keyVal);
    check(read == result && keyVal == text, what,
          "got " + std::string(read ? "True" : "False") + " \"" + shown(keyVal) + "\"");
}

std::string dword(std::uint32_t n) {
    return {static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16),
            static_cast<char>(n >> 24)};
}

void readerCases() {
    const std::string path = "C:\\Program Files\\Common Files\\MSInfo\\msinfo32.exe";
    readBack("string with its zero", REG_SZ, path + '\0', true, path);
    {
        // The system counts a terminating zero itself when the byte after the data is zero, so
        // the data comes from a buffer that goes on with another letter.
        const std::string buffer = path + 'X';
        if (writeValue(TestKey, "string without a zero", REG_SZ, buffer.data(),
                       static_cast<DWORD>(path.size()))) {
            std::string keyVal = Entry;
            const bool read =
                sysinfo::GetKeyValue(platform::systemRegistry(), platform::HKeyLocalMachine,
                                     TestKey, "string without a zero", keyVal);
            check(read && keyVal == path, "string without a zero", "got \"" + shown(keyVal) + "\"");
        } else {
            check(false, "string without a zero", "could not write the value");
        }
    }
    readBack("string ending in two zeros", REG_SZ, std::string("ab\0\0", 4), true,
             std::string("ab\0", 3));
    readBack("1024 bytes with the zero", REG_SZ, std::string(1023, 'x') + '\0', true,
             std::string(1023, 'x'));
    readBack("1025 bytes", REG_SZ, std::string(1024, 'x') + '\0', false, "");
    readBack("dword 66051", REG_DWORD, dword(66051), true, "66051");
    readBack("dword 1", REG_DWORD, dword(1), true, "1");
    readBack("dword 16777216", REG_DWORD, dword(16777216), true, "16777216");
    readBack("dword 305419896", REG_DWORD, dword(0x12345678), true, "305419896");
    readBack("expandable string", REG_EXPAND_SZ,
             "%SystemRoot%\\msinfo32.exe" + std::string(1, '\0'), true, Entry);
    readBack("raw bytes", REG_BINARY, std::string("\x01\x02\x03", 3), true, Entry);

    std::string keyVal = Entry;
    check(!sysinfo::GetKeyValue(platform::systemRegistry(), platform::HKeyLocalMachine, TestKey,
                                "no such value", keyVal) &&
              keyVal.empty(),
          "missing value");
    keyVal = Entry;
    check(!sysinfo::GetKeyValue(platform::systemRegistry(), platform::HKeyLocalMachine,
                                TestKey + "\\no such key", "PATH", keyVal) &&
              keyVal.empty(),
          "missing key");

    // A value with no data is a run-time failure that reaches the caller.
    writeValue(TestKey, "no data", REG_BINARY, "X", 0);
    keyVal = Entry;
    bool raised = false;
    try {
        sysinfo::GetKeyValue(platform::systemRegistry(), platform::HKeyLocalMachine, TestKey,
                             "no data", keyVal);
    } catch (const platform::RunTimeError&) {
        raised = true;
    }
    check(raised && keyVal == Entry, "value with no data");
}

std::string ownPath() {
    char path[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    return std::string(path, length);
}

std::string baseName(const std::string& path) {
    return path.substr(path.find_last_of('\\') + 1);
}

bool exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Waits for the started copy to note that it ran; what it wrote, or empty after 30 seconds.
std::string waitForRun(const std::string& program) {
    const std::string marker = program + ".ran";
    for (int i = 0; i < 300; ++i) {
        if (exists(marker)) {
            Sleep(200);
            return readFile(marker);
        }
        Sleep(100);
    }
    return {};
}

struct Tools {
    std::string base, tool, decoys[2];
};

// A tool in a folder with blanks, and the programs that an unquoted command line would start
// instead.
bool makeTools(Tools& tools) {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    const std::string root = temp;
    tools.base = root + "numora test " + std::to_string(GetCurrentProcessId());
    const std::string folder = tools.base + "\\Sys Info";
    tools.tool = folder + "\\MSINFO32.EXE";
    tools.decoys[0] = root + "numora.exe";
    tools.decoys[1] = tools.base + "\\Sys.exe";
    if (!CreateDirectoryA(tools.base.c_str(), nullptr) ||
        !CreateDirectoryA(folder.c_str(), nullptr))
        return false;
    const std::string self = ownPath();
    return CopyFileA(self.c_str(), tools.tool.c_str(), FALSE) &&
           CopyFileA(self.c_str(), tools.decoys[0].c_str(), FALSE) &&
           CopyFileA(self.c_str(), tools.decoys[1].c_str(), FALSE);
}

void checkRan(const Tools& tools, const std::string& what) {
    const std::string ran = waitForRun(tools.tool);
    bool decoyRan = false;
    for (const std::string& decoy : tools.decoys)
        decoyRan = decoyRan || exists(decoy + ".ran");
    check(ran == tools.tool && !decoyRan, what,
          "ran as \"" + shown(ran) + "\"" + (decoyRan ? ", and a decoy ran" : ""));
    DeleteFileA((tools.tool + ".ran").c_str());
}

void launchCases() {
    Tools tools;
    if (!makeTools(tools)) {
        check(false, "tools in a folder with blanks", "could not make them");
        return;
    }
    check(platform::FileExists(tools.tool) && !platform::FileExists(tools.base + "\\Sys Info"),
          "file test: the tool is a file, its folder is not");

    try {
        platform::StartProgram(tools.tool);
        checkRan(tools, "start of a path with blanks");
    } catch (const platform::RunTimeError& error) {
        check(false, "start of a path with blanks", error.what());
    }

    bool raised = false;
    try {
        platform::StartProgram(tools.base + "\\Sys Info\\NO SUCH TOOL.EXE");
    } catch (const platform::RunTimeError&) {
        raised = true;
    }
    check(raised, "start of a missing program fails");

    int messages = 0;
    const sysinfo::SysInfoServices services{
        platform::systemRegistry(),
        [](const std::string& path) { return platform::FileExists(path); },
        [](const std::string& path) { platform::StartProgram(path); },
        [&messages] { ++messages; },
    };
    const std::string folder = tools.base + "\\Sys Info";

    // The first value names the tool.
    writeValue(sysinfo::MsinfoKey, sysinfo::MsinfoValue, REG_SZ, tools.tool.c_str(),
               static_cast<DWORD>(tools.tool.size() + 1));
    sysinfo::StartSysInfo(services);
    checkRan(tools, "System Info: the tool the first value names");
    check(messages == 0, "System Info: no message when it starts");

    // Only the folder is named.
    deleteValue(sysinfo::MsinfoKey, sysinfo::MsinfoValue);
    writeValue(sysinfo::SharedToolsKey, sysinfo::SharedToolsValue, REG_SZ, folder.c_str(),
               static_cast<DWORD>(folder.size() + 1));
    sysinfo::StartSysInfo(services);
    checkRan(tools, "System Info: the tool in the folder the second value names");
    check(messages == 0, "System Info: no message when the folder has the tool");

    // Neither value: unavailable.
    deleteValue(sysinfo::SharedToolsKey, sysinfo::SharedToolsValue);
    sysinfo::StartSysInfo(services);
    check(messages == 1, "System Info: unavailable without either value");
}

} // namespace

int main() {
    const std::string self = ownPath();
    if (baseName(self) != "wine_registry_test.exe") {
        std::ofstream(self + ".ran", std::ios::binary) << self;
        return 0;
    }
    readerCases();
    launchCases();
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed;
}
