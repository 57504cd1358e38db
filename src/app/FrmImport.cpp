/*
 * Lets the user read a collection file, assign its columns to fields, check it and then import it.
 * readFile turns the file into m_plan and fills both grids from it; edits made through FieldChoice
 * reach fieldChanged, which withdraws any earlier check. options() translates the grid back into
 * what differs from the plan, and run() passes that to the importer, first as a dry run and then
 * for real. Import is enabled only by a check without problems. While run() is working, the window
 * stays open and closing it merely asks for cancellation.
 */
#include "app/FrmImport.h"

#include "state/SharedState.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace app {
namespace {

constexpr int PreviewRows = 10;
// A Field cell keeps the field's word (the importer's, in English) beside the caption it shows;
// empty for a column left out.
constexpr int FieldKey = Qt::UserRole;

// An empty key is the sign for a column that is not imported, here and wherever FieldKey is read.
QString fieldText(const QString& key)
{
    return key.isEmpty() ? FrmImport::tr("(left out)") : import::fieldCaption(key);
}

} // namespace

// The list of fields a column can be given, as the editor of the grid's Field cells.
class FrmImport::FieldChoice : public QStyledItemDelegate {
public:
    explicit FieldChoice(FrmImport* window) : QStyledItemDelegate(window), m_window(window) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        auto* box = new QComboBox(parent);
        box->setObjectName("cboField");
        box->setAccessibleName(FrmImport::tr("Field of the column %1")
                                   .arg(m_window->m_plan.headings.value(index.row())));
        // The "(left out)" entry has to stay first: setEditorData falls back to index 0.
        box->addItem(fieldText({}), QString());
        for (const QString& field : m_window->m_fieldNames)
            box->addItem(fieldText(field), field);
        // The plan may give a column a field that is not among the general choices. Without this
        // extra entry the editor would open on "(left out)", and closing it would drop the column.
        // The findData test prevents a second entry for a field already listed.
        const QString own = m_window->m_plan.fields.value(index.row());
        if (!own.isEmpty() && box->findData(own) < 0)
            box->addItem(fieldText(own), own); // a track report's own columns
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* box = static_cast<QComboBox*>(editor);
        // findData returns -1 for an unknown key, which max turns into 0, the "(left out)" entry.
        box->setCurrentIndex(std::max(0, box->findData(index.data(FieldKey).toString())));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        auto* box = static_cast<QComboBox*>(editor);
        // the key first: the caption's change is what tells the window
        model->setData(index, box->currentData().toString(), FieldKey);
        model->setData(index, box->currentText());
    }

private:
    FrmImport* m_window;
};

void FrmImport::showModal(QWidget* mainWindow)
{
    FrmImport window(CatalogFileName, mainWindow);
    window.exec();
}

