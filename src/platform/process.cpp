/*
 * Starts a program from its path and tests for ordinary files, with one set of bodies for Windows
 * and one for POSIX systems, chosen at compile time. Either way StartProgram hands back the
 * process number without waiting, and failToStart turns what went wrong into a RunTimeError. Only
 * the Windows starter consults isBatchFile, before the path reaches the system.
 */
#include "platform/process.h"

#include "platform/run_time_error.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;
#endif

namespace platform {

namespace {

// A missing file becomes error 53, any other cause error 5. It never returns, so the code after a
// call may rely on the start having succeeded.
[[noreturn]] void failToStart(bool missing) {
    if (missing)
        throw RunTimeError(RunTimeError::FileNotFound, "File not found");
    throw RunTimeError(RunTimeError::InvalidArgument, "Invalid procedure call or argument");
}

} // namespace

bool isBatchFile(const std::string& path) {
    // For "x.BAT. " the last character kept is the T at index 4, so the four characters from index
    // 1 give ".BAT". An end below 3 leaves no room for an extension, and the unsigned end - 3
    // would wrap round.
    const std::size_t end = path.find_last_not_of(". ");
    if (end == std::string::npos || end < 3)
        return false;
    std::string extension = path.substr(end - 3, 4);
    for (char& c : extension)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return extension == ".bat" || extension == ".cmd";
}

#ifdef _WIN32

long StartProgram(const std::string& path) {
    if (path.empty() || isBatchFile(path))
        failToStart(false);
    // The path is the application name, so blanks in it never make another program of it; the
    // quoted copy is only the child's own command line.
    std::string commandLine = '"' + path + '"';
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    // The system reads this field only because STARTF_USESHOWWINDOW is set above.
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        // Read at once, since a later system call may overwrite the error.
        const DWORD error = GetLastError();
        failToStart(error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND);
    }
    // Closing the handles doesn't end the child; keeping them would leak two on each start.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<long>(process.dwProcessId);
}

bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                          FILE_ATTRIBUTE_DEVICE)) == 0;
}

#else

long StartProgram(const std::string& path) {
    if (path.empty())
        failToStart(false);
    // The child gets the signal defaults and an empty mask, whatever this program has set up.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // Without these flags posix_spawn ignores the mask and the default set stored above.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // argv wants writable, zero-terminated characters, which a copy provides. The path serves as
    // both the file to run and the child's argv[0], and posix_spawn, unlike posix_spawnp, doesn't
    // search PATH for it.
    std::vector<char> program(path.begin(), path.end());
    program.push_back('\0');
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value here, not errno.
    const int error = posix_spawn(&pid, program.data(), nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        failToStart(error == ENOENT || error == ENOTDIR);
    // Nobody waits for the tool; this reaps it when it ends so it leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait before the child ends; only then is it tried again.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return static_cast<long>(pid);
}

bool FileExists(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts as one.
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

#endif

} // namespace platform
