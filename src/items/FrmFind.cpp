/*
 * A search window over the catalogue that searches as the user types and opens the item chosen. A
 * change of text goes through search() to the FindService, whose signals bring results back to
 * showResult; m_search holds the number of the latest search, and answers to others are dropped.
 * FoundModel holds the rows on show. Opening a row closes this window first, then reads the item
 * again from the catalogue and shows it in the media list. The last text outlives the window, so
 * the next one starts with it.
 */
#include "items/FrmFind.h"

#include "find/FindService.h"
#include "find/Words.h"
#include "items/FrmMediaList.h"
#include "l10n/Translations.h"
#include "state/SharedState.h"
#include "toolkit/Prompts.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace items {
namespace {

// Shared by the windows of this class: written on each change of the text and read back in onLoad.
QString s_lastText;

constexpr int ChangeCheckMs = 1500; // how often an open window looks for other programs' writes

// Numbers grouped as in the window's own language, whatever the user's locale.
QLocale windowLocale() { return QLocale(l10n::installedLanguage()); }

// The translated text carries the plain digits, which are then swapped for grouped ones: 12345
// shows as 12,345 in an English window.
QString itemCount(qint64 n)
{
    QString text = FrmFind::tr("%n item(s)", nullptr, int(std::min<qint64>(n, INT_MAX)));
    return text.replace(QString::number(n), windowLocale().toString(n));
}

// The kinds' names as the Kind column shows them.
[[maybe_unused]] const char* const KindNames[] = {QT_TRANSLATE_NOOP("items::FrmFind", "Book"),
                                                  QT_TRANSLATE_NOOP("items::FrmFind", "Movie"),
                                                  QT_TRANSLATE_NOOP("items::FrmFind", "Music")};

} // namespace

