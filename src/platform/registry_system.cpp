/*
 * Chooses the registry that the program reads. On Windows a thin adapter passes each call to the
 * system's functions and returns their status unchanged; elsewhere systemRegistry gives the
 * in-process store, so callers need no platform test of their own.
 */
#include "platform/registry.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {

#ifdef _WIN32

namespace {

HKEY toHkey(RegKey key) {
    return reinterpret_cast<HKEY>(key);
}

// The registry functions of advapi32, in their 8-bit forms.
class SystemRegistry final : public Registry {
public:
    long openKey(RegKey root, const std::string& subKey, std::uint32_t options,
                 std::uint32_t access, RegKey* result) override {
        // A local handle keeps *result untouched when the open fails.
        HKEY key = nullptr;
        const LONG status = RegOpenKeyExA(toHkey(root), subKey.c_str(), options, access, &key);
        if (status == ERROR_SUCCESS)
            *result = reinterpret_cast<RegKey>(key);
        return status;
    }

    long queryValue(RegKey key, const std::string& valueName, std::uint32_t* type,
                    unsigned char* data, std::uint32_t* dataSize) override {
        DWORD t = 0;
        // The size goes in as the buffer's capacity and comes back as the value's length, or as
        // the length needed with ERROR_MORE_DATA. A null dataSize is passed on as null.
        DWORD size = dataSize ? *dataSize : 0;
        const LONG status = RegQueryValueExA(toHkey(key), valueName.c_str(), nullptr, &t, data,
                                             dataSize ? &size : nullptr);
        if (type)
            *type = t;
        if (dataSize)
            *dataSize = size;
        return status;
    }

    long closeKey(RegKey key) override { return RegCloseKey(toHkey(key)); }
};

} // namespace

Registry& systemRegistry() {
    static SystemRegistry registry;
    return registry;
}

#else

Registry& systemRegistry() {
    return registryStore();
}

#endif

} // namespace platform
