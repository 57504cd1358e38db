/*
 * Builds an item editor from a table of fields, so that one class serves the different kinds of
 * item, and edits one record through controls bound to m_itemData. Each activation looks up
 * app::CurrentItemId and puts the recordset into edit or add mode. Save writes the pending record,
 * brings the media list up to date and runs the member's own follow-up; Cancel drops the record.
 * The current item, media and type must be set in the shared state before the window shows.
 */
#include "items/ItemEditor.h"

#include "state/SharedState.h"
#include "items/FrmMediaList.h"
#include "toolkit/BoundControls.h"
#include "toolkit/DataCombo.h"
#include "toolkit/DataControl.h"
#include "toolkit/DigitFilter.h"
#include "toolkit/TextLimit.h"
#include "values/FieldText.h"
#include "toolkit/ListBox.h"
#include "toolkit/Prompts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <map>

namespace items {

using toolkit::BoundTextBox;

namespace {

// Room for `digits` characters and the box's frame, so short numbers get short boxes.
int boxWidthFor(const QWidget* box, int digits)
{
    return box->fontMetrics().horizontalAdvance(QString(digits, '0')) + 18;
}

// A frameless scroll area that asks for the whole of its contents, so that the window is as
// large as it always was where the screen has room, and may shrink below that.
class FittingScrollArea : public QScrollArea {
public:
    explicit FittingScrollArea(QWidget* parent) : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    QSize sizeHint() const override
    {
        return widget() ? widget()->sizeHint() : QScrollArea::sizeHint();
    }
    QSize minimumSizeHint() const override
    {
        // the height of a few fields and the width of a short one
        const int line = fontMetrics().height();
        return {line * 12, line * 6};
    }
};

} // namespace

// The longest name the combo's lookup list can hold, so that a whole one shows where the window
// has room.
int ItemEditor::longestEntry(const EditorField& f) const
{
    // The lookup is matched by its data control's name, and the size comes from the catalogue's
    // definition of the list field. Where the source is not a known table, or the field has no
    // size, the result is 20 characters.
    for (const EditorLookup& l : m_member.lookups)
        if (QString(l.dataControl) == f.rowSource)
            if (const catalog::TableDef* t = catalog::findTable(l.designSource))
                if (const catalog::FieldDef* field = t->field(f.listField); field && field->size)
                    return field->size;
    return 20;
}

ItemEditor::ItemEditor(const EditorMember& member, QWidget* parent)
    : Form(parent), m_member(member),
      m_itemData(new toolkit::DataControl(member.itemDataControl,
                                          member.kindDef().itemTable, this))
{
    setObjectName(member.kindDef().editorWindow);
    // Made before buildControls, because the combos ask lookupData for their row source there.
    // m_lookups keeps the order of member.lookups, and reloadLookups pairs the two by index.
    for (const EditorLookup& l : member.lookups)
        m_lookups.push_back(new toolkit::DataControl(l.dataControl, l.designSource, this));

    // the fields scroll on a screen too small for them; the buttons stay in sight
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new FittingScrollArea(this);
    auto* body = new QWidget(scroll);
    body->setObjectName("fraFields");
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    buildControls(grid);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    m_cmdSave = new QPushButton(tr("&Save"), this);
    m_cmdSave->setObjectName("cmdSave");
    m_cmdCancel = new QPushButton(tr("&Cancel"), this);
    m_cmdCancel->setObjectName("cmdCancel");
    for (QPushButton* b : {m_cmdSave, m_cmdCancel})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdSave);
    buttons->addWidget(m_cmdCancel);
    buttons->addStretch();
    outer->addSpacing(6);
    outer->addLayout(buttons);

    connect(m_cmdSave, &QPushButton::clicked, this, &ItemEditor::save);
    connect(m_cmdCancel, &QPushButton::clicked, this, &ItemEditor::cancel);
    setControlBox(false);
    setCancelButton(m_cmdCancel);
}

toolkit::DataControl* ItemEditor::lookupData(const QString& name) const
{
    for (toolkit::DataControl* d : m_lookups)
        if (d->objectName() == name)
            return d;
    return nullptr;
}