FrmImport::FrmImport(const QString& dataFile, QWidget* parent)
    : QDialog(parent), m_dataFile(dataFile)
{
    setObjectName("frmImport");
    setWindowTitle(tr("Import"));
    setModal(true);

    m_txtFile = new QLineEdit(this);
    m_txtFile->setObjectName("txtFile");
    auto* lblFile = new QLabel(tr("&File:"), this);
    lblFile->setBuddy(m_txtFile);
    m_cmdBrowse = new QPushButton(tr("&Browse..."), this);
    m_cmdBrowse->setObjectName("cmdBrowse");
    // Enter in the file field is meant to read the file. In a QDialog an auto-default button would
    // be pressed by the same key, so this is turned off here and for the three buttons at the
    // bottom.
    m_cmdBrowse->setAutoDefault(false);

    m_lblLayout = new QLabel(tr("Name a spreadsheet (CSV), an export of a service or a Tellico "
                                "file and press Enter."),
                             this);
    m_lblLayout->setObjectName("lblLayout");
    m_lblLayout->setWordWrap(true);

    m_grdColumns = new QTableWidget(0, 3, this);
    m_grdColumns->setObjectName("grdColumns");
    m_grdColumns->setAccessibleName(tr("Columns of the file"));
    m_grdColumns->setHorizontalHeaderLabels({tr("Column"), tr("Field"), tr("First value")});
    m_grdColumns->horizontalHeader()->setStretchLastSection(true);
    m_grdColumns->verticalHeader()->hide();
    // the field of a column is chosen in place: F2, a letter or a double click opens its list
    m_grdColumns->setEditTriggers(QAbstractItemView::DoubleClicked
                                  | QAbstractItemView::EditKeyPressed
                                  | QAbstractItemView::AnyKeyPressed);
    m_grdColumns->setItemDelegateForColumn(1, new FieldChoice(this));
    // Tab then moves on to the next control instead of going from cell to cell, so the keyboard
    // can leave the grid.
    m_grdColumns->setTabKeyNavigation(false);
    auto* lblColumns = new QLabel(tr("C&olumns:"), this);
    lblColumns->setBuddy(m_grdColumns);

    m_grdPreview = new QTableWidget(0, 0, this);
    m_grdPreview->setObjectName("grdPreview");
    m_grdPreview->setAccessibleName(tr("First rows as they will be read"));
    m_grdPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* lblPreview = new QLabel(tr("First &rows:"), this);
    lblPreview->setBuddy(m_grdPreview);

    m_cboKind = new QComboBox(this);
    m_cboKind->setObjectName("cboKind");
    // The caption is for the user; the type name stored as item data is what the plan and the
    // importer work with, and what findData looks for in readFile.
    for (const catalog::KindDef& k : catalog::itemKinds())
        m_cboKind->addItem(import::kindCaption(QString::fromLatin1(k.typeName)),
                           QString::fromLatin1(k.typeName));
    // Whether this box is enabled also serves as a flag: readFile passes its value on, and a
    // change of it rereads the file, only while it is enabled.
    m_cboKind->setEnabled(false);
    auto* lblKind = new QLabel(tr("&Kind:"), this);
    lblKind->setBuddy(m_cboKind);

    m_cboMediaType = new QComboBox(this);
    m_cboMediaType->setObjectName("cboMediaType");
    m_cboMediaType->setEditable(true);
    // A typed name must not join the list by itself, because options() takes a name found in the
    // list for an existing media type.
    m_cboMediaType->setInsertPolicy(QComboBox::NoInsert);
    auto* lblMediaType = new QLabel(tr("&Media type:"), this);
    lblMediaType->setBuddy(m_cboMediaType);

    m_txtSummary = new QPlainTextEdit(this);
    m_txtSummary->setObjectName("txtSummary");
    m_txtSummary->setReadOnly(true);
    m_txtSummary->setAccessibleName(tr("Summary"));
    auto* lblSummary = new QLabel(tr("S&ummary:"), this);
    lblSummary->setBuddy(m_txtSummary);

    m_prgImport = new QProgressBar(this);
    m_prgImport->setObjectName("prgImport");
    m_prgImport->setAccessibleName(tr("Rows read"));
    m_prgImport->setValue(0);

    m_cmdCheck = new QPushButton(tr("C&heck"), this);
    m_cmdCheck->setObjectName("cmdCheck");
    m_cmdImport = new QPushButton(tr("&Import"), this);
    m_cmdImport->setObjectName("cmdImport");
    m_cmdClose = new QPushButton(tr("Close"), this);
    m_cmdClose->setObjectName("cmdClose");
    for (QPushButton* b : {m_cmdCheck, m_cmdImport, m_cmdClose})
        b->setAutoDefault(false);
    m_cmdCheck->setEnabled(false);
    m_cmdImport->setEnabled(false);

    auto* grid = new QGridLayout;
    grid->addWidget(lblFile, 0, 0);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_txtFile, 1);
    fileRow->addWidget(m_cmdBrowse);
    grid->addLayout(fileRow, 0, 1);
    grid->addWidget(m_lblLayout, 1, 1);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(m_cboKind);
    kindRow->addStretch();
    grid->addWidget(lblKind, 2, 0);
    grid->addLayout(kindRow, 2, 1);
    grid->addWidget(lblColumns, 3, 0, Qt::AlignTop);
    grid->addWidget(m_grdColumns, 3, 1);
    grid->addWidget(lblPreview, 4, 0, Qt::AlignTop);
    grid->addWidget(m_grdPreview, 4, 1);
    grid->addWidget(lblMediaType, 5, 0);
    grid->addWidget(m_cboMediaType, 5, 1);
    grid->addWidget(lblSummary, 6, 0, Qt::AlignTop);
    grid->addWidget(m_txtSummary, 6, 1);
    grid->addWidget(m_prgImport, 7, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdCheck);
    buttons->addWidget(m_cmdImport);
    buttons->addWidget(m_cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(m_cmdBrowse, &QPushButton::clicked, this, &FrmImport::cmdBrowse_Click);
    connect(m_txtFile, &QLineEdit::returnPressed, this, &FrmImport::readFile);
    // a spreadsheet of no known layout may hold any kind: its fields follow the choice
    connect(m_cboKind, &QComboBox::currentIndexChanged, this, [this] {
        if (m_cboKind->isEnabled())
            readFile();
    });
    // The media type is part of what was checked, so a new name withdraws the check just as a new
    // field does.
    connect(m_cboMediaType, &QComboBox::currentTextChanged, this, &FrmImport::fieldChanged);
    connect(m_grdColumns, &QTableWidget::itemChanged, this, &FrmImport::fieldChanged);
    connect(m_cmdCheck, &QPushButton::clicked, this, [this] { run(true); });
    connect(m_cmdImport, &QPushButton::clicked, this, [this] { run(false); });
    connect(m_cmdClose, &QPushButton::clicked, this, &FrmImport::reject);
    resize(720, 640);
}

