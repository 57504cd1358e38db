/*
 * Gives each kind of recordset the same rules for reading, editing and reporting errors, while an
 * Impl supplies the rows and the position. A write starts with addNew or edit, which fill the
 * pending values; setField changes them, and update checks and writes them, then hands the stored
 * row back to the Impl. Until update or cancelUpdate ends the edit, field() reads the pending
 * values instead of the current row. When SQLite refuses a duplicate, the index and the row in the
 * way are looked up so that the message can name them.
 */
#include "catalog/RecordsetImpl.h"

#include "catalog/Phrases.h"
#include "catalog/SqliteFunctions.h"
#include "catalog/Values.h"

#include <QCoreApplication>

namespace catalog {
namespace {
// The translators' context of this file's texts.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(catalog::Recordset)
};
} // namespace

// ---------------------------------------------------------------- what every recordset shares

DatabaseHandle& Recordset::Impl::db() const
{
    // The handle is gone after close(), and its connection may be closed while the handle is still
    // held, so both are tested.
    if (!h || !h->connection.isOpen())
        throw EngineError(ErrClosed, Words::tr("%1: the recordset is closed.").arg(what));
    return *h;
}

const QString& Recordset::Impl::columnList() const
{
    // Built once and kept. The rowid comes first, so field i of the table is column i + 1 of a
    // query that selects this list; readRow relies on that.
    if (m_columnList.isEmpty()) {
        QStringList cols{"rowid"};
        for (const auto& f : t->fields)
            cols << quoteIdentifier(f.name);
        m_columnList = cols.join(", ");
    }
    return m_columnList;
}

// The statement must stand on a row and select its columns in the order of columnList().
Row Recordset::Impl::readRow(const sql::Statement& st) const
{
    Row r;
    r.rowid = st.int64(0);
    r.values.reserve(int(t->fields.size()));
    for (int i = 0; i < int(t->fields.size()); ++i)
        r.values << typedColumn(st, i + 1, t->fields[i].type);
    return r;
}

