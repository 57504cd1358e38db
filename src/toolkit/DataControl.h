#pragma once

#include "catalog/Database.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace toolkit {

class BoundControl;
class DataControl;

// The dynaset of a data control, with the engine's operations under their usual names. Every
// move to another row, a new row and a cancelled change is shown at once by the controls bound
// to the data control, and Update first carries the changes made in those controls into the
// row. Reached through DataControl::recordset().
class DataRecordset {
public:
    void findFirst(const QString& criteria);
    bool noMatch() const;
    bool eof() const;
    void moveFirst();
    void moveNext();

    void addNew();
    void edit();
    void update();
    void cancelUpdate();
    int editMode() const;

    catalog::Bookmark bookmark() const;
    void setBookmark(catalog::Bookmark bookmark);
    catalog::Bookmark lastModified() const;

    QVariant field(const QString& name) const;
    void setField(const QString& name, const QVariant& value);
    // The value of the current or pending row, null when there is none.
    QVariant currentValue(const QString& name) const;
    const catalog::TableDef& table() const;

private:
    friend class DataControl;
    explicit DataRecordset(DataControl* owner) : m_owner(owner) {}
    catalog::Recordset& rs() const;
    DataControl* m_owner;
};

// A data control: its own connection to the catalogue file (DatabaseName, "Media.mdb" in the
// working directory), opened when its window loads and kept while the window stays loaded, and
// an updatable dynaset of its RecordSource, a table name or an SQL SELECT text. Refresh runs
// the record source again. Bound controls register here to show the current row and to give
// their changes to Update.
class DataControl : public QObject {
    Q_OBJECT
public:
    explicit DataControl(const QString& name, const QString& recordSource,
                         QObject* parent = nullptr);
    ~DataControl() override;

    QString databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString& name) { m_databaseName = name; }
    QString recordSource() const { return m_recordSource; }
    // Takes effect at the next open() or refresh().
    void setRecordSource(const QString& source) { m_recordSource = source; }

    void open();
    bool isOpen() const { return m_rs.has_value(); }
    void refresh();
    void close();

    DataRecordset& recordset();
    // The rows of the record source, read without moving the current record.
    void forEachRow(const QStringList& fields,
                    const std::function<void(const QVariant* values)>& fn) const;
    // Names and ids of the record source as UTF-8 and numbers, for lists of many entries.
    void forEachEntry(const QString& textField, const QString& idField,
                      const std::function<void(QByteArrayView utf8, qint64 id)>& fn) const;

    void bind(BoundControl* control);
    void unbind(BoundControl* control);
    const std::vector<BoundControl*>& boundControls() const { return m_bound; }

signals:
    // The record source ran again: lists over it read their rows anew.
    void refreshed();
    // Another row, a new row or the stored values are current.
    void currentChanged();

private:
    friend class DataRecordset;
    void showCurrent(const QString& onlyField = {});

    QString m_databaseName;
    QString m_recordSource;
    std::shared_ptr<catalog::Database> m_db;
    std::optional<catalog::Recordset> m_rs;
    DataRecordset m_facade;
    std::vector<BoundControl*> m_bound;
};

} // namespace toolkit
