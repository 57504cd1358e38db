#pragma once

#include "state/SharedState.h"

#include <QTemporaryDir>
#include <QVariantMap>

// A fresh catalogue in a temporary working directory, opened as CatalogDb with the kind ids
// read, as after start-up. Restores the previous working directory and resets the shared state
// when it goes.
class TestCatalog {
public:
    explicit TestCatalog(bool open = true);
    ~TestCatalog();

    QString dir() const { return m_dir.path(); }
    QString path() const; // of Media.mdb

    // Adds a row through the catalogue layer and returns its auto-increment id (0 if none).
    int insert(const QString& table, const QVariantMap& fields);
    int addMediaType(const QString& name, int typeId);
    // Runs a query on CatalogDb and returns the first column of the first row.
    QVariant scalar(const QString& sql);
    int count(const QString& table);

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
};

// Runs SQL in the stock sqlite3 shell on the file, with the catalogue's collation loaded, as
// another program would; its output. A failure of the shell ends the test.
QString stockShell(const QString& file, const QString& sql);

// Copies the data files (report files, help file) into the current directory.
void copyDataFiles(const QString& toDir);
