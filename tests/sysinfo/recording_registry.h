// A registry over the in-process store that records each call the reader makes, and can refuse
// write rights the way the machine root refuses a standard user.
#pragma once

#include "platform/registry.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testing {

class RecordingRegistry final : public platform::Registry {
public:
    struct Call {
        std::string what; // "open", "query" or "close"
        std::string name; // the key path or value name
        platform::RegKey key = 0;
        std::uint32_t access = 0;
    };

    long openKey(platform::RegKey root, const std::string& subKey, std::uint32_t options,
                 std::uint32_t access, platform::RegKey* result) override {
        calls.push_back({"open", subKey, 0, access});
        if (standardUser && (access & WriteRights) != 0)
            return 5; // access denied
        const long status = store.openKey(root, subKey, options, access, result);
        if (status == platform::ErrorSuccess)
            calls.back().key = *result;
        return status;
    }

    long queryValue(platform::RegKey key, const std::string& valueName, std::uint32_t* type,
                    unsigned char* data, std::uint32_t* dataSize) override {
        calls.push_back({"query", valueName, key, 0});
        // What the reader hands over: a zeroed buffer of the size it says.
        bufferSize = *dataSize;
        bufferZeroed =
            data && std::all_of(data, data + *dataSize, [](unsigned char b) { return b == 0; });
        return store.queryValue(key, valueName, type, data, dataSize);
    }

    long closeKey(platform::RegKey key) override {
        calls.push_back({"close", {}, key, 0});
        return store.closeKey(key);
    }

    std::vector<std::string> trace() const {
        std::vector<std::string> list;
        for (const Call& call : calls)
            list.push_back(call.what + (call.name.empty() ? "" : " " + call.name));
        return list;
    }

    static constexpr std::uint32_t WriteRights =
        platform::KeySetValue | platform::KeyCreateSubKey | platform::KeyCreateLink;

    platform::RegistryStore store;
    bool standardUser = false;
    std::vector<Call> calls;
    std::uint32_t bufferSize = 0;
    bool bufferZeroed = false;
};

} // namespace testing
