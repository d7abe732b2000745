/*
 * An in-process registry held in maps. Names are folded to lower case and joined to their root to
 * form a key id, and an open handle stores that id rather than a pointer to the key. A query
 * therefore goes from handle to id to key to value, looking the key up afresh each time. The
 * filling functions all end in setValue, which makes the key path first.
 */
#include "platform/registry.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Only A to Z change; bytes outside ASCII stay as they are, whatever the locale.
std::string folded(const std::string& text) {
    std::string result = text;
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return result;
}

// Covers the seven handles from 0x80000000 to 0x80000006, compared in their sign-extended form.
// Handles given out by openKey count up from 0x1000, well away from these.
bool isPredefinedRoot(RegKey root) {
    for (std::int32_t r = HKeyClassesRoot; r <= static_cast<std::int32_t>(0x80000006u); ++r) {
        if (root == rootKey(r))
            return true;
    }
    return false;
}

// The parent is an id already folded, so only the new part needs folding. An empty path means the
// parent itself.
std::string join(const std::string& parent, const std::string& path) {
    return path.empty() ? parent : parent + '\\' + folded(path);
}

} // namespace

std::string RegistryStore::keyId(RegKey root, const std::string& path) {
    return join(std::to_string(root), path);
}

long RegistryStore::openKey(RegKey root, const std::string& subKey, std::uint32_t,
                            std::uint32_t access, RegKey* result) {
    // Recorded before any check, so failed opens are listed too.
    accessAsked_.push_back(access);
    std::string id;
    if (isPredefinedRoot(root)) {
        id = keyId(root, subKey);
    } else if (const auto open = handles_.find(root); open != handles_.end()) {
        // A handle serves as a root as well: its id is the prefix of the subkey's.
        id = join(open->second, subKey);
    } else {
        return ErrorInvalidHandle;
    }
    // The roots themselves always exist.
    if (!isPredefinedRoot(root) || !subKey.empty()) {
        if (!keys_.contains(id))
            return ErrorFileNotFound;
    }
    // Numbers count up and are not handed out again after a close, so a stale handle is not
    // mistaken for a newer one.
    const RegKey handle = nextHandle_++;
    handles_[handle] = id;
    *result = handle;
    return ErrorSuccess;
}

long RegistryStore::queryValue(RegKey key, const std::string& valueName, std::uint32_t* type,
                               unsigned char* data, std::uint32_t* dataSize) {
    const auto open = handles_.find(key);
    if (open == handles_.end())
        return ErrorInvalidHandle;
    // The handle can outlive its key after clear(), which gives ErrorFileNotFound rather than
    // ErrorInvalidHandle.
    const auto k = keys_.find(open->second);
    if (k == keys_.end())
        return ErrorFileNotFound;
    const auto v = k->second.values.find(folded(valueName));
    if (v == k->second.values.end())
        return ErrorFileNotFound;
    const Value& value = v->second;
    const auto size = static_cast<std::uint32_t>(value.data.size());
    // The type is set before the size check, so the caller has it even with ErrorMoreData.
    if (type)
        *type = value.type;
    if (!dataSize)
        return data ? ErrorInvalidHandle : ErrorSuccess;
    if (data && size > *dataSize) {
        *dataSize = size;
        return ErrorMoreData;
    }
    if (data && size > 0)
        std::memcpy(data, value.data.data(), size);
    *dataSize = size;
    return ErrorSuccess;
}

long RegistryStore::closeKey(RegKey key) {
    // erase returns how many entries went, so closing a handle twice gives ErrorInvalidHandle.
    return handles_.erase(key) ? ErrorSuccess : ErrorInvalidHandle;
}

void RegistryStore::createKey(std::int32_t root, const std::string& path) {
    std::string::size_type end = 0;
    // For "A\B\C" the loop makes "A" and "A\B", and the call after it the whole path. try_emplace
    // leaves a key that exists, and its values, untouched.
    while ((end = path.find('\\', end)) != std::string::npos) {
        keys_.try_emplace(keyId(rootKey(root), path.substr(0, end)));
        ++end;
    }
    keys_.try_emplace(keyId(rootKey(root), path));
}

void RegistryStore::setValue(std::int32_t root, const std::string& path, const std::string& name,
                             std::uint32_t type, std::vector<unsigned char> data) {
    createKey(root, path);
    keys_[keyId(rootKey(root), path)].values[folded(name)] = Value{type, std::move(data)};
}

void RegistryStore::setString(std::int32_t root, const std::string& path, const std::string& name,
                              const std::string& text) {
    std::vector<unsigned char> data(text.begin(), text.end());
    data.push_back(0);
    setValue(root, path, name, RegSz, std::move(data));
}

void RegistryStore::setDword(std::int32_t root, const std::string& path, const std::string& name,
                             std::uint32_t number) {
    // 0x12345678 is stored as the bytes 78 56 34 12.
    setValue(root, path, name, RegDword,
             {static_cast<unsigned char>(number), static_cast<unsigned char>(number >> 8),
              static_cast<unsigned char>(number >> 16), static_cast<unsigned char>(number >> 24)});
}

void RegistryStore::clear() {
    // The open handles, the handle counter and the list of rights asked for all stay.
    keys_.clear();
}

RegistryStore& registryStore() {
    static RegistryStore store;
    return store;
}

} // namespace platform
