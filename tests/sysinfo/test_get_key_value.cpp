// The registry value reader against the in-process store: what each kind of value gives, the
// failures, the key closed on every way out, and an open that asks to read and nothing more.
#include "recording_registry.h"

#include "platform/run_time_error.h"
#include "sysinfo/sys_info.h"

#include <QtTest>

using sysinfo::GetKeyValue;
using testing::RecordingRegistry;

namespace {

const std::string Key = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string Entry = "as it came";

std::vector<unsigned char> bytes(const QByteArray& data) {
    return {data.begin(), data.end()};
}

QByteArray dword(std::uint32_t n) {
    return QByteArray::fromStdString({static_cast<char>(n), static_cast<char>(n >> 8),
                                      static_cast<char>(n >> 16), static_cast<char>(n >> 24)});
}

using Trace = std::vector<std::string>;

} // namespace

class GetKeyValueTest : public QObject {
    Q_OBJECT

private slots:
    void values_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QByteArray>("text");

        const QByteArray path = "C:\\Program Files\\MSInfo\\msinfo32.exe";
        QTest::newRow("string with its zero") << 1 << path + '\0' << true << path;
        QTest::newRow("string without a zero") << 1 << path << true << path;
        QTest::newRow("string ending in two zeros")
            << 1 << QByteArray("ab\0\0", 4) << true << QByteArray("ab\0", 3);
        QTest::newRow("zeros inside stay")
            << 1 << QByteArray("a\0b\0", 4) << true << QByteArray("a\0b", 3);
        QTest::newRow("only a zero") << 1 << QByteArray(1, '\0') << true << QByteArray();
        QTest::newRow("1024 bytes with the zero")
            << 1 << QByteArray(1023, 'x') + '\0' << true << QByteArray(1023, 'x');
        QTest::newRow("1024 bytes without a zero")
            << 1 << QByteArray(1024, 'y') << true << QByteArray(1024, 'y');
        QTest::newRow("1025 bytes") << 1 << QByteArray(1024, 'x') + '\0' << false << QByteArray();
        QTest::newRow("2000 bytes") << 1 << QByteArray(2000, 'x') << false << QByteArray();

        // "&h" and the digits from the last byte to the first, as a decimal number.
        QTest::newRow("dword 66051 (&h010203)") << 4 << dword(66051) << true << QByteArray("66051");
        QTest::newRow("dword 0") << 4 << dword(0) << true << QByteArray("0");
        QTest::newRow("dword 255") << 4 << dword(255) << true << QByteArray("255");
        QTest::newRow("dword 16777215") << 4 << dword(16777215) << true << QByteArray("16777215");
        QTest::newRow("dword 16777216") << 4 << dword(16777216) << true << QByteArray("16777216");
        QTest::newRow("dword &h12345678")
            << 4 << dword(0x12345678) << true << QByteArray("305419896");
        QTest::newRow("dword &hFFFFFFFF")
            << 4 << dword(0xFFFFFFFF) << true << QByteArray("4294967295");
        // Numbers of other lengths follow the same rule, two digits a byte.
        QTest::newRow("dword of 2 bytes (&h1234)")
            << 4 << QByteArray("\x34\x12") << true << QByteArray("4660");
        QTest::newRow("dword of 8 bytes (&h0807060504030201)")
            << 4 << QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08") << true
            << QByteArray("578437695752307201");
        // Nothing left once the zero is dropped: "&h" alone is no number and stays text.
        QTest::newRow("dword of 1 zero byte")
            << 4 << QByteArray(1, '\0') << true << QByteArray("&h");

