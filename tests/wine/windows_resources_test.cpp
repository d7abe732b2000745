// The program's Windows resources, linked into this test as into the program: the icon that
// Explorer shows and the version that its properties show, read back through the system. Prints
// a closing line "N passed, M failed"; the exit code is the number failed.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Shared by check, which counts each result, and main, which reports both totals.
int passed = 0, failed = 0;

// The detail is printed on a pass as well as on a failure, and the dash before it only when there
// is a detail.
void check(bool ok, const std::string& what, const std::string& detail = {}) {
    ok ? ++passed : ++failed;
    std::printf("%s: %s%s%s\n", ok ? "PASS" : "FAIL", what.c_str(), detail.empty() ? "" : " -- ",
                detail.c_str());
}

// Looks only in the string block named 040904B0; a name missing there, or a value of length zero,
// gives an empty string. The system hands back a pointer into info, so the text is copied out.
std::string versionText(const std::vector<char>& info, const std::string& name) {
    void* text = nullptr;
    UINT length = 0;
    const std::string path = "\\StringFileInfo\\040904B0\\" + name;
    if (!VerQueryValueA(info.data(), path.c_str(), &text, &length) || length == 0)
        return {};
    return static_cast<const char*>(text);
}

} // namespace

int main() {
    const HINSTANCE self = GetModuleHandleA(nullptr);
    check(FindResourceA(self, MAKEINTRESOURCEA(1), RT_GROUP_ICON) != nullptr, "icon 1 is there");
    for (const int size : {16, 32}) {
        // Finding the icon group does not show that its images can be read, so each size is loaded
        // too. Without LR_SHARED the handle belongs to this code and must be destroyed.
        const HANDLE icon = LoadImageA(self, MAKEINTRESOURCEA(1), IMAGE_ICON, size, size, 0);
        check(icon != nullptr, "icon 1 loads at " + std::to_string(size) + " pixels");
        if (icon)
            DestroyIcon(static_cast<HICON>(icon));
    }

    char path[MAX_PATH * 4];
    GetModuleFileNameA(nullptr, path, sizeof path);
    DWORD handle = 0;
    // A size of 0 means no version data: the vector stays empty and the read below is skipped.
    std::vector<char> info(GetFileVersionInfoSizeA(path, &handle));
    if (info.empty() ||
        !GetFileVersionInfoA(path, 0, static_cast<DWORD>(info.size()), info.data())) {
        check(false, "version resource is there");
    } else {
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT length = 0;
        // fixed may be read only when this is true, so the check below tests found first.
        const bool found =
            VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length) &&
            length >= sizeof *fixed;
        // MAKELONG takes the low word first: major 1, minor 2 gives 0x00010002.
        const DWORD version = MAKELONG(NUMORA_VERSION_MINOR, NUMORA_VERSION_MAJOR);
        check(found && fixed->dwSignature == VS_FFI_SIGNATURE &&
                  fixed->dwFileVersionMS == version && fixed->dwProductVersionMS == version &&
                  fixed->dwFileType == VFT_APP,
              "fixed version is the project's, for a program");
        const std::string text =
            std::to_string(NUMORA_VERSION_MAJOR) + "." + std::to_string(NUMORA_VERSION_MINOR);
        check(versionText(info, "FileVersion") == text, "file version text",
              versionText(info, "FileVersion"));
        check(versionText(info, "ProductVersion") == text, "product version text",
              versionText(info, "ProductVersion"));
        check(versionText(info, "OriginalFilename") == "numora.exe", "original file name",
              versionText(info, "OriginalFilename"));
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed;
}
