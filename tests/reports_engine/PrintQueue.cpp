/*
 * Runs its own cupsd from a temporary folder and drives it with the lp command line tools. start()
 * writes the configuration, launches the daemon, polls until it answers and then adds the queue;
 * only after it returns true can jobs be printed. waitForJobs() polls the queue and the output
 * file, and the destructor stops the daemon before the folder is removed.
 */
#include "PrintQueue.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

const char* const Cupsd = "/usr/sbin/cupsd";
// by its full path: /usr/sbin is not on an ordinary user's PATH
const char* const Lpadmin = "/usr/sbin/lpadmin";
const char* const PdfPpd = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

bool writeFile(const QString& path, const QString& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) > 0;
}

} // namespace

PrintQueue::PrintQueue() : m_dir("/tmp/kq-XXXXXX") {} // short: socket paths are limited

PrintQueue::~PrintQueue()
{
    // Asks politely first and kills after five seconds. The last wait lets the process end before
    // m_dir deletes the files it uses.
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(5000))
            m_cupsd.kill();
        m_cupsd.waitForFinished(2000);
    }
}

bool PrintQueue::available() { return QFileInfo::exists(Cupsd) && QFileInfo::exists(PdfPpd); }

QString PrintQueue::run(const QString& program, const QStringList& args, int* exitCode)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(30000);
    // A crash is reported as -1, so it cannot be mistaken for exit code 0.
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

QString PrintQueue::outputFile() const { return m_dir.filePath("out/last.pdf"); }
QString PrintQueue::spoolDir() const { return m_dir.filePath("spool"); }

bool PrintQueue::start(QString* error)
{
    const QString d = m_dir.path();
    QDir(d).mkpath("out");
    for (const char* sub : {"spool", "cache", "state", "tmp", "log"})
        QDir(d).mkpath(sub);
    // the filters and the file backend run as the lp user
    QFile::setPermissions(d, QFileDevice::Permissions(0x7755));
    // Qt's flags use one hex digit each for owner, user, group and others, so 0x7777 lets everyone
    // write here, while the parent folder above stays read-only for others.
    QFile::setPermissions(d + "/out", QFileDevice::Permissions(0x7777));
    QFile::setPermissions(d + "/tmp", QFileDevice::Permissions(0x7777));
    const QString conf = QString("Listen %1/cups.sock\nWebInterface No\nBrowsing No\n"
                                 "LogLevel warn\n<Location />\n  Order allow,deny\n"
                                 "  Allow all\n</Location>\n"
                                 "<Policy default>\n  <Limit All>\n  </Limit>\n</Policy>\n")
                             .arg(d);
    const QString files = QString("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                                  "StateDir %1/state\nTempDir %1/tmp\nAccessLog %1/log/access\n"
                                  "ErrorLog %1/log/error\nPageLog %1/log/page\nFileDevice Yes\n"
                                  "SystemGroup root\nServerBin /usr/lib/cups\n"
                                  "DataDir /usr/share/cups\n")
                              .arg(d);
    if (!writeFile(d + "/cupsd.conf", conf) || !writeFile(d + "/cups-files.conf", files)) {
        *error = "cannot write the scheduler's configuration";
        return false;
    }
    // Must come before the first run(): the lp tools inherit this process's environment and find
    // the private socket through it.
    qputenv("CUPS_SERVER", (d + "/cups.sock").toUtf8());
    m_cupsd.setProcessChannelMode(QProcess::ForwardedChannels);
    // With -f cupsd stays in the foreground, so m_cupsd is the daemon itself and its state and
    // termination can be relied on.
    m_cupsd.start(Cupsd, {"-f", "-c", d + "/cupsd.conf", "-s", d + "/cups-files.conf"});
    if (!m_cupsd.waitForStarted(5000)) {
        *error = "cupsd did not start: " + m_cupsd.errorString();
        return false;
    }
    QDeadlineTimer deadline(20000);
    QString status;
    // A started process may not yet accept requests, so lpstat is asked every 100 ms for up to 20
    // seconds. The loop gives up early if cupsd has exited.
    while (!deadline.hasExpired()) {
        status = run("lpstat", {"-r"});
        if (status.contains("scheduler is running"))
            break;
        if (m_cupsd.state() == QProcess::NotRunning)
            break;
        QThread::msleep(100);
    }
    if (!status.contains("scheduler is running")) {
        *error = "the scheduler did not come up: " + status;
        return false;
    }
    int rc = 0;
    // The -E after -p enables the queue and makes it accept jobs; before -p it would ask for
    // encryption instead.
    const QString added = run(Lpadmin, {"-p", "PDFFILE", "-v", "file://" + outputFile(), "-E",
                                        "-m", "lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd"},
                              &rc);
    if (rc != 0) {
        *error = "lpadmin could not add the queue: " + added;
        return false;
    }
    run(Lpadmin, {"-d", "PDFFILE"}, &rc);
    if (rc != 0) {
        *error = "lpadmin could not make the queue the default";
        return false;
    }
    return true;
}

bool PrintQueue::waitForJobs(int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // run() merges stderr into its result, so an lpstat error message counts as not idle. The
        // list is also empty before any job is sent, hence the size check.
        const bool idle = run("lpstat", {"-o", "PDFFILE"}).trimmed().isEmpty();
        if (idle && QFileInfo(outputFile()).size() > 0)
            return true;
        QThread::msleep(200);
    }
    return false;
}
