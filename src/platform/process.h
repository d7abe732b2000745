// Starting another program by its path, and the test that an ordinary file exists. Plain C++, so
// that the Windows build and every other one share the callers.
#pragma once

#include <string>

namespace platform {

// Starts exactly the program file at path, in a normal window that takes the focus, with no
// arguments and no shell between; returns its process number at once, without waiting for it.
// A path that starts nothing (empty, missing, not a program) raises RunTimeError. On Windows so
// does a batch file (isBatchFile): the system would hand it to the command interpreter, which
// expands %NAME% in the file's own name and so may run another file than the one named.
long StartProgram(const std::string& path);

// Whether Windows takes path for a batch file: it ends in ".bat" or ".cmd" in any case, once the
// dots and blanks that Windows drops from the end of a name are gone ("x.BAT. ").
bool isBatchFile(const std::string& path);

// Whether path names an existing ordinary file: not a folder (nor, on Windows, a hidden or system
// file).
bool FileExists(const std::string& path);

} // namespace platform
