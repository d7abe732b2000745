// The Windows build of the registry value reader and the System Information launcher, against a
// real registry: the values are written with RegSetValueExA and read back through GetKeyValue,
// which opens the key once, to query values only, and closes it on every way out; the program
// the registry names is started as exactly that file, and a batch file, which the command
// interpreter would run under another name, not at all. Prints a closing line "N passed,
// M failed"; the exit code is the number failed.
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
#include <set>
#include <string>
#include <utility>
#include <vector>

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

// Writes the value from a buffer that goes on with another letter: the system counts a
// terminating zero itself when the byte after the data is zero, and would make "without its
// zero" a value with one.
bool writeValue(const std::string& key, const std::string& name, DWORD type,
                const std::string& data) {
    HKEY handle = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &handle, nullptr) != ERROR_SUCCESS)
        return false;
    const std::string buffer = data + 'X';
    const LONG status =
        RegSetValueExA(handle, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(buffer.data()),
                       static_cast<DWORD>(data.size()));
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

// The system's registry, with a count of what the reader asks of it: the rights of each open,
// the queries, the keys it holds open, and closes of keys it does not hold or that the system
// refuses.
class CountingRegistry final : public platform::Registry {
public:
    long openKey(platform::RegKey root, const std::string& subKey, std::uint32_t options,
                 std::uint32_t access, platform::RegKey* result) override {
        rights.push_back(access);
        const long status = system.openKey(root, subKey, options, access, result);
        if (status == ERROR_SUCCESS)
            open.insert(*result);
        return status;
    }
    long queryValue(platform::RegKey key, const std::string& valueName, std::uint32_t* type,
                    unsigned char* data, std::uint32_t* dataSize) override {
        ++queries;
        return system.queryValue(key, valueName, type, data, dataSize);
    }
    long closeKey(platform::RegKey key) override {
        ++closes;
        const long status = system.closeKey(key);
        if (open.erase(key) == 0 || status != ERROR_SUCCESS)
            ++badCloses;
        return status;
    }

    // One open that asks to query values and nothing more; when it gave a key, one query and
    // one close.
    std::string fault(bool keyThere) const {
        if (rights.size() != 1)
            return std::to_string(rights.size()) + " opens";
        if (rights[0] != KEY_QUERY_VALUE)
            return "opened with rights " + std::to_string(rights[0]);
        if (queries != (keyThere ? 1 : 0))
            return std::to_string(queries) + " queries";
        if (closes != (keyThere ? 1 : 0) || badCloses != 0 || !open.empty())
            return std::to_string(closes) + " closes, " + std::to_string(badCloses) + " wrong, " +
                   std::to_string(open.size()) + " left open";
        return {};
    }

private:
    platform::Registry& system = platform::systemRegistry();
    std::vector<std::uint32_t> rights;
    std::set<platform::RegKey> open;
    int queries = 0, closes = 0, badCloses = 0;
};

enum class Outcome { True, False, RunTimeFailure };

const char* outcomeName(Outcome outcome) {
    return outcome == Outcome::True ? "True" : outcome == Outcome::False ? "False" : "a failure";
}

// Reads one value through a counting registry; what the reader gave, the text, and whether it
// kept to one open and its close.
void checkRead(const std::string& what, const std::string& key, const std::string& name,
               bool keyThere, Outcome expected, const std::string& text) {
    CountingRegistry registry;
    std::string keyVal = Entry;
    Outcome outcome = Outcome::RunTimeFailure;
    try {
        outcome = sysinfo::GetKeyValue(registry, platform::HKeyLocalMachine, key, name, keyVal)
                      ? Outcome::True
                      : Outcome::False;
    } catch (const platform::RunTimeError&) {
    }
    check(outcome == expected && keyVal == text, what,
          "got " + std::string(outcomeName(outcome)) + " \"" + shown(keyVal) + "\"");
    const std::string fault = registry.fault(keyThere);
    check(fault.empty(), what + ": one open to query values, closed on the way out", fault);
}

std::string dword(std::uint32_t n) {
    return {static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16),
            static_cast<char>(n >> 24)};
}

struct ReadCase {
    std::string what;
    DWORD type;
    std::string data;
    Outcome outcome;
    std::string text;
};