void FrmImport::reject()
{
    // run() is still on the call stack here, inside processEvents, and uses this window's members.
    // So Cancel, Esc and the title bar's close button only set the flag the importer polls; the
    // window can be closed once run() has returned.
    if (m_running) {
        m_cancel = true;
        setWindowTitle(tr("Import (cancelling)"));
        return;
    }
    QDialog::reject();
}

void FrmImport::cmdBrowse_Click()
{
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Import"), m_txtFile->text(),
        tr("Collections (%1)").arg("*.csv *.tsv *.txt *.tc *.xml") + ";;" + tr("All files (*)"));
    // An empty name means the file dialog was cancelled; the file read before stays as it is.
    if (file.isEmpty())
        return;
    m_txtFile->setText(file);
    readFile();
}

void FrmImport::readFile()
{
    // Everything from the previous file goes first, so a file that cannot be read leaves empty
    // grids and both buttons disabled.
    m_grdColumns->setRowCount(0);
    m_grdPreview->clear();
    m_grdPreview->setRowCount(0);
    m_grdPreview->setColumnCount(0);
    m_txtSummary->clear();
    m_cmdCheck->setEnabled(false);
    m_cmdImport->setEnabled(false);
    import::ImportOptions base;
    // A disabled box shows a kind set from a plan, not one the user picked, so it is not passed on
    // as a choice.
    if (m_cboKind->isEnabled())
        base.kind = m_cboKind->currentData().toString();
    try {
        m_plan = import::planFile(base, m_txtFile->text(), PreviewRows);
    } catch (const import::ImportError& e) {
        // When planFile throws, m_plan keeps its former value. Nothing is imported from it,
        // because the grids are empty and the buttons disabled.
        m_lblLayout->setText(e.text);
        return;
    }
    m_lblLayout->setText(m_plan.layout.isEmpty()
                             ? tr("Read as a spreadsheet of %1 items, by its headings.")
                                   .arg(import::kindCaption(m_plan.kind))
                             : tr("Recognised: the %1 layout, %2 items.")
                                   .arg(m_plan.layout, import::kindCaption(m_plan.kind)));
    m_fieldNames = import::fieldChoices(m_plan.kind);
    {
        // Without the blocker, setting the index while the box is enabled would emit
        // currentIndexChanged and call readFile again from inside itself.
        const QSignalBlocker quiet(m_cboKind);
        m_cboKind->setCurrentIndex(m_cboKind->findData(m_plan.kind));
        // A recognised layout settles the kind; only a spreadsheet read by its headings leaves it
        // open.
        m_cboKind->setEnabled(m_plan.layout.isEmpty());
    }
    m_grdColumns->setRowCount(int(m_plan.headings.size()));
    {
        // Each setItem would otherwise emit itemChanged and run fieldChanged on a half-filled
        // grid, before the preview has its columns. One call at the end of this method does the
        // work instead.
        const QSignalBlocker quiet(m_grdColumns);
        for (int i = 0; i < m_plan.headings.size(); ++i) {
            auto* heading = new QTableWidgetItem(m_plan.headings[i]);
            heading->setFlags(heading->flags() & ~Qt::ItemIsEditable);
            m_grdColumns->setItem(i, 0, heading);
            // value(i) gives an empty string past the end of the list, so a column without a
            // planned field starts as left out; a short first row likewise gives an empty cell.
            const QString chosen = m_plan.fields.value(i);
            auto* field = new QTableWidgetItem(fieldText(chosen));
            field->setData(FieldKey, chosen);
            m_grdColumns->setItem(i, 1, field);
            const QString first = m_plan.rows.empty() ? QString() : m_plan.rows.front().value(i);
            auto* value = new QTableWidgetItem(first);
            value->setFlags(value->flags() & ~Qt::ItemIsEditable);
            m_grdColumns->setItem(i, 2, value);
        }
    }
    m_grdColumns->resizeColumnsToContents();
    m_grdPreview->setColumnCount(int(m_plan.headings.size()));
    m_grdPreview->setRowCount(int(m_plan.rows.size()));
    for (int r = 0; r < int(m_plan.rows.size()); ++r)
        for (int c = 0; c < m_plan.headings.size(); ++c)
            m_grdPreview->setItem(r, c, new QTableWidgetItem(m_plan.rows[size_t(r)].value(c)));
    fillMediaTypes(m_plan.kind, m_plan.layout.isEmpty() ? QString() : m_plan.layout);
    // Sets the preview's headings and withdraws any check of the previous file. It needs both
    // grids filled.
    fieldChanged();
    m_cmdCheck->setEnabled(true);
}

