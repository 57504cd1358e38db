#pragma once

#include "catalog/Database.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace import {

// The catalogue an import writes into and the one transaction it writes in: opened (or, when
// the file is missing, built beside its place and given its name only once the import is
// stored), begun before the first write, committed only when asked, rolled back otherwise,
// also when the import ends by an exception.
class ImportTransaction {
public:
    // backUpFirst: an existing catalogue is backed up before the transaction begins.
    // Throws ImportError or EngineError.
    explicit ImportTransaction(const QString& dataFile, bool backUpFirst = true);
    ~ImportTransaction();
    ImportTransaction(const ImportTransaction&) = delete;
    ImportTransaction& operator=(const ImportTransaction&) = delete;

    const std::shared_ptr<catalog::Database>& db() const { return m_db; }
    bool createdCatalog() const { return bool(m_newCatalogDir); }

    // Stores everything written since the start and closes the catalogue.
    void commit();
    // Leaves the catalogue as it was and closes it.
    void rollback();

private:
    QString m_dataFile;
    std::unique_ptr<QTemporaryDir> m_newCatalogDir; // the catalogue is built here when missing
    QString m_dbPath;
    std::shared_ptr<catalog::Database> m_db;
    std::unique_ptr<catalog::Transaction> m_transaction; // the catalogue layer's scoped one
};

} // namespace import
