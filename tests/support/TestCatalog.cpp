/*
 * Sets up a throwaway catalogue for a test and gives short ways to fill and query it. The
 * constructor moves the whole process into the temporary folder, and the helpers then work through
 * the shared CatalogDb, so they need a catalogue that was opened.
 */
#include "TestCatalog.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

TestCatalog::TestCatalog(bool open) : m_previousDir(QDir::currentPath())
{
    if (!m_dir.isValid())
        qFatal("cannot make a temporary directory");
    // Must come before create(), which gets only a file name and so depends on the current
    // directory.
    QDir::setCurrent(m_dir.path());
    app::ResetSharedState();
    catalog::Database::create(app::CatalogFileName);
    if (open) {
        app::OpenCatalog();
        app::ReadKindIds();
        app::BookListsDirty = app::MovieListsDirty = app::MusicListsDirty = true;
    }
}

TestCatalog::~TestCatalog()
{
    // The state is reset while the folder still exists; m_dir removes it after this body.
    app::ResetSharedState();
    QDir::setCurrent(m_previousDir);
}

QString TestCatalog::path() const { return QDir(m_dir.path()).filePath(app::CatalogFileName); }

int TestCatalog::insert(const QString& table, const QVariantMap& fields)
{
    auto rs = app::CatalogDb->openRecordset(table);
    rs.addNew();
    for (auto it = fields.begin(); it != fields.end(); ++it)
        rs.setField(it.key(), it.value());
    rs.update();
    const catalog::FieldDef* id = rs.table().autoIncrementField();
    if (!id)
        return 0;
    // After update() the record set is moved to the row just written, to read the id it was given.
    rs.setBookmark(rs.lastModified());
    return rs.field(id->name).toInt();
}

int TestCatalog::addMediaType(const QString& name, int typeId)
{
    return insert("MediaType", {{"MediaType", name}, {"TypeID", typeId}});
}

QVariant TestCatalog::scalar(const QString& sql)
{
    auto q = app::CatalogDb->query(sql);
    // No row gives an invalid QVariant, which count() would turn into 0.
    return q.next() ? q.value(0) : QVariant();
}

int TestCatalog::count(const QString& table)
{
    return scalar(QString("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt();
}

void copyDataFiles(const QString& toDir)
{
    const QDir data(qEnvironmentVariable("KESTROVA_DATA_DIR"));
    for (const QString& f : data.entryList(QDir::Files)) {
        // QFile::copy() does not overwrite, so an older copy goes first.
        QFile::remove(QDir(toDir).filePath(f));
        QFile::copy(data.filePath(f), QDir(toDir).filePath(f));
    }
}

QString stockShell(const QString& file, const QString& sql)
{
    const QString ext = qEnvironmentVariable("KESTROVA_BIN_DIR") + "/../lib/kestrova_collation";
    QProcess p;
    p.start("sqlite3", {"-cmd", ".load " + ext, file, sql});
    if (!p.waitForFinished() || p.exitCode() != 0)
        qFatal("sqlite3 failed: %s", p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput());
}