void FrmImport::fillMediaTypes(const QString& kind, const QString& suggestion)
{
    // Clearing and refilling the box changes its text, which calls fieldChanged through
    // currentTextChanged. Callers must therefore not expect an enabled Import button or
    // m_rowsChecked to survive this method.
    m_cboMediaType->clear();
    QStringList names;
    if (CatalogDb && CatalogDb->isOpen()) {
        // Stays null when no item kind has this name; the loop below then lists the media types of
        // every kind.
        const catalog::KindDef* def = nullptr;
        for (const catalog::KindDef& k : catalog::itemKinds())
            if (kind == QLatin1String(k.typeName))
                def = &k;
        Untrapped([&] {
            auto rs = CatalogDb->openRecordset("MediaType");
            while (!rs.eof()) {
                if (!def || kindOfTypeId(rs.field("TypeID").toInt()) == def)
                    names << rs.field("MediaType").toString();
                rs.moveNext();
            }
        });
    }
    m_cboMediaType->addItems(names);
    // The suggestion counts only when the list is empty: with "CD" and "LP" listed, "CD" is
    // selected whatever was suggested.
    m_cboMediaType->setCurrentText(names.isEmpty() ? suggestion : names.front());
}

// A field chosen anew: the preview's headings follow, and a check is needed again.
void FrmImport::fieldChanged()
{
    // Row i of the column grid describes column i of the preview. A column headed "Shelf" with an
    // empty key gets the preview heading "Shelf (left out)".
    for (int i = 0; i < m_grdColumns->rowCount(); ++i) {
        const QTableWidgetItem* field = m_grdColumns->item(i, 1);
        if (!field)
            continue;
        const QString chosen = field->data(FieldKey).toString();
        const QString caption = chosen.isEmpty()
            ? tr("%1 (left out)", "a column's heading").arg(m_plan.headings[i])
            : fieldText(chosen);
        m_grdPreview->setHorizontalHeaderItem(i, new QTableWidgetItem(caption));
    }
    // a field's caption may be longer than the file's heading, and longer still translated
    m_grdColumns->resizeColumnToContents(1);
    m_grdPreview->resizeColumnsToContents();
    // The check was made with other settings, so Import is locked again and the row count it gave
    // is forgotten.
    m_cmdImport->setEnabled(false);
    m_rowsChecked = 0;
}

import::ImportOptions FrmImport::options() const
{
    import::ImportOptions o;
    o.dataFile = m_dataFile;
    // The lookup below ignores case, and trimming drops outer blanks: with "CD" in the list, " cd
    // " counts as existing and no kind is sent.
    o.mediaType = m_cboMediaType->currentText().trimmed();
    // the kind creates a new media type; an existing one keeps its own
    if (m_cboMediaType->findText(o.mediaType, Qt::MatchFixedString) < 0)
        o.kind = m_plan.kind;
    // Only departures from the plan are sent. Planned "Title" and now left out goes to ignore;
    // planned nothing and now "Title" goes to map, as does a change from one field to another. A
    // column still as planned, with a field or without, is not mentioned, so the importer's own
    // reading of it stands.
    for (int i = 0; i < m_grdColumns->rowCount(); ++i) {
        const QTableWidgetItem* field = m_grdColumns->item(i, 1);
        const QString heading = m_plan.headings.value(i);
        // Columns are named to the importer by their heading, so one with a blank heading cannot
        // be mapped or ignored.
        if (!field || heading.trimmed().isEmpty())
            continue;
        const QString chosen = field->data(FieldKey).toString();
        if (chosen.isEmpty() && !m_plan.fields.value(i).isEmpty())
            o.ignore << heading.trimmed(); // left out by choice
        else if (chosen.isEmpty())
            continue;
        else if (chosen != m_plan.fields.value(i))
            o.map[heading] = chosen;
    }
    return o;
}

