/*
 * Fills a combo box from a lookup data control and keeps the shown entry in step with a remembered
 * value. A pick in the list replaces that value and reports a change, while refills and selections
 * made by code run with m_quiet set and do neither. The value outlives a refill, so selectValue()
 * looks it up again among the new entries.
 */
#include "toolkit/DataCombo.h"

#include "toolkit/DataControl.h"

namespace toolkit {

DataCombo::DataCombo(QWidget* parent) : ComboBox(false, parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_quiet || index < 0)
            return;
        m_value = entryData(index);
        noteChange();
    });
}

void DataCombo::setRowSource(DataControl* rowSource, const QString& listField,
                             const QString& boundColumn)
{
    if (m_rowSource)
        disconnect(m_rowSource, nullptr, this, nullptr);
    m_rowSource = rowSource;
    m_listField = listField;
    m_boundColumn = boundColumn;
    if (m_rowSource) {
        connect(m_rowSource, &DataControl::refreshed, this, &DataCombo::fillFromRowSource);
        if (m_rowSource->isOpen())
            fillFromRowSource();
    }
}

void DataCombo::fillFromRowSource()
{
    EntryList entries;
    m_rowSource->forEachEntry(m_listField, m_boundColumn, [&](QByteArrayView name, qint64 id) {
        entries.append(name, int(id));
    });
    m_quiet = true;
    setEntries(std::move(entries));
    m_quiet = false;
    selectValue();
}

void DataCombo::selectValue()
{
    // Stays -1 for a null value or one without an entry, which clears the selection but keeps
    // m_value. Among duplicates, the first entry wins.
    int found = -1;
    if (!m_value.isNull()) {
        const int wanted = m_value.toInt();
        for (int i = 0; i < listCount() && found < 0; ++i)
            if (entryData(i) == wanted)
                found = i;
    }
    m_quiet = true;
    setCurrentIndex(found);
    m_quiet = false;
}

void DataCombo::display(const QVariant& value)
{
    m_value = value;
    selectValue();
}

QVariant DataCombo::valueForField(const catalog::TableDef&, const catalog::FieldDef&) const
{
    return m_value;
}

} // namespace toolkit
