// The System Information launcher's decisions: which value it reads, what it tests and starts,
// and the one message for every failure, with the start and the file test observed.
#include "recording_registry.h"

#include "platform/run_time_error.h"
#include "sysinfo/sys_info.h"

#include <QtTest>

using testing::RecordingRegistry;

namespace {

// The key tried first: its PATH value holds the whole path of the tool. FolderKey is opened when
// that value can't be read, and its MSINFO value holds a folder only.
const std::string PathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string FolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
// Equals Folder plus "\MSINFO32.EXE". The folder rows rely on this, since the joined path is
// compared with Tool character by character; change the two together.
const QString Tool = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\MSINFO32.EXE";
const QString Folder = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";

// No value of that name in the store.
const int Absent = -1;

// Plays the services StartSysInfo works with: the recording registry, the file test, the start and
// the message. The records add up over several runs, as nothing here clears them.
struct Launcher {
    RecordingRegistry registry;
    QStringList programs; // the files that exist and start
    QStringList fileTests, starts;
    int messages = 0;

    void run() {
        sysinfo::StartSysInfo({
            registry,
            [this](const std::string& path) {
                // Recorded before the answer, so a path that fails the test shows up too.
                fileTests << QString::fromStdString(path);
                return programs.contains(QString::fromStdString(path));
            },
            [this](const std::string& path) {
                // The attempt is recorded before the throw. A row can therefore expect a path in
                // starts and a message as well, as "path found, tool missing there" does.
                starts << QString::fromStdString(path);
                if (!programs.contains(QString::fromStdString(path)))
                    throw platform::RunTimeError(platform::RunTimeError::FileNotFound,
                                                 "File not found");
            },
            [this] { ++messages; },
        });
    }

    // The keys in the order they were asked for. RecordingRegistry notes an open before trying it,
    // so a key that doesn't exist is listed too.
    QStringList keysRead() const {
        QStringList keys;
        for (const auto& call : registry.calls)
            if (call.what == "open")
                keys << QString::fromStdString(call.name);
        return keys;
    }
};

} // namespace

class StartSysInfoTest : public QObject {
    Q_OBJECT

private slots:
    void branches_data() {
        QTest::addColumn<int>("pathType");
        QTest::addColumn<QByteArray>("pathData");
        QTest::addColumn<QByteArray>("folder"); // a string value; null for none
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<QStringList>("keysRead");
        QTest::addColumn<QStringList>("fileTests");
        QTest::addColumn<QStringList>("starts");
        QTest::addColumn<bool>("message");

        const QStringList both{QString::fromStdString(PathKey), QString::fromStdString(FolderKey)};
        const QStringList first{QString::fromStdString(PathKey)};
        // The ending zero is stored as part of the value. The reader drops one such zero, so the
        // path that comes out equals Tool.
        const QByteArray tool = Tool.toLatin1() + '\0';
        const QByteArray folder = Folder.toLatin1() + '\0';
        const QString wrong = "C:\\Windows\\No Such Tool.exe";

        // The first value names the tool: started at once, no file test, no second lookup.
        QTest::newRow("path found") << 1 << tool << folder << QStringList{Tool} << first
                                    << QStringList{} << QStringList{Tool} << false;
        // The folder value would lead to the real tool, yet only the first key is read: a path
        // that was found but won't start has no fallback.
        QTest::newRow("path found, tool missing there")
            << 1 << wrong.toLatin1() + '\0' << folder << QStringList{Tool} << first << QStringList{}
            << QStringList{wrong} << true;
        // A lone zero byte reads as empty text, and the read still succeeds. So the empty path is
        // started, which fails, and the folder is not tried.
        QTest::newRow("path empty") << 1 << QByteArray(1, '\0') << folder << QStringList{Tool}
                                    << first << QStringList{} << QStringList{""} << true;
        // Counts as found with the empty text.
        QTest::newRow("path of an unconverted type")
            << 2 << tool << folder << QStringList{Tool} << first << QStringList{} << QStringList{""}
            << true;
        // A run-time failure in the first lookup goes straight to the message.
        QTest::newRow("path with no data") << 1 << QByteArray() << folder << QStringList{Tool}
                                           << first << QStringList{} << QStringList{} << true;

        // The folder: joined with "\MSINFO32.EXE", tested, then started.
        QTest::newRow("folder with the tool")
            << Absent << QByteArray() << folder << QStringList{Tool} << both << QStringList{Tool}
            << QStringList{Tool} << false;
        QTest::newRow("folder without the tool")
            << Absent << QByteArray() << folder << QStringList{} << both << QStringList{Tool}
            << QStringList{} << true;
        // "C:\Tools\" joined with "\MSINFO32.EXE" keeps both backslashes. The row lists that exact
        // spelling as existing, so a join that trimmed one would fail the test.
        const QString doubled = "C:\\Tools\\\\MSINFO32.EXE";
        QTest::newRow("folder ending in a backslash")
            << Absent << QByteArray() << QByteArray("C:\\Tools\\\0", 10) << QStringList{doubled}
            << both << QStringList{doubled} << QStringList{doubled} << false;
        QTest::newRow("neither value")
            << Absent << QByteArray() << QByteArray() << QStringList{Tool} << both << QStringList{}
            << QStringList{} << true;
    }

    void branches() {
        QFETCH(int, pathType);
        QFETCH(QByteArray, pathData);
        QFETCH(QByteArray, folder);
        QFETCH(QStringList, programs);
        QFETCH(QStringList, keysRead);
        QFETCH(QStringList, fileTests);
        QFETCH(QStringList, starts);
        QFETCH(bool, message);

        Launcher launcher;
        auto& store = launcher.registry.store;
        // Tells a missing value from one without data: Absent stores nothing, while type 1 with no
        // bytes stores an empty value, which makes the reader throw.
        if (pathType != Absent)
            store.setValue(platform::HKeyLocalMachine, PathKey, "PATH",
                           static_cast<std::uint32_t>(pathType),
                           {pathData.begin(), pathData.end()});
        else
            store.createKey(platform::HKeyLocalMachine, PathKey); // the key without the value
        // With a null folder not even the key is made, so the second open itself fails.
        if (!folder.isNull())
            store.setValue(platform::HKeyLocalMachine, FolderKey, "MSINFO", platform::RegSz,
                           {folder.begin(), folder.end()});
        launcher.programs = programs;

        launcher.run();
        QCOMPARE(launcher.keysRead(), keysRead);
        QCOMPARE(launcher.fileTests, fileTests);
        QCOMPARE(launcher.starts, starts);
        // One message at most for a run, whether a lookup, the file test or the start failed.
        QCOMPARE(launcher.messages, message ? 1 : 0);
        QCOMPARE(store.openKeyCount(), std::size_t(0));
    }

    // Nothing is kept between clicks: each one reads afresh and starts another copy.
    void eachClickStartsAgain() {
        Launcher launcher;
        launcher.registry.store.setString(platform::HKeyLocalMachine, PathKey, "PATH",
                                          Tool.toStdString());
        launcher.programs = {Tool};
        launcher.run();
        launcher.run();
        QCOMPARE(launcher.starts, (QStringList{Tool, Tool}));
        // One open for each run, counted over both, as the path found in the first key ends the
        // search.
        QCOMPARE(launcher.keysRead().size(), 2);
        QCOMPARE(launcher.messages, 0);
    }
};

// No application object is made: the launcher's callbacks run directly inside the call and need no
// event loop.
QTEST_APPLESS_MAIN(StartSysInfoTest)
#include "test_start_sys_info.moc"