int Recordset::Impl::fieldIndex(const QString& name) const
{
    // callers almost always spell the name as declared; that test is much cheaper
    for (int i = 0; i < int(t->fields.size()); ++i)
        if (t->fields[i].name == name)
            return i;
    // An exact spelling anywhere in the table has already won over a match that differs in case.
    // The index returned serves t->fields, a row's values, pending and changed alike, and an
    // unknown name throws, so callers use the result without a test.
    for (int i = 0; i < int(t->fields.size()); ++i)
        if (t->fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    throw EngineError(ErrNoSuchField,
                      Words::tr("The table %1 has no field named %2.").arg(t->name, name));
}

const Row& Recordset::Impl::requireCurrent()
{
    const Row* r = current();
    // After remove() the position still stands at the deleted row, so a row from current() is not
    // enough: curDeleted blocks its use until a move clears it.
    if (!r || curDeleted)
        throw EngineError(ErrNoCurrentRecord,
                          Words::tr("%1: there is no current record.").arg(what));
    return *r;
}

// SQLite's result code says that a unique index refused the row, not which one; asking each
// index is cheap and needs no message text.
std::optional<Recordset::Impl::Conflict> Recordset::Impl::violatedIndex() const
{
    for (const auto& idx : t->indexes) {
        // An index that is neither unique nor primary cannot refuse a row.
        if (!idx.unique && !idx.primary)
            continue;
        QStringList where;
        for (const auto& f : idx.fields)
            where << quoteIdentifier(f) + " = ?";
        // An edited row would find itself when its index fields are unchanged, so its own rowid is
        // left out.
        if (mode == EditInProgress)
            where << "rowid <> ?";
        auto st = connection().prepared(
                          QString("SELECT %1 FROM %2 WHERE %3 LIMIT 1")
                              .arg(columnList(), quoteIdentifier(t->name), where.join(" AND ")),
                          what);
        int pos = 1;
        // A null value matches no row, because "= NULL" is never true in SQL. This agrees with
        // SQLite's unique indexes, which let nulls repeat.
        for (const auto& f : idx.fields)
            st->bind(pos++, pending[fieldIndex(f)]);
        // The loop left pos just after the index fields: with two of them the rowid is parameter
        // 3.
        if (mode == EditInProgress)
            st->bind(pos, editRowid);
        if (st->step())
            return Conflict{&idx, readRow(*st)};
    }
    return std::nullopt;
}

QString Recordset::Impl::duplicateText(const Conflict& conflict) const
{
    const IndexDef& idx = *conflict.index;
    const IndexPhrase* phrase = duplicatePhrase(*t, idx);
    if (!phrase) { // an index the catalogue numbers itself: not broken by what a user typed
        QString values;
        for (const auto& f : idx.fields) {
            //: a field and its value: name "Dune"
            const QString one = Words::tr("%1 %2").arg(
                fieldWords(*t, *t->field(f)), valueText(conflict.row.values[fieldIndex(f)]));
            // Both texts go into one arg() call, so a "%1" inside a value is not taken for a
            // placeholder. Three fields read "a and b and c".
            values = values.isEmpty() ? one : Words::tr("%1 and %2").arg(values, one);
        }
        return Words::tr("There is already a row with %1.").arg(values);
    }
    return fillPhrase(phraseText(*phrase), [&](const QString& name) -> QString {
        // the other row's values: it holds "Dune" when "DUNE" was typed
        const QVariant& v = conflict.row.values[fieldIndex(name)];
        const ShownByName* by = shownByName(*t, name);
        // A null id leads to no other row, so it is shown as it is.
        if (!by || v.isNull())
            return valueText(v);
        auto st = connection().prepared(
                          QString("SELECT %1 FROM %2 WHERE %3 = ?")
                              .arg(quoteIdentifier(by->lookupName), quoteIdentifier(by->lookupTable),
                                   quoteIdentifier(by->lookupKey)),
                          what);
        st->bind(1, v);
        // When the id leads to no row, or to one without a name, the message shows the id itself.
        if (!st->step() || st->isNull(0))
            return valueText(v);
        return by->quoted ? '"' + st->text(0) + '"' : st->text(0);
    });
}

void Recordset::Impl::setIndex(const IndexDef&)
{
    throw EngineError(ErrNoSuchIndex, Words::tr("Only a table-type recordset has an index."));
}

// Recordset::seek passes its call on without testing the type, so this default is what refuses it
// for an Impl that has no seek of its own.
void Recordset::Impl::seek(const QString&, const QVariant&)
{
    throw EngineError(
        ErrNoSuchIndex,
        Words::tr("Seek on the table %1 needs a table-type recordset.").arg(t->name));
}

// ---------------------------------------------------------------- Recordset

Recordset::Recordset(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
// The move operations and the destructor are defined here, where Impl is a complete type, as
// unique_ptr needs. A recordset that was moved from has no Impl; only close() and isOpen() allow
// for that.
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

const TableDef& Recordset::table() const { return *d->t; }
RecordsetType Recordset::type() const { return d->type; }

void Recordset::setIndex(const QString& indexName)
{
    if (d->type != RecordsetType::Table)
        throw EngineError(ErrNoSuchIndex, Words::tr("Only a table-type recordset has an index."));
    const IndexDef* idx = d->t->index(indexName);
    if (!idx)
        throw EngineError(
            ErrNoSuchIndex,
            Words::tr("The table %1 has no index named \"%2\".").arg(d->t->name, indexName));
    d->setIndex(*idx);
}

QString Recordset::index() const { return d->index() ? d->index()->name : QString(); }

void Recordset::seek(const QString& comparison, const QVariant& key) { d->seek(comparison, key); }

void Recordset::findFirst(const QString& criteria)
{
    d->ensureLoaded();
    if (d->type != RecordsetType::Dynaset)
        throw EngineError(ErrBadCriteria, Words::tr("FindFirst works on a dynaset."));
    // The criteria are compiled before the search starts, so an error there leaves the position
    // alone. Finding no row does not throw: the caller asks noMatch().
    d->findFirst(compileCriteria(*d->t, criteria));
}

bool Recordset::noMatch() const { return d->noMatch; }
bool Recordset::eof() const { return d->eof(); }
bool Recordset::bof() const { return d->bof(); }
void Recordset::moveFirst() { d->moveFirst(); }

void Recordset::moveNext()
{
    // Moving on from the last row is allowed and leads to eof; only a further step throws. An
    // empty recordset is at eof from the start.
    if (d->eof())
        throw EngineError(ErrNoCurrentRecord,
                          Words::tr("%1: there is no next record.").arg(d->what));
    d->moveNext();
}

void Recordset::moveLast() { d->moveLast(); }

QVariant Recordset::field(const QString& name) const
{
    d->ensureLoaded();
    const int i = d->fieldIndex(name);
    // During an edit this shows what was set so far. After addNew an unset field is null, or false
    // when it is a Boolean.
    if (d->mode != EditNone)
        return d->pending[i];
    return d->requireCurrent().values[i];
}

void Recordset::forEachRow(const QStringList& fields,
                           const std::function<void(const QVariant* values)>& fn) const
{
    // Names are resolved once, before the walk, so an unknown one throws before fn sees a row. The
    // values reach fn in the order of the names.
    QVector<int> cols;
    for (const QString& f : fields)
        cols << d->fieldIndex(f);
    d->forEachRow(cols, fn);
}

void Recordset::forEachEntry(const QString& textField, const QString& idField,
                             const std::function<void(QByteArrayView, qint64)>& fn) const
{
    d->forEachEntry(d->fieldIndex(textField), d->fieldIndex(idField), fn);
}

// The general way, for an Impl with no faster one. The text is a local of each call, so fn must
// copy the bytes if it keeps them.
void Recordset::Impl::forEachEntry(int textColumn, int idColumn,
                                   const std::function<void(QByteArrayView, qint64)>& fn)
{
    forEachRow({textColumn, idColumn}, [&](const QVariant* v) {
        const QByteArray text = v[0].toString().toUtf8();
        fn(text, v[1].toLongLong());
    });
}

void Recordset::setField(const QString& name, const QVariant& value)
{
    const int i = d->fieldIndex(name);
    const FieldDef& f = d->t->fields[i];
    if (d->mode == EditNone)
        throw EngineError(ErrNotEditing,
                          Words::tr("The field %1 of %2 can only be set after AddNew or Edit.")
                              .arg(f.name, d->t->name));
    if (f.isAutoIncrement())
        throw EngineError(ErrNotUpdatable,
                          Words::tr("The field %1 of %2 is numbered by the catalogue and cannot "
                                    "be changed.")
                              .arg(f.name, d->t->name));
    // The value is converted first, so if that throws, neither the pending value nor its mark
    // changes. The mark is set even when the new value equals the old one.
    d->pending[i] = coerce(*d->t, f, value);
    d->changed[i] = true;
}

void Recordset::addNew()
{
    // Called only to throw when the recordset is closed. The rows are not loaded, since adding
    // needs none of them.
    d->db();
    d->mode = EditAdd;
    d->pending = QVector<QVariant>(int(d->t->fields.size()));
    d->changed = QVector<bool>(int(d->t->fields.size()), false);
    // An insert writes unset fields too, so a Boolean starts as false; otherwise null would be
    // written.
    for (int i = 0; i < int(d->t->fields.size()); ++i)
        if (d->t->fields[i].type == FieldType::Boolean)
            d->pending[i] = false;
}

void Recordset::edit()
{
    d->ensureLoaded();
    // This comes before any change of state: without a current record it throws, and an edit
    // already open stays as it was.
    const Row& r = d->requireCurrent();
    d->mode = EditInProgress;
    d->pending = r.values;
    d->changed = QVector<bool>(int(d->t->fields.size()), false);
    // update() writes to this rowid, so a move between edit() and update() does not change which
    // row is written.
    d->editRowid = r.rowid;
}

void Recordset::update()
{
    d->ensureLoaded();
    if (d->mode == EditNone)
        throw EngineError(ErrNotEditing,
                          Words::tr("Update on %1 without AddNew or Edit.").arg(d->t->name));
    const bool added = d->mode == EditAdd;
    // An Edit writes only the fields that were set, so the others keep their stored bytes
    // (a text another tool wrote in a number field, a name that is not valid UTF-8).
    checkValues(*d->t, d->pending, added ? nullptr : &d->changed);
    const sql::Connection& c = d->connection();
    const TableDef& t = *d->t;
    // the fields written, as bits; the statement's text is made once per set of fields
    quint64 written = 0;
    QVector<QVariant> values;
    for (int i = 0; i < int(t.fields.size()); ++i) {
        // An insert takes each field except the auto-numbered one, which SQLite fills; an edit
        // takes only the marked ones.
        if (t.fields[i].isAutoIncrement() || (!added && !d->changed[i]))
            continue;
        // Bit i stands for field i, so a table may have at most 64 fields. Setting fields 1 and 3
        // gives 2 + 8 = 10, the key of the statement for that pair.
        written |= quint64(1) << i;
        values << d->pending[i];
    }
    if (!added && values.isEmpty()) { // nothing changed: nothing to write
        d->lastModified = d->editRowid;
        d->mode = EditNone;
        d->pending.clear();
        return;
    }
    // A reference into the cache: a new key gives an empty string, and filling it below stores the
    // statement for the next write.
    QString& sql = d->writeSql[added][written];
    if (sql.isEmpty()) {
        QStringList cols, marks;
        // Goes through the fields in the same order as the loop that gathered values, so each mark
        // meets its own value.
        for (int i = 0; i < int(t.fields.size()); ++i)
            if (written & (quint64(1) << i)) {
                cols << quoteIdentifier(t.fields[i].name);
                marks << "?";
            }
        if (added) {
            sql = QString("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoteIdentifier(t.name), cols.join(", "), marks.join(", "));
        } else {
            QStringList sets;
            for (const auto& col : cols)
                sets << col + " = ?";
            sql = QString("UPDATE %1 SET %2 WHERE rowid = ?")
                      .arg(quoteIdentifier(t.name), sets.join(", "));
        }
    }
    const QString what = Words::tr("Saving a row of %1").arg(t.name);
    auto st = c.prepared(sql, what);
    for (int i = 0; i < values.size(); ++i)
        st->bind(i + 1, values[i]);
    // The rowid is the last mark of the UPDATE: after two values it is parameter 3.
    if (d->mode == EditInProgress)
        st->bind(values.size() + 1, d->editRowid);
    try {
        st->step();
    } catch (const sql::Error& e) {
        // If no index turns out to hold the values, SQLite's own error goes on to the caller.
        // Either way the mode and the pending values are kept, so the caller can correct a field
        // and call update() again.
        if (e.isDuplicateKey())
            if (const auto conflict = d->violatedIndex())
                throw EngineError(ErrDuplicate, d->duplicateText(*conflict),
                                  {t.name, {}, conflict->index->name});
        throw;
    }
    // Read before anything else can insert on this connection and change the number.
    d->lastModified = added ? c.lastInsertRowid() : d->editRowid;
    d->bumpGeneration();
    // the stored values, as the row now reads
    Row stored;
    stored.rowid = d->lastModified;
    stored.values = d->pending;
    // The insert left this field out, so its pending value is null; the number SQLite gave is the
    // rowid.
    if (const FieldDef* id = t.autoIncrementField())
        stored.values[d->fieldIndex(id->name)] = QVariant(int(stored.rowid));
    // Lets the Impl bring the rows it keeps in line without reading them again; a query dynaset
    // replaces the row with this rowid or adds it at its end.
    d->stored(stored, added);
    d->mode = EditNone;
    d->pending.clear();
}

void Recordset::cancelUpdate()
{
    d->mode = EditNone;
    d->pending.clear();
}

int Recordset::editMode() const { return d->mode; }

void Recordset::remove()
{
    d->ensureLoaded();
    // Throws for a row already deleted, so a second remove() needs a move first.
    const Row& r = d->requireCurrent();
    auto st = d->connection().prepared(
        QString("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdentifier(d->t->name)),
        Words::tr("Deleting a row of %1").arg(d->t->name));
    st->bind(1, r.rowid);
    st->step();
    d->bumpGeneration();
    d->curDeleted = true; // the walk goes on from the deleted row's place
    // An edit that was open is dropped with the row.
    d->mode = EditNone;
}

Bookmark Recordset::bookmark() const
{
    d->ensureLoaded();
    return d->requireCurrent().rowid;
}

void Recordset::setBookmark(Bookmark b) { d->setBookmark(b); }

Bookmark Recordset::lastModified() const
{
    // Zero means that nothing was written yet. An update() that had nothing to change also sets
    // it, to the edited row.
    if (!d->lastModified)
        throw EngineError(ErrNoCurrentRecord,
                          Words::tr("%1: no record has been written yet.").arg(d->what));
    return d->lastModified;
}

void Recordset::requery()
{
    // An open edit is given up without being written.
    d->mode = EditNone;
    d->requery();
}

void Recordset::close()
{
    // May be called twice. Later calls that need the connection throw ErrClosed from db().
    if (d)
        d->h.reset();
}

bool Recordset::isOpen() const { return d && d->h && d->h->connection.isOpen(); }

} // namespace catalog