void ItemEditor::buildControls(QGridLayout* grid)
{
    std::map<std::pair<int, int>, QHBoxLayout*> checkCells;
    int lastColumn = 0;
    for (const EditorField& f : m_member.fields) {
        if (f.kind == FieldKind::Check) {
            QHBoxLayout*& cell = checkCells[{f.row, f.col}];
            if (!cell) {
                cell = new QHBoxLayout;
                cell->setSpacing(18);
                grid->addLayout(cell, f.row, f.col, 1, f.span, Qt::AlignLeft | Qt::AlignVCenter);
            }
            auto* box = new toolkit::BoundCheckBox(tr(f.caption), this);
            box->setObjectName(f.control);
            box->setLayoutDirection(Qt::RightToLeft); // caption left of the box
            box->setDataSource(m_itemData, f.field);
            cell->addWidget(box);
            lastColumn = std::max(lastColumn, f.col + f.span - 1);
            continue;
        }
        auto* label = new QLabel(tr(f.caption), this);
        label->setObjectName(QString("lblArray_%1").arg(f.label));
        label->setProperty("index", f.label);
        const Qt::Alignment vertical = f.kind == FieldKind::Memo ? Qt::AlignTop : Qt::AlignVCenter;
        label->setAlignment(Qt::AlignRight | vertical);
        grid->addWidget(label, f.row, f.col, Qt::AlignRight | vertical);

        QWidget* w = makeField(f);
        label->setBuddy(w);
        const bool narrow = f.kind == FieldKind::Number || f.kind == FieldKind::Date
                         || f.kind == FieldKind::Price || f.kind == FieldKind::Display;
        grid->addWidget(w, f.row, f.col + 1, 1, f.span,
                        narrow ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment());
        // With f.col 2 and f.span 1 the label is in column 2 and the control ends in column 3; a
        // check box there would end in column 2.
        lastColumn = std::max(lastColumn, f.col + f.span);
    }
    // Odd columns hold the controls and share the spare width, while label columns keep their
    // natural one. This relies on f.col being even: a lastColumn of 3 stretches columns 1 and 3.
    for (int c = 1; c <= lastColumn; c += 2)
        grid->setColumnStretch(c, 1);
    grid->setHorizontalSpacing(8);
}

// w and bound are two views of the same new control: the layout needs the widget, the data binding
// the BoundControl. Each case that makes a control sets both for the shared lines at the end.
QWidget* ItemEditor::makeField(const EditorField& f)
{
    QWidget* w = nullptr;
    toolkit::BoundControl* bound = nullptr;
    switch (f.kind) {
    case FieldKind::Text:
    case FieldKind::Number:
    case FieldKind::Date:
    case FieldKind::Price: {
        auto* box = new BoundTextBox(this);
        if (f.maxLength > 0)
            toolkit::setTextLimit(box, f.maxLength);
        if (f.kind == FieldKind::Number) {
            toolkit::DigitFilter::install(box, toolkit::DigitFilter::Beep);
            box->setFixedWidth(boxWidthFor(box, f.maxLength + 1));
        } else if (f.kind != FieldKind::Text) {
            box->setFixedWidth(boxWidthFor(box, 12));
        }
        if (f.kind == FieldKind::Date) {
            // onActivate uses this pointer without a test, so a member's field table needs a Date
            // field.
            m_purchaseDate = box;
            connect(box, &BoundTextBox::lostFocus, this, &ItemEditor::checkPurchaseDate);
        } else if (f.kind == FieldKind::Price) {
            m_purchasePrice = box;
            connect(box, &BoundTextBox::lostFocus, this, &ItemEditor::checkPurchasePrice);
        }
        w = box;
        bound = box;
        break;
    }
    case FieldKind::Memo: {
        auto* memo = new toolkit::BoundMemo(this);
        memo->setMaxLength(f.maxLength);
        w = memo;
        bound = memo;
        break;
    }
    case FieldKind::Combo: {
        auto* combo = new toolkit::DataCombo(this);
        combo->setMinimumContentsLength(longestEntry(f));
        combo->setRowSource(lookupData(f.rowSource), f.listField, f.boundColumn);
        w = combo;
        bound = combo;
        break;
    }
    case FieldKind::Display: {
        auto* value = new toolkit::BoundLabel(this);
        // The number after the first underscore: a control named "lblValue_7" would get index 7.
        value->setProperty("index", QString(f.control).section('_', 1).toInt());
        w = value;
        bound = value;
        break;
    }
    // buildControls makes the check boxes itself and does not call this for them; w and bound
    // would still be null after the switch.
    case FieldKind::Check:
        break;
    }
    w->setObjectName(f.control);
    bound->setDataSource(m_itemData, f.field);
    if (QString(f.control) == "txtName")
        m_name = w;
    return w;
}

void ItemEditor::onLoad()
{
    app::CenterForm(this);
    app::Untrapped([this] {
        m_itemData->open();
        for (toolkit::DataControl* d : m_lookups)
            d->open();
    });
}

