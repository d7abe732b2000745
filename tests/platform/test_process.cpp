// Starting a program by its path: exactly that file starts, with no shell between, whatever
// blanks or shell characters the path holds; a path that starts nothing is a run-time failure.
// And the test for an ordinary file.
#include "platform/process.h"
#include "platform/run_time_error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

namespace {

void writeScript(const QString& path, const QByteArray& body, bool executable = true) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    QVERIFY(file.setPermissions(permissions));
}

QByteArray readWhenThere(const QString& path) {
    QFile file(path);
    if (!QTest::qWaitFor([&] { return file.exists() && file.size() > 0; }, 10000))
        return {};
    // The script writes its line in one go; give it a moment to close the file.
    QTest::qWait(50);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

class ProcessTest : public QObject {
    Q_OBJECT

private slots:
    void startsExactlyThatFile() {
        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString folder = base.filePath("my tools; touch pwned &");
        QVERIFY(QDir().mkpath(folder));
        const QString program = folder + "/sys info $(touch pwned2) 'q' \"x\".sh";
        const QString marker = base.filePath("marker");
        // $0 is what the program was started as: its own path, as the caller gave it.
        writeScript(program, "printf '%s|%s' \"$0\" \"$#\" > '" + marker.toLocal8Bit() + "'\n");
        // What a shell would run instead of the path split at its first blank.
        const QString decoy = base.filePath("my");
        writeScript(decoy, "touch '" + base.filePath("decoy ran").toLocal8Bit() + "'\n");

        const long pid = StartProgram(program.toStdString());
        QVERIFY(pid > 0);
        QCOMPARE(readWhenThere(marker), program.toLocal8Bit() + "|0");
        QVERIFY(!QFile::exists(base.filePath("decoy ran")));
        QVERIFY(!QFile::exists("pwned"));
        QVERIFY(!QFile::exists("pwned2"));
        QVERIFY(!QFile::exists(folder + "/pwned2"));
    }

    void returnsWithoutWaiting() {
        QTemporaryDir base;
        const QString program = base.filePath("slow tool");
        const QString marker = base.filePath("done");
        writeScript(program, "sleep 1; touch '" + marker.toLocal8Bit() + "'\n");
        QElapsedTimer clock;
        clock.start();
        StartProgram(program.toStdString());
        QVERIFY(clock.elapsed() < 800);
        QVERIFY(!QFile::exists(marker));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
    }

    void failuresToStart_data() {
        QTest::addColumn<QString>("name"); // inside a fresh folder; "" for the empty path
        QTest::addColumn<int>("number");
        QTest::newRow("empty path") << QString() << RunTimeError::InvalidArgument;
        QTest::newRow("missing file") << "no such tool" << RunTimeError::FileNotFound;
        QTest::newRow("missing folder") << "no folder/tool" << RunTimeError::FileNotFound;
        QTest::newRow("a folder") << "folder" << RunTimeError::InvalidArgument;
        QTest::newRow("not executable") << "plain file" << RunTimeError::InvalidArgument;
    }

    void failuresToStart() {
        QFETCH(QString, name);
        QFETCH(int, number);
        QTemporaryDir base;
        QVERIFY(QDir(base.path()).mkdir("folder"));
        writeScript(base.filePath("plain file"), "exit 0\n", false);
        const std::string path = name.isEmpty() ? std::string() : base.filePath(name).toStdString();
        try {
            StartProgram(path);
            QFAIL("nothing should have started");
        } catch (const RunTimeError& error) {
            QCOMPARE(error.number(), number);
        }
    }

    // The names Windows hands to the command interpreter, whatever their case and the dots and
    // blanks it drops from a name's end; nothing else is taken for one.
    void batchFiles_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("batch");
        QTest::newRow("bat") << "C:\\Tools\\%X%.bat" << true;
        QTest::newRow("cmd") << "C:\\Tools\\run.cmd" << true;
        QTest::newRow("upper case") << "C:\\Tools\\RUN.BAT" << true;
        QTest::newRow("mixed case") << "C:\\Tools\\run.CmD" << true;
        QTest::newRow("trailing dot") << "C:\\Tools\\run.bat." << true;
        QTest::newRow("trailing blank") << "C:\\Tools\\run.bat " << true;
        QTest::newRow("dots and blanks") << "C:\\Tools\\run.cmd . .." << true;
        QTest::newRow("only an extension") << ".bat" << true;
        QTest::newRow("forward slashes") << "C:/Tools/run.bat" << true;
        QTest::newRow("program") << "C:\\Tools\\MSINFO32.EXE" << false;
        QTest::newRow("longer extension") << "C:\\Tools\\run.batch" << false;
        QTest::newRow("extension further in") << "C:\\Tools\\run.bat.exe" << false;
        QTest::newRow("folder named so") << "C:\\Tools.bat\\MSINFO32.EXE" << false;
        QTest::newRow("no dot") << "C:\\Tools\\bat" << false;
        QTest::newRow("blank inside") << "C:\\Tools\\run.b at" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("only dots and blanks") << ". . ." << false;
    }

    void batchFiles() {
        QFETCH(QString, path);
        QFETCH(bool, batch);
        QCOMPARE(isBatchFile(path.toStdString()), batch);
    }

    void fileTest() {
        QTemporaryDir base;
        QVERIFY(QDir(base.path()).mkdir("MSInfo"));
        writeScript(base.filePath("MSInfo/MSINFO32.EXE"), "exit 0\n", false);
        QVERIFY(FileExists(base.filePath("MSInfo/MSINFO32.EXE").toStdString()));
        QVERIFY(!FileExists(base.filePath("MSInfo").toStdString()));
        QVERIFY(!FileExists(base.filePath("MSInfo/").toStdString()));
        QVERIFY(!FileExists(base.filePath("MSInfo/msinfo").toStdString()));
        QVERIFY(!FileExists(""));
    }
};

QTEST_GUILESS_MAIN(ProcessTest)
#include "test_process.moc"
