// The in-process registry store keeps the contract of the system's registry functions: results 0,
// 2 and 234, a too-small buffer left untouched with the size needed reported, names without case.
#include "platform/registry.h"

#include <QtTest>
#include <array>

using namespace platform;

namespace {

const std::string Key = "SOFTWARE\\Numora\\Test";

// Opens a key under the machine root; 0 when it could not be opened.
RegKey open(RegistryStore& store, const std::string& path) {
    RegKey key = 0;
    return store.openKey(rootKey(HKeyLocalMachine), path, 0, KeyQueryValue, &key) == ErrorSuccess
               ? key
               : 0;
}

} // namespace

class RegistryStoreTest : public QObject {
    Q_OBJECT

private slots:
    void query_data() {
        QTest::addColumn<int>("bufferSize");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("sizeAfter");
        QTest::addColumn<bool>("copied");
        // The value holds 10 bytes.
        QTest::newRow("larger buffer") << 1024 << 0 << 10 << true;
        QTest::newRow("exact fit") << 10 << 0 << 10 << true;
        QTest::newRow("one byte short") << 9 << 234 << 10 << false;
        QTest::newRow("no room") << 0 << 234 << 10 << false;
    }

    void query() {
        QFETCH(int, bufferSize);
        QFETCH(int, result);
        QFETCH(int, sizeAfter);
        QFETCH(bool, copied);
        RegistryStore store;
        const std::vector<unsigned char> data{'0', '1', '2', '3', '4', '5', '6', '7', '8', 0};
        store.setValue(HKeyLocalMachine, Key, "Data", RegBinary, data);
        const RegKey key = open(store, Key);
        QVERIFY(key != 0);

        std::array<unsigned char, 1024> buffer;
        buffer.fill(0xAA);
        std::uint32_t type = 0;
        auto size = static_cast<std::uint32_t>(bufferSize);
        QCOMPARE(store.queryValue(key, "Data", &type, buffer.data(), &size), long(result));
        QCOMPARE(size, std::uint32_t(sizeAfter));
        QCOMPARE(type, RegBinary);
        if (copied)
            QVERIFY(std::equal(data.begin(), data.end(), buffer.begin()));
        // Nothing is written past the data, nor anywhere when it does not fit.
        const auto untouchedFrom = copied ? data.size() : 0;
        QVERIFY(std::all_of(buffer.begin() + static_cast<long>(untouchedFrom), buffer.end(),
                            [](unsigned char b) { return b == 0xAA; }));
        QCOMPARE(store.closeKey(key), ErrorSuccess);
    }

    void missingKeysAndValues() {
        RegistryStore store;
        store.setString(HKeyLocalMachine, Key, "Name", "x");
        QCOMPARE(open(store, "SOFTWARE\\Numora\\Other"), RegKey(0));
        QCOMPARE(store.openKeyCount(), std::size_t(0));
        // The same key under another root is another key.
        RegKey key = 0;
        QCOMPARE(store.openKey(rootKey(HKeyCurrentUser), Key, 0, KeyQueryValue, &key),
                 ErrorFileNotFound);
        QCOMPARE(key, RegKey(0));
        // Unknown roots and handles are refused.
        QCOMPARE(store.openKey(0x1234, Key, 0, KeyQueryValue, &key), ErrorInvalidHandle);
        QCOMPARE(store.closeKey(0x1234), ErrorInvalidHandle);

        key = open(store, Key);
        QVERIFY(key != 0);
        std::array<unsigned char, 16> buffer{};
        std::uint32_t type = 99, size = 16;
        QCOMPARE(store.queryValue(key, "Other", &type, buffer.data(), &size), ErrorFileNotFound);
        QCOMPARE(store.closeKey(key), ErrorSuccess);
        QCOMPARE(store.closeKey(key), ErrorInvalidHandle);
    }

    void namesWithoutCaseAndParentKeys() {
        RegistryStore store;
        store.setDword(HKeyLocalMachine, Key, "Number", 0x01020304);
        // Every key above a value's key exists, and so does the root itself.
        QVERIFY(open(store, "SOFTWARE") != 0);
        QVERIFY(open(store, "software\\numora") != 0);
        QVERIFY(open(store, "") != 0);
        const RegKey parent = open(store, "SOFTWARE\\NUMORA");
        QVERIFY(parent != 0);

        // A sub-key opens below an open key too.
        RegKey key = 0;
        QCOMPARE(store.openKey(parent, "TEST", 0, KeyQueryValue, &key), ErrorSuccess);
        std::array<unsigned char, 4> buffer{};
        std::uint32_t type = 0, size = 4;
        QCOMPARE(store.queryValue(key, "NUMBER", &type, buffer.data(), &size), ErrorSuccess);
        QCOMPARE(type, RegDword);
        QCOMPARE(buffer, (std::array<unsigned char, 4>{4, 3, 2, 1}));

        // A null buffer asks for the size alone.
        size = 0;
        QCOMPARE(store.queryValue(key, "number", &type, nullptr, &size), ErrorSuccess);
        QCOMPARE(size, std::uint32_t(4));
        QCOMPARE(store.openKeyCount(), std::size_t(5));
        QCOMPARE(store.accessAsked().size(), std::size_t(5));
    }

    void systemRegistryOnThisSystemIsTheEmptyStore() {
        QCOMPARE(&systemRegistry(), static_cast<Registry*>(&registryStore()));
        QCOMPARE(open(registryStore(), "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), RegKey(0));
    }
};

QTEST_APPLESS_MAIN(RegistryStoreTest)
#include "test_registry_store.moc"
