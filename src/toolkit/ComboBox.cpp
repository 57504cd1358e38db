#include "toolkit/ComboBox.h"

namespace toolkit {

ComboBox::ComboBox(bool sorted, QWidget* parent)
    : QComboBox(parent), m_model(new EntryModel(sorted, this))
{
    setEditable(false);
    setModel(m_model);
    setCurrentIndex(-1);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(12);
    useButtonFaceBackground(this);
}

int ComboBox::addEntry(const QString& text, int data)
{
    const int keep = currentIndex();
    const int row = m_model->add(text, data);
    // inserting before the selected entry must not change which entry is selected
    if (keep >= 0)
        setCurrentIndex(row <= keep ? keep + 1 : keep);
    else
        setCurrentIndex(-1);
    return row;
}

void ComboBox::setEntries(std::vector<ListEntry> entries)
{
    m_model->setEntries(std::move(entries));
    setCurrentIndex(-1);
}

void ComboBox::clearEntries()
{
    m_model->clear();
    setCurrentIndex(-1);
}

} // namespace toolkit
