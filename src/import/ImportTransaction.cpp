#include "import/ImportTransaction.h"

#include "import/Importer.h"

#include "backup/Backups.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

namespace import {
namespace {

// Gives the catalogue built beside its place its name, refusing to replace a file that
// appeared there meanwhile.
void moveIntoPlace(const QString& built, const QString& path)
{
    const QByteArray from = QFile::encodeName(built), to = QFile::encodeName(path);
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return;
    }
    if (errno == EEXIST)
        throw ImportError{QCoreApplication::translate(
                              "import::Importer",
                              "The catalogue \"%1\" appeared while the import ran; nothing "
                              "was stored. Run the import again.")
                              .arg(path)};
    if (!QFile::rename(built, path))
        throw ImportError{
            QCoreApplication::translate("import::Importer",
                                        "The new catalogue cannot be given the name \"%1\".")
                .arg(path)};
}

} // namespace

ImportTransaction::ImportTransaction(const QString& dataFile, bool backUpFirst)
    : m_dataFile(dataFile)
{
    const QFileInfo info(dataFile);
    if (info.exists() || info.isSymLink()) {
        m_db = catalog::Database::open(dataFile);
        m_dbPath = dataFile;
    } else {
        // A new catalogue appears in its place only when the import is stored, so a refused
        // import or a dry run leaves no file behind.
        m_newCatalogDir = std::make_unique<QTemporaryDir>(
            info.absoluteDir().filePath(".kestrova-import-XXXXXX"));
        if (!m_newCatalogDir->isValid())
            throw ImportError{
                QCoreApplication::translate("import::Importer",
                                            "The catalogue \"%1\" does not exist and cannot be "
                                            "created in its folder (%2).")
                    .arg(dataFile, m_newCatalogDir->errorString())};
        m_dbPath = m_newCatalogDir->filePath(info.fileName());
        catalog::Database::create(m_dbPath);
        m_db = catalog::Database::open(m_dbPath);
    }
    // The import's writes start here: the catalogue as it was is kept before them (a dry run
    // writes nothing, and a new catalogue holds nothing yet).
    if (backUpFirst && !m_newCatalogDir)
        backup::backupBefore(dataFile, backup::Kind::BeforeImport);
    m_transaction = std::make_unique<catalog::Transaction>(*m_db);
}

ImportTransaction::~ImportTransaction()
{
    if (m_transaction)
        rollback();
}

void ImportTransaction::commit()
{
    std::unique_ptr<catalog::Transaction> t = std::move(m_transaction);
    t->commit();
    t.reset();
    m_db->close();
    if (m_newCatalogDir)
        moveIntoPlace(m_dbPath, m_dataFile);
}

void ImportTransaction::rollback()
{
    // the Transaction's rollback never throws
    m_transaction.reset();
    m_db->close();
}

} // namespace import
