/*
 * Forwards record operations to an engine recordset and, after those that can change the current
 * row or its values, passes the result to the bound controls through showCurrent(). The facade
 * keeps no row state: its calls go through the owner's m_rs, so it stays usable when refresh()
 * replaces the recordset. Values typed into controls travel the other way in update(), which
 * collects them before the engine stores the row. open() has to come first, since rs() throws
 * ErrClosed without a recordset.
 */
#include "toolkit/DataControl.h"

#include "toolkit/BoundControls.h"

#include <QCoreApplication>

#include <algorithm>

namespace toolkit {

using catalog::EngineError;

// ---------------------------------------------------------------- DataRecordset

catalog::Recordset& DataRecordset::rs() const
{
    if (!m_owner->m_rs)
        throw EngineError(catalog::ErrClosed,
                          QCoreApplication::translate("toolkit::DataControl",
                                                      "The data control %1 is not open.")
                              .arg(m_owner->objectName()));
    return *m_owner->m_rs;
}

void DataRecordset::findFirst(const QString& criteria)
{
    rs().findFirst(criteria);
    // A search without a match leaves the bound controls untouched and sends no currentChanged().
    if (!rs().noMatch())
        m_owner->showCurrent();
}

bool DataRecordset::noMatch() const { return rs().noMatch(); }
bool DataRecordset::eof() const { return rs().eof(); }

void DataRecordset::moveFirst()
{
    rs().moveFirst();
    m_owner->showCurrent();
}

void DataRecordset::moveNext()
{
    rs().moveNext();
    m_owner->showCurrent();
}

void DataRecordset::addNew()
{
    rs().addNew();
    m_owner->showCurrent();
}

void DataRecordset::edit()
{
    rs().edit();
    m_owner->showCurrent();
}

void DataRecordset::update()
{
    catalog::Recordset& r = rs();
    const catalog::TableDef& t = r.table();
    // Controls are collected only into a pending row. A throw inside the loop skips both
    // r.update() and the redisplay below, so nothing is stored.
    if (r.editMode() != catalog::EditNone) {
        for (BoundControl* c : m_owner->m_bound) {
            if (!c->dataChanged())
                continue;
            const catalog::FieldDef* f = t.field(c->dataField());
            if (!f)
                throw EngineError(catalog::ErrNoSuchField,
                                  QCoreApplication::translate("toolkit::DataControl",
                                                              "The table %1 has no field named "
                                                              "%2.")
                                      .arg(t.name, c->dataField()));
            r.setField(f->name, c->valueForField(t, *f));
        }
    }
    r.update();
    m_owner->showCurrent();
}

void DataRecordset::cancelUpdate()
{
    rs().cancelUpdate();
    m_owner->showCurrent();
}

int DataRecordset::editMode() const { return rs().editMode(); }
catalog::Bookmark DataRecordset::bookmark() const { return rs().bookmark(); }

void DataRecordset::setBookmark(catalog::Bookmark bookmark)
{
    rs().setBookmark(bookmark);
    m_owner->showCurrent();
}

catalog::Bookmark DataRecordset::lastModified() const { return rs().lastModified(); }
QVariant DataRecordset::field(const QString& name) const { return rs().field(name); }

void DataRecordset::setField(const QString& name, const QVariant& value)
{
    rs().setField(name, value);
    m_owner->showCurrent(name);
}

QVariant DataRecordset::currentValue(const QString& name) const
{
    catalog::Recordset& r = rs();
    // A new row can be pending while the position is at an end, so eof and bof mean "no row" only
    // when no edit is under way.
    if (r.editMode() == catalog::EditNone && (r.eof() || r.bof()))
        return {};
    try {
        return r.field(name);
    } catch (const EngineError& e) {
        // Only the missing record becomes a null value; other engine errors go on to the caller.
        if (e.number() == catalog::ErrNoCurrentRecord)
            return {};
        throw;
    }
}

const catalog::TableDef& DataRecordset::table() const { return rs().table(); }

// ---------------------------------------------------------------- DataControl

DataControl::DataControl(const QString& name, const QString& recordSource, QObject* parent)
    : QObject(parent), m_databaseName("Media.mdb"), m_recordSource(recordSource), m_facade(this)
{
    setObjectName(name);
}

DataControl::~DataControl()
{
    // detach() must not call back into unbind(): erasing from m_bound would invalidate this loop's
    // iterators.
    for (BoundControl* c : m_bound)
        c->detach();
    close();
}

void DataControl::open()
{
    // An open connection is reused, so a second open() just runs the record source again, and a
    // changed database name waits until after close().
    if (!m_db || !m_db->isOpen())
        m_db = catalog::Database::open(m_databaseName);
    refresh();
}

void DataControl::refresh()
{
    if (!m_db || !m_db->isOpen())
        throw EngineError(catalog::ErrClosed,
                          tr("The data control %1 is not open.").arg(objectName()));
    // The old recordset is gone before the new one is opened. If openRecordset() throws, isOpen()
    // is false and neither signal is sent.
    m_rs.reset();
    m_rs.emplace(m_db->openRecordset(m_recordSource, catalog::RecordsetType::Dynaset));
    // Lists refill before showCurrent() hands out values, so a list that is also bound here looks
    // its value up among the new entries.
    emit refreshed();
    showCurrent();
}

void DataControl::close()
{
    m_rs.reset();
    if (m_db)
        m_db->close();
    m_db.reset();
}

DataRecordset& DataControl::recordset()
{
    m_facade.rs(); // throws while closed
    return m_facade;
}

void DataControl::forEachRow(const QStringList& fields,
                             const std::function<void(const QVariant* values)>& fn) const
{
    m_facade.rs().forEachRow(fields, fn);
}

void DataControl::forEachEntry(const QString& textField, const QString& idField,
                               const std::function<void(QByteArrayView, qint64)>& fn) const
{
    m_facade.rs().forEachEntry(textField, idField, fn);
}

void DataControl::bind(BoundControl* control)
{
    // Binding a control twice keeps one entry, so it is shown and collected once.
    if (std::find(m_bound.begin(), m_bound.end(), control) == m_bound.end())
        m_bound.push_back(control);
}

void DataControl::unbind(BoundControl* control)
{
    m_bound.erase(std::remove(m_bound.begin(), m_bound.end(), control), m_bound.end());
}

void DataControl::showCurrent(const QString& onlyField)
{
    if (m_rs) {
        for (BoundControl* c : m_bound) {
            // compare() returns nonzero for different names, so controls on other fields are
            // skipped. With onlyField "Title", a control on "title" is still shown; an empty
            // onlyField shows them all.
            if (!onlyField.isEmpty() && c->dataField().compare(onlyField, Qt::CaseInsensitive))
                continue;
            c->showFieldValue(m_facade.currentValue(c->dataField()));
        }
    }
    emit currentChanged();
}

} // namespace toolkit