void FrmImport::setRunning(bool running)
{
    m_running = running;
    for (QWidget* w : std::initializer_list<QWidget*>{m_txtFile, m_cmdBrowse, m_grdColumns,
                                                      m_cboMediaType, m_cmdCheck})
        w->setEnabled(!running);
    // After the run the kind becomes selectable again only under the rule of readFile: a plan with
    // headings and no recognised layout.
    m_cboKind->setEnabled(!running && m_plan.layout.isEmpty() && !m_plan.headings.isEmpty());
    // Disabled at the start and at the end alike. After a clean check run() enables it again, so
    // that must come after this call.
    m_cmdImport->setEnabled(false);
    m_cmdClose->setText(running ? tr("Cancel") : tr("Close"));
    // the title says what runs, for the screen reader and the window list
    setWindowTitle(!running       ? tr("Import")
                       : m_cancel ? tr("Import (cancelling)")
                       : m_dryRun ? tr("Import (checking)")
                                  : tr("Import (importing)"));
}

void FrmImport::run(bool dryRun)
{
    import::ImportOptions o = options();
    o.dryRun = dryRun;
    // Set before setRunning, along with m_cancel, because the window title is chosen from both. A
    // cancellation left over from an earlier run would also stop this one.
    m_dryRun = dryRun;
    m_cancel = false;
    o.cancelled = [this] { return m_cancel; };
    // A maximum of 0 makes the bar a busy indicator, used while the number of rows is unknown.
    // After a check that read 1200 rows, the import runs from 0 to 1200.
    m_prgImport->setMaximum(dryRun || m_rowsChecked == 0 ? 0 : int(m_rowsChecked));
    m_prgImport->setValue(0);
    setRunning(true);
    m_txtSummary->setPlainText(dryRun ? tr("Checking...") : tr("Importing..."));
    auto progress = [this](qint64 rows) {
        // Lets through multiples of 256 only: 256 and 512 pass, while 300 & 255 is 44 and returns.
        // Repainting for each row would slow the import down.
        if ((rows & 255) != 0)
            return;
        if (m_prgImport->maximum() > 0)
            m_prgImport->setValue(int(std::min<qint64>(rows, m_prgImport->maximum())));
        // The import runs on the window's own thread, so this is what repaints it and delivers a
        // click on Cancel. setRunning has disabled the other controls, which keeps a second run or
        // a new file from starting in here.
        QCoreApplication::processEvents();
    };
    QString text;
    bool stored = false, clean = false;
    qint64 rows = 0;
    try {
        const import::ImportResult r = import::importFiles(o, {m_txtFile->text()}, progress);
        rows = r.rowsRead;
        // A cancelled run is not clean even without problems, since it may not have seen all rows.
        clean = r.problemCount == 0 && !r.cancelled;
        stored = r.stored;
        if (r.cancelled)
            text = tr("Cancelled: nothing was stored; the catalogue is as it was.");
        else if (r.problemCount > 0)
            text = import::problemCountText(
                       r, dryRun ? import::CountFor::WindowCheck : import::CountFor::WindowImport)
                + "\n" + import::problemsText(r);
        else
            text = import::summaryText(o, r, true);
    } catch (const import::ImportError& e) {
        text = e.text;
    }
    // Placed after the try block so that an ImportError also gives the controls back.
    setRunning(false);
    m_txtSummary->setPlainText(text);
    // Replaces the busy indicator or the row count with a plain scale, so the bar ends full for a
    // clean run and empty for any other.
    m_prgImport->setMaximum(100);
    m_prgImport->setValue(clean ? 100 : 0);
    if (dryRun && clean) {
        // Becomes the length of the progress bar for the import that follows, until fieldChanged
        // resets it to 0.
        m_rowsChecked = rows;
        m_cmdImport->setEnabled(true);
        m_cmdImport->setFocus();
    }
    // The import may have created a media type, so the list is read again from the catalogue.
    if (stored)
        fillMediaTypes(m_plan.kind, o.mediaType);
}

} // namespace app