        // Types the reader does not convert leave the text as it came.
        QTest::newRow("expandable string") << 2 << QByteArray("%SystemRoot%\\msinfo32.exe\0", 26)
                                           << true << QByteArray::fromStdString(Entry);
        QTest::newRow("raw bytes")
            << 3 << QByteArray("\x01\x02\x03") << true << QByteArray::fromStdString(Entry);
        QTest::newRow("list of strings")
            << 7 << QByteArray("a\0b\0\0", 5) << true << QByteArray::fromStdString(Entry);
        QTest::newRow("raw 1025 bytes") << 3 << QByteArray(1025, 'z') << false << QByteArray();
    }

    void values() {
        QFETCH(int, type);
        QFETCH(QByteArray, data);
        QFETCH(bool, result);
        QFETCH(QByteArray, text);
        RecordingRegistry registry;
        registry.store.setValue(platform::HKeyLocalMachine, Key, "PATH",
                                static_cast<std::uint32_t>(type), bytes(data));

        std::string keyVal = Entry;
        QCOMPARE(GetKeyValue(registry, platform::HKeyLocalMachine, Key, "PATH", keyVal), result);
        QCOMPARE(QByteArray::fromStdString(keyVal), text);
        QCOMPARE(registry.trace(), (Trace{"open " + Key, "query PATH", "close"}));
        QCOMPARE(registry.store.openKeyCount(), std::size_t(0));
        QCOMPARE(registry.bufferSize, std::uint32_t(1024));
        QVERIFY(registry.bufferZeroed);
    }

    void missingKeyOrValue() {
        RecordingRegistry registry;
        registry.store.setString(platform::HKeyLocalMachine, Key, "PATH", "C:\\msinfo32.exe");

        // A missing value: the key was open, so it is closed.
        std::string keyVal = Entry;
        QVERIFY(!GetKeyValue(registry, platform::HKeyLocalMachine, Key, "MSINFO", keyVal));
        QCOMPARE(keyVal, std::string());
        QCOMPARE(registry.trace(), (Trace{"open " + Key, "query MSINFO", "close"}));
        QCOMPARE(registry.calls[2].key, registry.calls[0].key);

        // A missing key: there is nothing to close.
        registry.calls.clear();
        keyVal = Entry;
        const std::string other = "SOFTWARE\\Microsoft\\Shared Tools Location";
        QVERIFY(!GetKeyValue(registry, platform::HKeyLocalMachine, other, "MSINFO", keyVal));
        QCOMPARE(keyVal, std::string());
        QCOMPARE(registry.trace(), (Trace{"open " + other}));

        // The same key under another root is not there either.
        keyVal = Entry;
        QVERIFY(!GetKeyValue(registry, platform::HKeyCurrentUser, Key, "PATH", keyVal));
        QCOMPARE(keyVal, std::string());
        QCOMPARE(registry.store.openKeyCount(), std::size_t(0));
    }

    // A value with no data leaves no last byte to test, and a number of nine bytes is more than
    // the conversion holds: a run-time failure that passes to the caller, the text as it came
    // and the key closed all the same.
    void runTimeFailures_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("string with no data") << 1 << QByteArray();
        QTest::newRow("dword of 9 bytes")
            << 4 << QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x10");
    }

    void runTimeFailures() {
        QFETCH(int, type);
        QFETCH(QByteArray, data);
        RecordingRegistry registry;
        registry.store.setValue(platform::HKeyLocalMachine, Key, "PATH",
                                static_cast<std::uint32_t>(type), bytes(data));
        std::string keyVal = Entry;
        QVERIFY_THROWS_EXCEPTION(
            platform::RunTimeError,
            GetKeyValue(registry, platform::HKeyLocalMachine, Key, "PATH", keyVal));
        QCOMPARE(keyVal, Entry);
        QCOMPARE(registry.trace(), (Trace{"open " + Key, "query PATH", "close"}));
        QCOMPARE(registry.store.openKeyCount(), std::size_t(0));
    }

    // A standard user may read under the machine root but not write: the open asks for the
    // right to query values and no more, so the value is read.
    void opensForReadingOnly() {
        RecordingRegistry registry;
        registry.standardUser = true;
        registry.store.setString(platform::HKeyLocalMachine, Key, "PATH", "C:\\msinfo32.exe");
        std::string keyVal;
        QVERIFY(GetKeyValue(registry, platform::HKeyLocalMachine, Key, "PATH", keyVal));
        QCOMPARE(keyVal, std::string("C:\\msinfo32.exe"));
        QCOMPARE(registry.calls[0].access, platform::KeyQueryValue);
    }
};

QTEST_APPLESS_MAIN(GetKeyValueTest)
#include "test_get_key_value.moc"