// The result rows: name, kind, media type and main person of each item found.
class FoundModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A full reset, so the view loses its current row and indexes taken earlier are no longer
    // valid.
    void setItems(std::vector<find::FoundItem> items)
    {
        beginResetModel();
        m_items = std::move(items);
        endResetModel();
    }
    // The row must exist. The reference holds only until the next setItems.
    const find::FoundItem& item(int row) const { return m_items[size_t(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // Rows of a table have no children, so a valid parent has none; the tree view would
        // otherwise look for rows below each row.
        return parent.isValid() ? 0 : int(m_items.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : 4;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const find::FoundItem& f = m_items[size_t(index.row())];
        switch (index.column()) {
        case 0: return f.name;
        // The kind's name is kept in English and translated as it is shown, which needs the same
        // text marked in KindNames.
        case 1: return FrmFind::tr(catalog::kindDef(f.kind).typeName);
        case 2: return f.mediaType;
        default: return f.person;
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        static const char* const titles[] = {
            QT_TRANSLATE_NOOP("items::FrmFind", "Name"),
            QT_TRANSLATE_NOOP("items::FrmFind", "Kind"),
            QT_TRANSLATE_NOOP("items::FrmFind", "Media Type"),
            QT_TRANSLATE_NOOP("items::FrmFind", "Author, Artist or Director")};
        return FrmFind::tr(titles[section]);
    }

private:
    std::vector<find::FoundItem> m_items;
};

FrmFind::FrmFind(QWidget* parent)
    : Form(parent), m_txtFind(new QLineEdit(this)), m_lstFound(new QTreeView(this)),
      m_lblCount(new QLabel(this)), m_lblMore(new QLabel(this)),
      m_cmdClose(new QPushButton(tr("Close"), this)), m_model(new FoundModel(this))
{
    setObjectName("frmFind");
    setWindowTitle(tr("Find"));
    m_txtFind->setObjectName("txtFind");
    m_lstFound->setObjectName("lstFound");
    m_lblCount->setObjectName("lblCount");
    m_lblMore->setObjectName("lblMore");
    m_cmdClose->setObjectName("cmdClose");
    m_cmdClose->setAutoDefault(false);
    m_lstFound->setAccessibleName(tr("Items found"));
    m_lstFound->setModel(m_model);
    m_lstFound->setRootIsDecorated(false);
    m_lstFound->setUniformRowHeights(true);
    m_lstFound->setAllColumnsShowFocus(true);
    m_lstFound->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lstFound->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstFound->header()->setStretchLastSection(true);
    m_lstFound->header()->resizeSection(0, 260);
    m_lstFound->header()->resizeSection(1, 60);
    m_lstFound->header()->resizeSection(2, 120);
    m_lblMore->setWordWrap(true);
    m_lblMore->hide();

    auto* label = new QLabel(tr("&Find:"), this);
    label->setBuddy(m_txtFind);
    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(m_txtFind, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_lblCount, 1);
    bottom->addWidget(m_cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_lstFound, 1);
    layout->addWidget(m_lblMore);
    layout->addLayout(bottom);
    setCancelButton(m_cmdClose);
    resize(640, 420);

    // Lets eventFilter see the keys typed in the text box before the box does.
    m_txtFind->installEventFilter(this);
    // Setting the text from code comes through here as well, as onLoad does.
    connect(m_txtFind, &QLineEdit::textChanged, this, [this](const QString& text) {
        s_lastText = text;
        search();
    });
    connect(m_lstFound, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { openRow(index.row()); });
    connect(m_cmdClose, &QPushButton::clicked, this, &Form::unload);
    // A child of the window, so the timer ends with it and its lambda cannot run on a window that
    // is gone.
    auto* changes = new QTimer(this);
    connect(changes, &QTimer::timeout, this, [this] {
        auto* service = find::FindService::of(app::CatalogDb);
        if (isVisible() && service && service->changedElsewhere())
            search();
    });
    changes->start(ChangeCheckMs);
}

FrmFind::~FrmFind() = default;

QString FrmFind::lastText() { return s_lastText; }

// Putting back an earlier text that is not empty raises textChanged and so starts a search.
void FrmFind::onLoad()
{
    app::CenterForm(this);
    m_txtFind->setText(s_lastText);
}

// Selecting the whole text lets the first key typed replace it.
void FrmFind::onActivate()
{
    m_txtFind->selectAll();
    m_txtFind->setFocus();
    search(); // what was found last time may have changed meanwhile
}

// Starts a search for the current text and returns; the rows arrive later through the service's
// signals. With no service there is nothing to search, and what is shown stays.
void FrmFind::search()
{
    auto* service = find::FindService::of(app::CatalogDb);
    if (!service)
        return;
    // one connection per service: a reopened catalogue brings a new one
    if (!property("service").isValid() ||
        property("service").value<quintptr>() != quintptr(service)) {
        setProperty("service", QVariant::fromValue(quintptr(service)));
        connect(service, &find::FindService::firstResults, this, &FrmFind::showResult);
        connect(service, &find::FindService::results, this, &FrmFind::showResult);
        connect(service, &find::FindService::reading, this, [this](quint64 n) {
            // Like showResult, ignores news of any search but the latest.
            if (n == m_search)
                m_lblCount->setText(tr("Reading the catalogue..."));
        });
        connect(service, &find::FindService::failed, this, [this](quint64 n, const QString& t) {
            if (n == m_search)
                toolkit::prompts().msgBox(t, toolkit::MsgExclamation);
        });
    }
    // A text without words to look for empties the list instead of asking for matches. m_search is
    // still renewed, so results already on their way for the old text no longer fit.
    if (find::queryWords(m_txtFind->text()).empty()) {
        m_search = service->find({}); // drops a search still running
        m_model->setItems({});
        m_lblCount->clear();
        m_lblMore->hide();
        return;
    }
    find::FindRequest request;
    request.text = m_txtFind->text();
    m_search = service->find(request);
}

// May run twice for one search: first with early rows and a negative count, then with the total.
void FrmFind::showResult(quint64 search, const find::FindResult& result)
{
    if (search != m_search)
        return;
    m_model->setItems(result.items);
    if (result.count < 0) { // the first rows of a large catalogue; the whole list follows
        m_lblCount->setText(tr("Counting..."));
        return;
    }
    m_lblCount->setText(result.count == 0 ? tr("No items") : itemCount(result.count));
    // The service may return fewer rows than it counted: with 1200 found and 500 returned, the
    // label says that only the first 500 are listed.
    const bool more = result.count > qint64(result.items.size());
    if (more)
        m_lblMore->setText(tr("Only the first %1 are listed. Type more words to find fewer.")
                               .arg(windowLocale().toString(qint64(result.items.size()))));
    m_lblMore->setVisible(more);
}

// Works the list from the text box. Keys handled here return true, so the box does not see them;
// the rest goes on to Form.
bool FrmFind::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtFind && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Down && m_model->rowCount() > 0) {
            m_lstFound->setFocus();
            const int row = m_lstFound->currentIndex().isValid() ? m_lstFound->currentIndex().row()
                                                                 : -1;
            // Without a current row the sum is 0, the first row. With row 4 current it moves to
            // row 5, and on the last row it stays there.
            m_lstFound->setCurrentIndex(m_model->index(std::min(row + 1, m_model->rowCount() - 1), 0));
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const QModelIndex current = m_lstFound->currentIndex();
            // Enter without a chosen row opens the first one. With an empty list it does nothing,
            // yet the key is still used up.
            if (m_model->rowCount() > 0)
                openRow(current.isValid() ? current.row() : 0);
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

// Copies the item before opening it, because openItem closes this window, whose model holds the
// row.
void FrmFind::openRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const find::FoundItem item = m_model->item(row);
    openItem(item);
}

void FrmFind::openItem(const find::FoundItem& item)
{
    // Fetched before the window is destroyed. After destroyQuietly the code uses only locals, the
    // argument and static functions; no member of this window may be touched from there on.
    auto* opener = parentForm();
    // The window goes without showing its opener: the media list takes its place.
    destroyQuietly();
    const QString gone = tr("\"%1\" is no longer in %2: it was deleted or moved meanwhile.")
                             .arg(item.name, item.mediaType);
    app::Untrapped([&] {
        // the item as it is now: another program may have deleted it or moved it meanwhile
        const catalog::KindDef& kind = catalog::kindDef(item.kind);
        auto now = app::CatalogDb->openRecordset(kind.itemTable);
        now.setIndex(kind.idField);
        now.seek("=", item.itemId);
        // The window closed without bringing its opener back, so a way out that opens no list must
        // show the opener itself, or the user would be left without it.
        if (now.noMatch()) {
            if (opener)
                opener->showForm();
            toolkit::prompts().msgBox(gone, toolkit::MsgExclamation);
            return;
        }
        // Taken from the record just read, not from the search result, so an item moved to another
        // media type opens where it is now.
        const qint32 mediaId = now.field("MediaID").toInt();
        now.close();
        auto* list = qobject_cast<FrmMediaList*>(toolkit::Forms::loaded("frmMediaList"));
        // When the search was opened from the list of this very media type, that list is used
        // again. If it cannot choose the item, control falls through and opens the list anew.
        if (list && opener == list && app::CurrentMediaId == mediaId) {
            list->showForm();
            if (list->chooseItem(item.itemId))
                return;
            // written after the list was read (by another program): the list is read anew
        }
        auto rs = app::CatalogDb->openRecordset("MediaType");
        rs.setIndex("Primary");
        rs.seek("=", mediaId);
        if (rs.noMatch()) { // deleted meanwhile: back to where the user was
            if (opener)
                opener->showForm();
            toolkit::prompts().msgBox(gone, toolkit::MsgExclamation);
            return;
        }
        if (list && opener == list)
            list->closeList(); // as its Done button: the media type opens anew from the main window
        // These shared values tell which media type is current, and the check above compares
        // against them. They are set before the list is fetched and shown.
        app::CurrentMediaId = mediaId;
        app::CurrentMediaName = rs.field("MediaType").toString();
        app::CurrentTypeId = rs.field("TypeID").toInt();
        rs.close();
        auto* main = toolkit::Forms::get("FrmMain");
        // Fetched again, since the earlier pointer may be null or belong to the list closed just
        // above.
        list = qobject_cast<FrmMediaList*>(toolkit::Forms::get("frmMediaList"));
        main->showChild(list);
        // The item was there when its record was read, but it may have gone before the list was
        // filled.
        if (!list->chooseItem(item.itemId))
            toolkit::prompts().msgBox(gone, toolkit::MsgExclamation);
    });
}

} // namespace items