void ItemEditor::onActivate()
{
    app::Untrapped([this] {
        toolkit::DataRecordset& rs = m_itemData->recordset();
        const char* idField = m_member.kindDef().idField;
        // FrmMediaList sets CurrentItemId to 0 for Add, which matches no record and so leads to
        // addNew; the id of an existing item leads to edit.
        rs.findFirst(QString("%1 = %2").arg(idField).arg(app::CurrentItemId));
        if (rs.noMatch()) {
            rs.addNew();
            // addNew comes first, since the values set here belong to the new record: the open
            // media type, without which the media list's query would not find it, and today as the
            // purchase date.
            rs.setField("MediaID", app::CurrentMediaId);
            setWindowTitle(tr("Add %1").arg(app::CurrentMediaName));
            m_purchaseDate->setFieldValue(QDate::currentDate());
        } else {
            rs.edit();
            setWindowTitle(tr("Edit %1").arg(app::CurrentMediaName));
        }
        if (app::listsDirtyOf(m_member.kind))
            reloadLookups();
    });
    // set on each showing, so that it is still today after midnight
    m_purchaseDate->setToolTip(
        tr("A date such as %1 (today)").arg(toolkit::shortDateText(QDate::currentDate())));
    if (m_name)
        m_name->setFocus();
}

void ItemEditor::reloadLookups()
{
    for (size_t i = 0; i < m_lookups.size(); ++i) {
        const EditorLookup& l = m_member.lookups[i];
        QString source = QString::fromUtf8(l.query);
        // A query with a tail depends on the media type: for type 2 the text is the query, then 2,
        // then the tail. Without a tail the query is used as it is.
        if (l.queryTail)
            source += QString::number(app::CurrentTypeId) + QString::fromUtf8(l.queryTail);
        m_lookups[i]->setRecordSource(source);
        m_lookups[i]->refresh();
    }
    // Cleared last, so that if a refresh fails the lists still count as changed and are read again
    // at the next activation.
    app::listsDirtyOf(m_member.kind) = false;
}

// The text is left as typed; the focus comes back to it although the user had already moved on.
void ItemEditor::refuseEntry(BoundTextBox* box)
{
    toolkit::prompts().beep();
    box->setFocus(Qt::OtherFocusReason);
}

void ItemEditor::checkPurchaseDate()
{
    BoundTextBox* box = m_purchaseDate;
    // An empty date is allowed, and a box that reports its given value is skipped, so passing
    // through it changes nothing.
    if (box->text().isEmpty() || box->showsGivenValue())
        return;
    if (const auto date = toolkit::parseDateText(box->text()))
        box->setFieldValue(*date); // written again in the short date form
    else
        refuseEntry(box);
}

void ItemEditor::checkPurchasePrice()
{
    BoundTextBox* box = m_purchasePrice;
    if (box->text().isEmpty() || box->showsGivenValue())
        return;
    if (const auto amount = toolkit::parsePriceText(box->text()))
        box->setFieldValue(QVariant::fromValue(*amount)); // 12.50 becomes 12.5
    else
        refuseEntry(box);
}

void ItemEditor::save()
{
    toolkit::DataRecordset& rs = m_itemData->recordset();
    // Read before update(), which ends the edit and with it the difference between a changed and a
    // new item.
    const bool editing = rs.editMode() == catalog::EditInProgress;
    const bool stored = app::Trapped([&] {
        rs.update();
        // Goes to the record just written, so that the name and id read below are the stored ones,
        // for a new item too.
        rs.setBookmark(rs.lastModified());
        auto* mediaList = qobject_cast<FrmMediaList*>(toolkit::Forms::loaded("frmMediaList"));
        if (mediaList) {
            toolkit::ListBox* list = mediaList->lstMedia();
            // An edited item's old entry is taken out and added again under its present title, and
            // addItem tells where it landed. The entry removed is the selected one, so the list's
            // selection must still be the edited item.
            if (editing)
                list->removeItem(list->listIndex());
            const catalog::KindDef& kind = m_member.kindDef();
            const int entry = list->addItem(rs.field(kind.nameField).toString(),
                                            rs.field(kind.idField).toInt());
            list->setListIndex(entry);
        }
        // Runs inside the trap, so an error in it also keeps the window open.
        if (m_member.afterUpdate)
            m_member.afterUpdate(*this);
    });
    if (stored)
        showParent();
}

void ItemEditor::cancel()
{
    app::Untrapped([this] {
        toolkit::DataRecordset& rs = m_itemData->recordset();
        // cancelUpdate is for a pending edit or addition; without one there is nothing to drop and
        // the window just goes back.
        if (rs.editMode() != catalog::EditNone)
            rs.cancelUpdate();
    });
    showParent();
}

} // namespace items
