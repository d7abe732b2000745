// The three registry functions the program reads values with, behind one small interface that
// keeps the contract of RegOpenKeyExA, RegQueryValueExA and RegCloseKey: 8-bit names, raw data,
// the platform's result numbers. On Windows the system's registry answers; elsewhere an
// in-process store with the same contract does, which holds nothing until someone fills it.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform {

// A key handle; the predefined roots are handle values too.
using RegKey = std::uintptr_t;

// Result numbers of the registry functions.
inline constexpr long ErrorSuccess = 0;
inline constexpr long ErrorFileNotFound = 2;
inline constexpr long ErrorInvalidHandle = 6;
inline constexpr long ErrorMoreData = 234;

// Access rights of an open.
inline constexpr std::uint32_t KeyQueryValue = 0x0001;
inline constexpr std::uint32_t KeySetValue = 0x0002;
inline constexpr std::uint32_t KeyCreateSubKey = 0x0004;
inline constexpr std::uint32_t KeyEnumerateSubKeys = 0x0008;
inline constexpr std::uint32_t KeyNotify = 0x0010;
inline constexpr std::uint32_t KeyCreateLink = 0x0020;
inline constexpr std::uint32_t ReadControl = 0x20000;

// Value types.
inline constexpr std::uint32_t RegNone = 0;
inline constexpr std::uint32_t RegSz = 1;
inline constexpr std::uint32_t RegExpandSz = 2;
inline constexpr std::uint32_t RegBinary = 3;
inline constexpr std::uint32_t RegDword = 4;
inline constexpr std::uint32_t RegMultiSz = 7;

// A root as the 32-bit number the callers hold, e.g. HKEY_LOCAL_MACHINE as &H80000002.
inline constexpr std::int32_t HKeyClassesRoot = static_cast<std::int32_t>(0x80000000u);
inline constexpr std::int32_t HKeyCurrentUser = static_cast<std::int32_t>(0x80000001u);
inline constexpr std::int32_t HKeyLocalMachine = static_cast<std::int32_t>(0x80000002u);

// The handle of a root given as a 32-bit number: sign-extended, as the system widens its
// predefined handles on 64-bit builds.
inline RegKey rootKey(std::int32_t root) {
    return static_cast<RegKey>(static_cast<std::intptr_t>(root));
}

class Registry {
public:
    virtual ~Registry() = default;

    // 0 and *result set when the key is open; any other result leaves *result alone.
    virtual long openKey(RegKey root, const std::string& subKey, std::uint32_t options,
                         std::uint32_t access, RegKey* result) = 0;
    // On 0, *type, the first *dataSize bytes of data and *dataSize hold the value. When the data
    // is longer than *dataSize the result is ErrorMoreData, data is untouched and *dataSize
    // becomes the size needed. A null data asks for the type and size only.
    virtual long queryValue(RegKey key, const std::string& valueName, std::uint32_t* type,
                            unsigned char* data, std::uint32_t* dataSize) = 0;
    virtual long closeKey(RegKey key) = 0;
};

// Keys under the predefined roots, each with named values of a type and raw bytes. Key and value
// names compare without regard to case (ASCII letters), as the system's registry does.
class RegistryStore final : public Registry {
public:
    long openKey(RegKey root, const std::string& subKey, std::uint32_t options,
                 std::uint32_t access, RegKey* result) override;
    long queryValue(RegKey key, const std::string& valueName, std::uint32_t* type,
                    unsigned char* data, std::uint32_t* dataSize) override;
    long closeKey(RegKey key) override;

    // Filling the store. A key is made with every key above it.
    void createKey(std::int32_t root, const std::string& path);
    void setValue(std::int32_t root, const std::string& path, const std::string& name,
                  std::uint32_t type, std::vector<unsigned char> data);
    void setString(std::int32_t root, const std::string& path, const std::string& name,
                   const std::string& text); // REG_SZ with its terminating zero
    void setDword(std::int32_t root, const std::string& path, const std::string& name,
                  std::uint32_t number); // least significant byte first
    // Removes every key and value; handles still open stay open on a key that no longer exists.
    void clear();

    // What the store saw: the keys open now and the rights every open asked for, in order.
    std::size_t openKeyCount() const { return handles_.size(); }
    const std::vector<std::uint32_t>& accessAsked() const { return accessAsked_; }

private:
    struct Value {
        std::uint32_t type = RegNone;
        std::vector<unsigned char> data;
    };
    struct Key {
        std::map<std::string, Value> values; // by folded name
    };

    static std::string keyId(RegKey root, const std::string& path);

    std::map<std::string, Key> keys_;       // by folded "root\path"
    std::map<RegKey, std::string> handles_; // open handle -> key id
    std::vector<std::uint32_t> accessAsked_;
    RegKey nextHandle_ = 0x1000;
};

// The store that stands in for the system's registry where there is none. A test seam, one of
// three (tests/support/seams.h lists them and resets them all): tests fill it with the values a
// registry would hold.
RegistryStore& registryStore();
// The registry the program reads: the system's on Windows, registryStore() elsewhere.
Registry& systemRegistry();

} // namespace platform