void readerCases() {
    const std::string path = "C:\\Program Files\\Common Files\\MSInfo\\msinfo32.exe";
    const std::string x1022(1022, 'x'), x1023(1023, 'x'), x1024(1024, 'x');
    const ReadCase cases[] = {
        {"string with its zero", REG_SZ, path + '\0', Outcome::True, path},
        {"string without a zero", REG_SZ, path, Outcome::True, path},
        {"string ending in two zeros", REG_SZ, std::string("ab\0\0", 4), Outcome::True,
         std::string("ab\0", 3)},
        // The buffer holds 1024 bytes: up to that the data is read whole, less one last zero.
        {"1023 bytes with the zero", REG_SZ, x1022 + '\0', Outcome::True, x1022},
        {"1023 bytes without a zero", REG_SZ, x1023, Outcome::True, x1023},
        {"1024 bytes with the zero", REG_SZ, x1023 + '\0', Outcome::True, x1023},
        {"1024 bytes without a zero", REG_SZ, x1024, Outcome::True, x1024},
        {"1025 bytes with the zero", REG_SZ, x1024 + '\0', Outcome::False, ""},
        {"1025 bytes without a zero", REG_SZ, x1024 + 'x', Outcome::False, ""},
        // Types the reader does not convert leave the text as it came.
        {"expandable string", REG_EXPAND_SZ, "%SystemRoot%\\msinfo32.exe" + std::string(1, '\0'),
         Outcome::True, Entry},
        {"list of strings", REG_MULTI_SZ, std::string("a\0b\0\0", 5), Outcome::True, Entry},
        {"raw bytes", REG_BINARY, std::string("\x01\x02\x03", 3), Outcome::True, Entry},
        {"raw 1025 bytes", REG_BINARY, std::string(1025, 'z'), Outcome::False, ""},
        // "&h" and two digits a byte from the last byte to the first, the last byte dropped
        // when it is zero, as a decimal number.
        {"dword 66051 (&h010203)", REG_DWORD, dword(66051), Outcome::True, "66051"},
        {"dword 0 (&h000000)", REG_DWORD, dword(0), Outcome::True, "0"},
        {"dword 1", REG_DWORD, dword(1), Outcome::True, "1"},
        {"dword 16777216", REG_DWORD, dword(16777216), Outcome::True, "16777216"},
        {"dword &h12345678", REG_DWORD, dword(0x12345678), Outcome::True, "305419896"},
        {"dword &hFFFFFFFF", REG_DWORD, dword(0xFFFFFFFF), Outcome::True, "4294967295"},
        {"dword of 2 bytes (&h1234)", REG_DWORD, "\x34\x12", Outcome::True, "4660"},
        {"dword of 1 byte (&h07)", REG_DWORD, "\x07", Outcome::True, "7"},
        // Nothing left after the zero: "&h" alone is no number and stays text.
        {"dword of 1 zero byte", REG_DWORD, std::string(1, '\0'), Outcome::True, "&h"},
        {"dword of 8 bytes (&h0807060504030201)", REG_DWORD, "\x01\x02\x03\x04\x05\x06\x07\x08",
         Outcome::True, "578437695752307201"},
        // Nine bytes are more than the number holds.
        {"dword of 9 bytes overflows", REG_DWORD, "\x01\x02\x03\x04\x05\x06\x07\x08\x10",
         Outcome::RunTimeFailure, Entry},
        // No last byte to test.
        {"value with no data", REG_BINARY, "", Outcome::RunTimeFailure, Entry},
    };
    for (const ReadCase& c : cases) {
        if (!writeValue(TestKey, c.what, c.type, c.data)) {
            check(false, c.what, "could not write the value");
            continue;
        }
        checkRead(c.what, TestKey, c.what, true, c.outcome, c.text);
    }
    checkRead("missing value", TestKey, "no such value", true, Outcome::False, "");
    checkRead("missing key", TestKey + "\\no such key", "PATH", false, Outcome::False, "");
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

// Waits for a started program to leave its marker; what it wrote, or empty after 30 seconds.
std::string waitForMarker(const std::string& marker) {
    for (int i = 0; i < 300; ++i) {
        if (exists(marker)) {
            Sleep(200);
            return readFile(marker);
        }
        Sleep(100);
    }
    return {};
}

// The marker of a started copy of this program.
std::string waitForRun(const std::string& program) {
    return waitForMarker(program + ".ran");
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

// The launcher with the system's registry, file test and start, counting its messages.
sysinfo::SysInfoServices systemServices(int& messages) {
    return {
        platform::systemRegistry(),
        [](const std::string& path) { return platform::FileExists(path); },
        [](const std::string& path) { platform::StartProgram(path); },
        [&messages] { ++messages; },
    };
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
    const sysinfo::SysInfoServices services = systemServices(messages);
    const std::string folder = tools.base + "\\Sys Info";

    // The first value names the tool.
    writeValue(sysinfo::MsinfoKey, sysinfo::MsinfoValue, REG_SZ, tools.tool + '\0');
    sysinfo::StartSysInfo(services);
    checkRan(tools, "System Info: the tool the first value names");
    check(messages == 0, "System Info: no message when it starts");

    // Only the folder is named.
    deleteValue(sysinfo::MsinfoKey, sysinfo::MsinfoValue);
    writeValue(sysinfo::SharedToolsKey, sysinfo::SharedToolsValue, REG_SZ, folder + '\0');
    sysinfo::StartSysInfo(services);
    checkRan(tools, "System Info: the tool in the folder the second value names");
    check(messages == 0, "System Info: no message when the folder has the tool");

    // Neither value: unavailable.
    deleteValue(sysinfo::SharedToolsKey, sysinfo::SharedToolsValue);
    sysinfo::StartSysInfo(services);
    check(messages == 1, "System Info: unavailable without either value");
}

// A batch file would go to the command interpreter, which expands %X% in its name and runs
// another file: each batch file here notes in its own marker that it ran.
void batchCases() {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    const std::string folder =
        std::string(temp) + "numora batch " + std::to_string(GetCurrentProcessId());
    if (!CreateDirectoryA(folder.c_str(), nullptr)) {
        check(false, "batch files", "could not make their folder");
        return;
    }
    const auto marker = [&folder](const std::string& tag) { return folder + "\\" + tag + ".ran"; };
    const std::pair<std::string, std::string> batches[] = {
        {"%X%.bat", "named bat"},         {"%X%.cmd", "named cmd"},
        {"expanded.bat", "expanded bat"}, {"expanded.cmd", "expanded cmd"},
        {"control.bat", "control bat"},
    };
    for (const auto& [name, tag] : batches)
        std::ofstream(folder + "\\" + name, std::ios::binary)
            << "@echo ran> \"" << marker(tag) << "\"\r\n";
    SetEnvironmentVariableA("X", "expanded");

    const std::string named = folder + "\\%X%.bat";
    for (const std::string& path : {named, folder + "\\%X%.BAT", folder + "\\%X%.cmd", named + ".",
                                    named + " ", named + ". ."}) {
        bool raised = false;
        try {
            platform::StartProgram(path);
        } catch (const platform::RunTimeError&) {
            raised = true;
        }
        check(raised, "batch file refused: \"" + path.substr(folder.size() + 1) + "\"");
    }

    int messages = 0;
    writeValue(sysinfo::MsinfoKey, sysinfo::MsinfoValue, REG_SZ, named + '\0');
    sysinfo::StartSysInfo(systemServices(messages));
    check(messages == 1, "System Info: a batch file that the first value names is unavailable");
    deleteValue(sysinfo::MsinfoKey, sysinfo::MsinfoValue);

    // What a start would have done: with X=control the same name runs control.bat. By the time
    // it has, anything the refused starts had set going has had longer still.
    SetEnvironmentVariableA("X", "control");
    std::string commandLine = '"' + named + '"';
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessA(named.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       nullptr, &startup, &process)) {
        WaitForSingleObject(process.hProcess, 30000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    check(!waitForMarker(marker("control bat")).empty(),
          "the system itself runs the expanded name (control.bat for %X%.bat)");
    std::string ran;
    for (const auto& [name, tag] : batches)
        if (tag != "control bat" && exists(marker(tag)))
            ran += " " + name;
    check(ran.empty(), "no batch file ran from the refused starts",
          ran.empty() ? "" : "ran:" + ran);
    SetEnvironmentVariableA("X", nullptr);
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
    batchCases();
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed;
}
