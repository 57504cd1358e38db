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

#include <csignal>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t OtherUser = 65534; // nobody

// Sets an environment variable for the rest of a test, and puts the old value back after it.
struct ScopedEnv {
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

int modeOf(const QString& path)
{
    struct stat st;
    return lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// A process of another user (or of this one, to compare), forked from the test, at one end of
// a Unix socket: as "listener" it binds `path` and waits for one connection, as "client" it
// connects to `path` and sends `request`. Whatever reaches it comes back through a pipe, for
// the test to read.
struct OtherUserPeer {
    pid_t pid = -1;
    int fromChild = -1;

    bool start(bool listener, const QString& path, uid_t as = OtherUser,
               const QByteArray& request = "topic intruder\n")
    {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            return false;
        const QByteArray file = QFile::encodeName(path);
        pid = fork();
        if (pid == 0) {
            close(pipeFds[0]);
            alarm(20);
            signal(SIGPIPE, SIG_IGN); // the viewer may hang up first
            if (as != getuid() && (setgid(as) != 0 || setuid(as) != 0))
                _exit(2);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            std::strncpy(addr.sun_path, file.constData(), sizeof addr.sun_path - 1);
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            char buffer[256];
            if (listener) {
                if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
                    ::listen(fd, 4) != 0)
                    _exit(3);
                (void)!write(pipeFds[1], "ready\n", 6);
                const int client = accept(fd, nullptr, nullptr);
                (void)!write(client, "ok\n", 3); // what a viewer answers
                pollfd wait{client, POLLIN, 0};
                if (poll(&wait, 1, 3000) > 0) {
                    const ssize_t n = read(client, buffer, sizeof buffer);
                    if (n > 0)
                        (void)!write(pipeFds[1], buffer, size_t(n));
                }
            } else {
                if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
                    _exit(3);
                (void)!write(fd, request.constData(), size_t(request.size()));
                pollfd wait{fd, POLLIN, 0};
                if (poll(&wait, 1, 3000) > 0) {
                    const ssize_t n = read(fd, buffer, sizeof buffer);
                    if (n > 0)
                        (void)!write(pipeFds[1], buffer, size_t(n));
                }
            }
            _exit(0);
        }
        close(pipeFds[1]);
        fromChild = pipeFds[0];
        return pid > 0;
    }
    QByteArray readFor(int ms)
    {
        QByteArray got;
        pollfd wait{fromChild, POLLIN, 0};
        char buffer[256];
        while (poll(&wait, 1, ms) > 0) {
            const ssize_t n = read(fromChild, buffer, sizeof buffer);
            if (n <= 0)
                break;
            got.append(buffer, n);
            if (got.endsWith('\n') && got.startsWith("ready"))
                break;
        }
        return got;
    }
    bool ended()
    {
        int status;
        return waitpid(pid, &status, WNOHANG) == pid && (pid = -1, true);
    }
    ~OtherUserPeer()
    {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (fromChild >= 0)
            close(fromChild);
    }
};

// A temporary folder that only the other user may enter.
bool giveToOtherUser(const QString& dir)
{
    return chown(QFile::encodeName(dir).constData(), OtherUser, OtherUser) == 0;
}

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
    // the viewers' sockets go to a runtime folder of the test's, so that runs leave nothing in
    // /tmp, where the viewer makes a folder of its own without one
    QTemporaryDir m_runtime;
private slots:
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8()); }
    void findsTheViewerBesideTheProgramThenOnThePath();
    void theBuiltViewerSitsBesideTheProgram();
    void startsTheViewerDetachedOnTheContents_data();
    void startsTheViewerDetachedOnTheContents();
    void aSecondViewerHandsOverToTheFirst();
    void theSocketLivesInAPrivateFolder_data();
    void theSocketLivesInAPrivateFolder();
    void aFolderOthersCouldHaveMadeIsRefused_data();
    void aFolderOthersCouldHaveMadeIsRefused();
    void aListenerOfAnotherUserGetsNoRequest();
    void aClientOfAnotherUserIsNotServed();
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

void TestHelpCommand::startsTheViewerDetachedOnTheContents_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("arguments");
    QTest::addRow("the contents") << QString() << "--command 3 media.hlp";
    QTest::addRow("a topic") << "getting-started" << "--topic getting-started media.hlp";
}

void TestHelpCommand::startsTheViewerDetachedOnTheContents()
{
    QFETCH(QString, topic);
    QFETCH(QString, arguments);
    QTemporaryDir viewerDir, workDir, recordDir;
    const QString record = QDir(recordDir.path()).filePath("started");
    const QString viewer = writeFakeViewer(viewerDir.path(), record);

    QVERIFY(app::startHelpViewer(viewer, workDir.path(), topic));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);

    QFile f(record);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(QFileInfo(lines[0]).canonicalFilePath(),
             QFileInfo(workDir.path()).canonicalFilePath());
    QCOMPARE(lines[1], arguments);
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

void TestHelpCommand::theSocketLivesInAPrivateFolder_data()
{
    QTest::addColumn<int>("runtimeMode"); // -1: no XDG_RUNTIME_DIR
    QTest::addColumn<bool>("inRuntime");
    QTest::addRow("the runtime folder, private") << 0700 << true;
    QTest::addRow("the runtime folder open to the group") << 0750 << false;
    QTest::addRow("the runtime folder open to all") << 01777 << false;
    QTest::addRow("no runtime folder") << -1 << false;
}

