#include "app/Help.h"
#include "help/SingleViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A stand-in viewer that writes down where and how it was started.
QString writeFakeViewer(const QString& dir, const QString& record)
{
    const QString path = QDir(dir).filePath("kestrova-help");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write the fake viewer");
    f.write(QString("#!/bin/sh\n{ pwd; echo \"$@\"; } > '%1.part' && mv '%1.part' '%1'\n")
                .arg(record)
                .toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

class TestHelpCommand : public QObject {
    Q_OBJECT
private slots:
    void findsTheViewerBesideTheProgramThenOnThePath();
    void theBuiltViewerSitsBesideTheProgram();
    void startsTheViewerDetachedOnTheContents();
    void aSecondViewerHandsOverToTheFirst();
};

void TestHelpCommand::findsTheViewerBesideTheProgramThenOnThePath()
{
    QTemporaryDir appDir, pathDir, otherDir, record;
    const QString onPath = writeFakeViewer(pathDir.path(), record.filePath("x"));
    QCOMPARE(app::findHelpViewer(appDir.path(), {otherDir.path(), pathDir.path()}), onPath);
    QVERIFY(app::findHelpViewer(appDir.path(), {otherDir.path()}).isEmpty());
    QVERIFY(app::findHelpViewer(appDir.path(), {}).isEmpty());

    const QString beside = writeFakeViewer(appDir.path(), record.filePath("x"));
    QCOMPARE(app::findHelpViewer(appDir.path(), {pathDir.path()}), beside);

    // a file of that name that cannot be run does not count
    QFile::setPermissions(beside, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(app::findHelpViewer(appDir.path(), {pathDir.path()}), onPath);
}

void TestHelpCommand::theBuiltViewerSitsBesideTheProgram()
{
    const QString expected =
        QDir(qEnvironmentVariable("KESTROVA_BIN_DIR")).filePath("kestrova-help");
    QCOMPARE(QFileInfo(app::findHelpViewer(QCoreApplication::applicationDirPath(), {}))
                 .canonicalFilePath(),
             QFileInfo(expected).canonicalFilePath());
}

void TestHelpCommand::startsTheViewerDetachedOnTheContents()
{
    QTemporaryDir viewerDir, workDir, recordDir;
    const QString record = QDir(recordDir.path()).filePath("started");
    const QString viewer = writeFakeViewer(viewerDir.path(), record);

    QVERIFY(app::startHelpViewer(viewer, workDir.path()));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);

    QFile f(record);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(QFileInfo(lines[0]).canonicalFilePath(),
             QFileInfo(workDir.path()).canonicalFilePath());
    QCOMPARE(lines[1], QString("--command 3 media.hlp"));
}

// Help, Contents twice: the real viewer, started twice on the same help file, keeps one window.
void TestHelpCommand::aSecondViewerHandsOverToTheFirst()
{
    QTemporaryDir workDir;
    const QDir work(workDir.path());
    QVERIFY(QFile::copy(QDir(qEnvironmentVariable("KESTROVA_DATA_DIR")).filePath("media.hlp"),
                        work.filePath("media.hlp")));
    QVERIFY(QFile::copy(work.filePath("media.hlp"), work.filePath("other.hlp")));
    const QString viewer =
        QDir(qEnvironmentVariable("KESTROVA_BIN_DIR")).filePath("kestrova-help");
    auto listening = [](const QString& file) {
        QLocalSocket probe;
        probe.connectToServer(help::SingleViewer(QFileInfo(file).absoluteFilePath()).serverName());
        return probe.waitForConnected(200);
    };

    QProcess first, second, third;
    auto stopAll = qScopeGuard([&] {
        for (QProcess* p : {&first, &second, &third}) {
            p->kill();
            p->waitForFinished();
        }
        // a killed viewer leaves its socket file in the runtime folder
        for (const char* file : {"media.hlp", "other.hlp"})
            QLocalServer::removeServer(
                help::SingleViewer(QFileInfo(work.filePath(file)).absoluteFilePath()).serverName());
    });
    for (QProcess* p : {&first, &second, &third})
        p->setWorkingDirectory(workDir.path());
    first.start(viewer, {"--command", "3", "media.hlp"});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(listening(work.filePath("media.hlp")), 10000);

    second.start(viewer, {"--command", "3", "media.hlp"});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);

    // another help file is another viewer, with a window of its own
    third.start(viewer, {"--command", "3", "other.hlp"});
    QVERIFY(third.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(listening(work.filePath("other.hlp")), 10000);
    QCOMPARE(third.state(), QProcess::Running);
}

QTEST_MAIN(TestHelpCommand)
#include "tst_helpcommand.moc"
