#pragma once

#include "TestCatalog.h"

#include <QHash>
#include <QString>

// A small catalogue for the report tests: two media types of each kind, lookup rows of all
// three kinds interleaved (so a walk that forgets the kind shows), items, and album tracks.
// The ids of media types and lookup rows are kept by name for the expected formulas.
class SelectionFixture {
public:
    explicit SelectionFixture(TestCatalog& catalog);

    int id(const QString& name) const; // of a media type or lookup row, by its name
    // Replaces every <Name> in the text by that row's id.
    QString expand(QString text) const;

private:
    int add(const QString& table, const QVariantMap& fields, const QString& name);

    TestCatalog& m_cat;
    QHash<QString, int> m_ids;
};
