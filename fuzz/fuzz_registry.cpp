// Puts a value of any type and any bytes into the in-process registry, lets the registry report a
// data size that may disagree with what it wrote, and checks what GetKeyValue makes of it against
// the reader's rule: the data is the first data-size bytes of its 1024-byte buffer less one
// trailing zero byte; a string becomes that text, a 32-bit number the number its bytes give (least
// significant first), any other type leaves the text as it came; no data at all is a run-time
// failure; a refused open or query gives False and the empty text; no key is left open and no
// right beyond reading is asked.
#include "platform/registry.h"
#include "platform/run_time_error.h"
#include "sysinfo/sys_info.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::size_t BufferSize = 1024;

void check(bool condition) {
    if (!condition)
        std::abort();
}

// How the registry reports the data size of a query that it answers.
enum class SizeReport { Written, More, Fewer, Refused };

// The in-process store with a query that may misreport the size it wrote.
class MisreportingRegistry final : public platform::Registry {
public:
    MisreportingRegistry(platform::RegistryStore& store, SizeReport report, std::uint32_t delta)
        : store_(store), report_(report), delta_(delta) {}

    long openKey(platform::RegKey root, const std::string& subKey, std::uint32_t options,
                 std::uint32_t access, platform::RegKey* result) override {
        return store_.openKey(root, subKey, options, access, result);
    }
    long queryValue(platform::RegKey key, const std::string& valueName, std::uint32_t* type,
                    unsigned char* data, std::uint32_t* dataSize) override {
        const long result = store_.queryValue(key, valueName, type, data, dataSize);
        if (result != platform::ErrorSuccess || !dataSize)
            return result;
        switch (report_) {
        case SizeReport::Written:
            break;
        case SizeReport::More:
            *dataSize += delta_;
            break;
        case SizeReport::Fewer:
            *dataSize -= std::min(delta_, *dataSize);
            break;
        case SizeReport::Refused:
            return platform::ErrorMoreData;
        }
        return result;
    }
    long closeKey(platform::RegKey key) override { return store_.closeKey(key); }

private:
    platform::RegistryStore& store_;
    SizeReport report_;
    std::uint32_t delta_;
};

std::uint32_t byteAt(const std::uint8_t* data, std::size_t size, std::size_t at) {
    return at < size ? data[at] : 0;
}

// What the reader must give: the result and the text, or nothing for a run-time failure.
struct Expected {
    std::optional<bool> result;
    std::string text;
};

// The number of a 32-bit-number value in decimal, from its bytes least significant first; more
// than 64 bits of it overflow.
std::optional<std::string> numberText(const std::vector<unsigned char>& bytes) {
    if (bytes.empty())
        return std::string("&h"); // no digits: the formatting gives the text back
    for (std::size_t i = 8; i < bytes.size(); ++i)
        if (bytes[i] != 0)
            return std::nullopt;
    std::uint64_t number = 0;
    for (std::size_t i = std::min<std::size_t>(bytes.size(), 8); i-- > 0;)
        number = number << 8 | bytes[i];
    return std::to_string(number);
}

} // namespace

// Input: type, flags, size delta (2 bytes), data length (2 bytes), then the data's bytes, repeated
// to the length.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint32_t type = byteAt(data, size, 0) & 0x0F;
    const std::uint32_t flags = byteAt(data, size, 1);
    const std::uint32_t delta = byteAt(data, size, 2) | byteAt(data, size, 3) << 8;
    const std::size_t length = (byteAt(data, size, 4) | byteAt(data, size, 5) << 8) % 1200;
    const bool keyThere = !(flags & 1);
    const bool valueThere = !(flags & 2);
    const bool otherCase = flags & 4;
    const auto report = static_cast<SizeReport>(flags >> 4 & 3);

    std::vector<unsigned char> bytes(length);
    const std::size_t payload = size > 6 ? size - 6 : 0;
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = payload ? data[6 + i % payload] : 0;

    platform::RegistryStore store;
    if (keyThere)
        store.createKey(platform::HKeyLocalMachine, sysinfo::MsinfoKey);
    if (keyThere && valueThere)
        store.setValue(platform::HKeyLocalMachine, sysinfo::MsinfoKey, sysinfo::MsinfoValue, type,
                       bytes);
    MisreportingRegistry registry(store, report, delta);

    Expected expected;
    if (!keyThere || !valueThere || length > BufferSize || report == SizeReport::Refused) {
        expected = {false, ""};
    } else {
        std::size_t reported = length;
        if (report == SizeReport::More)
            reported += delta;
        else if (report == SizeReport::Fewer)
            reported -= std::min<std::size_t>(delta, reported);
        // The buffer holds no more than its size, zeros after what the registry wrote.
        std::vector<unsigned char> read(std::min(reported, BufferSize), 0);
        std::copy_n(bytes.begin(), std::min(read.size(), bytes.size()), read.begin());
        if (read.empty()) {
            expected = {std::nullopt, "on entry"};
        } else {
            if (read.back() == 0)
                read.pop_back();
            if (type == platform::RegSz) {
                expected = {true, std::string(read.begin(), read.end())};
            } else if (type == platform::RegDword) {
                const std::optional<std::string> number = numberText(read);
                expected = number ? Expected{true, *number} : Expected{std::nullopt, "on entry"};
            } else {
                expected = {true, "on entry"};
            }
        }
    }

    std::string KeyVal = "on entry";
    std::optional<bool> result;
    try {
        result = sysinfo::GetKeyValue(registry, platform::HKeyLocalMachine,
                                      otherCase ? "software\\MICROSOFT\\shared tools\\msinfo"
                                                : sysinfo::MsinfoKey,
                                      otherCase ? "path" : sysinfo::MsinfoValue, KeyVal);
    } catch (const platform::RunTimeError&) {
    }
    check(result == expected.result);
    check(KeyVal == expected.text);
    check(store.openKeyCount() == 0);
    for (const std::uint32_t access : store.accessAsked())
        check(access == platform::KeyQueryValue);
    return 0;
}