void TestHelpCommand::theSocketLivesInAPrivateFolder()
{
    QFETCH(int, runtimeMode);
    QFETCH(bool, inRuntime);
    QTemporaryDir runtime, temp;
    if (runtimeMode >= 0)
        QVERIFY(chmod(QFile::encodeName(runtime.path()).constData(), mode_t(runtimeMode)) == 0);
    ScopedEnv xdg("XDG_RUNTIME_DIR", runtimeMode >= 0 ? runtime.path().toUtf8() : QByteArray());
    ScopedEnv tmp("TMPDIR", temp.path().toUtf8());

    help::SingleViewer viewer("/some/media.hlp");
    const QString folder = QFileInfo(viewer.serverName()).path();
    const QString own = QDir(temp.path()).filePath(QString("kestrova-help-%1").arg(getuid()));
    QCOMPARE(folder, inRuntime ? runtime.path() : own);
    QCOMPARE(modeOf(folder) & 077, 0);

    QVERIFY(viewer.listen([](const QString&) {}));
    QVERIFY(QFileInfo::exists(viewer.serverName()));
    QVERIFY(!QFileInfo::exists(QDir::temp().filePath(QFileInfo(viewer.serverName()).fileName())));
}

void TestHelpCommand::aFolderOthersCouldHaveMadeIsRefused_data()
{
    QTest::addColumn<QString>("made");
    QTest::addRow("open to all") << "open";
    QTest::addRow("a link to a private folder") << "link";
    QTest::addRow("owned by another user") << "other";
}

// The runtime folder is missing, and the name of the folder in /tmp was taken before the
// viewer came: it works alone rather than in a folder someone else can reach.
void TestHelpCommand::aFolderOthersCouldHaveMadeIsRefused()
{
    QFETCH(QString, made);
    QTemporaryDir temp, elsewhere;
    ScopedEnv xdg("XDG_RUNTIME_DIR", QByteArray());
    ScopedEnv tmp("TMPDIR", temp.path().toUtf8());
    const QString own = QDir(temp.path()).filePath(QString("kestrova-help-%1").arg(getuid()));
    const QByteArray ownFile = QFile::encodeName(own);
    if (made == "open") {
        QVERIFY(mkdir(ownFile.constData(), 0700) == 0 && chmod(ownFile.constData(), 0777) == 0);
    } else if (made == "link") {
        QVERIFY(QFile::link(elsewhere.path(), own));
    } else {
        if (getuid() != 0)
            QSKIP("only root can make a folder of another user");
        QVERIFY(mkdir(ownFile.constData(), 0700) == 0 && giveToOtherUser(own));
    }

    help::SingleViewer viewer("/some/media.hlp");
    QVERIFY(viewer.serverName().isEmpty());
    QVERIFY(!viewer.handOver("contents"));
    QVERIFY(!viewer.listen([](const QString&) {}));
    QVERIFY(QDir(elsewhere.path()).isEmpty());
}

// Should another user's socket stand under the viewer's name all the same, a viewer started
// later does not give it the request.
void TestHelpCommand::aListenerOfAnotherUserGetsNoRequest()
{
    if (getuid() != 0)
        QSKIP("only root can start a process of another user");
    QTemporaryDir runtime, theirs;
    QVERIFY(chmod(QFile::encodeName(runtime.path()).constData(), 0700) == 0);
    QVERIFY(giveToOtherUser(theirs.path()));
    ScopedEnv xdg("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    help::SingleViewer viewer("/some/media.hlp");
    QVERIFY(viewer.serverName().startsWith(runtime.path()));

    OtherUserPeer peer;
    const QString theirSocket = QDir(theirs.path()).filePath("s");
    QVERIFY(peer.start(true, theirSocket));
    QCOMPARE(peer.readFor(5000), QByteArray("ready\n"));
    QVERIFY(QFile::rename(theirSocket, viewer.serverName()));

    QVERIFY(!viewer.handOver("topic secret"));
    QCOMPARE(peer.readFor(3500), QByteArray());
}

// A connection from another user (through a link to the socket, which its folder would
// otherwise keep out) gets no answer, and its request is not shown.
void TestHelpCommand::aClientOfAnotherUserIsNotServed()
{
    if (getuid() != 0)
        QSKIP("only root can start a process of another user");
    QTemporaryDir runtime, theirs;
    QVERIFY(chmod(QFile::encodeName(runtime.path()).constData(), 0700) == 0);
    QVERIFY(giveToOtherUser(theirs.path()));
    ScopedEnv xdg("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    help::SingleViewer viewer("/some/media.hlp");
    QStringList requests;
    QVERIFY(viewer.listen([&requests](const QString& r) { requests << r; }));
    const QString link = QDir(theirs.path()).filePath("s");
    QVERIFY(::link(QFile::encodeName(viewer.serverName()).constData(),
                   QFile::encodeName(link).constData()) == 0);

    OtherUserPeer peer;
    QVERIFY(peer.start(false, link));
    QTRY_VERIFY_WITH_TIMEOUT(peer.ended(), 10000);
    QCOMPARE(peer.readFor(0), QByteArray());
    QVERIFY(requests.isEmpty());

    // the same through the viewer's own path, from a process of this user: served
    OtherUserPeer own;
    QVERIFY(own.start(false, viewer.serverName(), getuid(), "topic mine\n"));
    QTRY_VERIFY_WITH_TIMEOUT(own.ended(), 10000);
    QCOMPARE(own.readFor(0), QByteArray("ok\n"));
    QCOMPARE(requests, QStringList{"topic mine"});
}

QTEST_MAIN(TestHelpCommand)
#include "tst_helpcommand.moc"
