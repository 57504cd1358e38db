#include "PseudoWalk.h"
#include "ScriptedPrompts.h"

#include "desktop/Accessibility.h"

#include "toolkit/ComboBox.h"
#include "toolkit/DigitFilter.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"
#include "toolkit/TextLimit.h"
#include "toolkit/UniformListView.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

class TestToolkit : public QObject {
    Q_OBJECT
private slots:
    void digitFilter_data();
    void digitFilter();
    void digitBoxEditingKeys_data();
    void digitBoxEditingKeys();
    void digitBoxContextMenuPastesDigits_data();
    void digitBoxContextMenuPastesDigits();
    void sortedListKeepsNameOrder();
    void selectingFromCodeRunsClick();
    void removeLeavesNoSelection();
    void longListGeometryAndKeys();
    void editOfLongListVisitsNoOtherRows();
    void compactEntriesSurviveEdits();
    void onlyTheFocusedListHasACurrentEntry();
    void comboKeepsSelectionOnInsert();
    void escPressesCancelButton();
    void firstDownChoosesFirstEntry_data();
    void firstDownChoosesFirstEntry();
    void escOnOpenListKeepsWindow();
    void keyCopiesAreNoSecondShortcut();
    void openListKeyStaysInDialog_data();
    void openListKeyStaysInDialog();
    void listShowsWhereTheKeyboardIs();
    void textLimitKeepsWholeCharacters();
    void tabIntoListWithoutSelection_data();
    void tabIntoListWithoutSelection();
    void longEntriesEndInEllipsisWithTooltip();
};

void TestToolkit::digitFilter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    const int none = Qt::NoModifier;
    QTest::newRow("digit") << int(Qt::Key_7) << none << "7" << true;
    QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << false;
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << "-" << false;
    QTest::newRow("space") << int(Qt::Key_Space) << none << " " << false;
    QTest::newRow("enter") << int(Qt::Key_Return) << none << "\r" << false;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b" << true;
    QTest::newRow("ctrl+b") << int(Qt::Key_B) << int(Qt::ControlModifier) << "\x02" << false;
    QTest::newRow("arabic digit") << 0x0663 << none << QString(QChar(0x0663)) << false;
    QTest::newRow("left arrow") << int(Qt::Key_Left) << none << "" << true;
    QTest::newRow("ctrl alone") << int(Qt::Key_Control) << int(Qt::ControlModifier) << "" << true;
}

void TestToolkit::digitFilter()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, passes);
    for (auto mode : {toolkit::DigitFilter::Beep, toolkit::DigitFilter::Silent}) {
        ScriptedPrompts prompts;
        QLineEdit box;
        box.setText("12");
        box.setCursorPosition(2);
        toolkit::DigitFilter::install(&box, mode);
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        const bool accepted = !QCoreApplication::sendEvent(&box, &press) || press.isAccepted();
        Q_UNUSED(accepted);
        const bool dropped = box.text() == "12" && !passes;
        if (passes && text == "7")
            QCOMPARE(box.text(), QString("127"));
        if (passes && key == Qt::Key_Backspace)
            QCOMPARE(box.text(), QString("1"));
        if (!passes)
            QVERIFY2(dropped, qPrintable(box.text()));
        QCOMPARE(prompts.beeps(), !passes && mode == toolkit::DigitFilter::Beep ? 1 : 0);
    }
}

// The editing keys of a text box work in a digit box; a paste brings in the digits only.
void TestToolkit::digitBoxEditingKeys_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("keys"); // standard keys by name, or text to type
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("clipboardAfter");
    QTest::addColumn<int>("beeps");
    QTest::addRow("select all, then a digit replaces") << "3" << "" << "all 2" << "2" << "" << 0;
    QTest::addRow("paste of 12a keeps 12") << "" << "12a" << "paste" << "12" << "12a" << 1;
    QTest::addRow("paste at the cursor") << "5" << "7" << "paste" << "57" << "7" << 0;
    QTest::addRow("shift+insert pastes") << "5" << "7" << "shiftinsert" << "57" << "7" << 0;
    QTest::addRow("paste over the selection") << "345" << "x9" << "all paste" << "9" << "x9" << 1;
    QTest::addRow("paste of letters only changes nothing")
        << "34" << "abc" << "paste" << "34" << "abc" << 1;
    QTest::addRow("copy") << "34" << "" << "all copy" << "34" << "34" << 0;
    QTest::addRow("cut, then paste back") << "34" << "" << "all cut" << "" << "34" << 0;
    QTest::addRow("undo and redo") << "3" << "" << "4 undo" << "3" << "" << 0;
    QTest::addRow("redo") << "3" << "" << "4 undo redo" << "34" << "" << 0;
}

void TestToolkit::digitBoxEditingKeys()
{
    QFETCH(QString, start);
    QFETCH(QString, clipboard);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(QString, clipboardAfter);
    QFETCH(int, beeps);
    ScriptedPrompts prompts;
    QLineEdit box;
    box.setMaxLength(5);
    box.setText(start);
    toolkit::DigitFilter::install(&box, toolkit::DigitFilter::Beep);
    QGuiApplication::clipboard()->setText(clipboard);
    for (const QString& k : keys.split(' ')) {
        if (k == "all") QTest::keySequence(&box, QKeySequence::SelectAll);
        else if (k == "paste") QTest::keySequence(&box, QKeySequence::Paste);
        else if (k == "shiftinsert") QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
        else if (k == "copy") QTest::keySequence(&box, QKeySequence::Copy);
        else if (k == "cut") QTest::keySequence(&box, QKeySequence::Cut);
        else if (k == "undo") QTest::keySequence(&box, QKeySequence::Undo);
        else if (k == "redo") QTest::keySequence(&box, QKeySequence::Redo);
        else QTest::keyClicks(&box, k);
    }
    QCOMPARE(box.text(), expected);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
    QCOMPARE(prompts.beeps(), beeps);
}

void TestToolkit::digitBoxContextMenuPastesDigits_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    // Qt's menu in another language: its Paste is still ours
    QTest::newRow("de") << "de";
    QTest::newRow("fr") << "fr";
}

void TestToolkit::digitBoxContextMenuPastesDigits()
{
    QFETCH(QString, language);
    pseudo::installLanguage(language);
    auto english = qScopeGuard([] { pseudo::installLanguage("en"); });
    const QString pasteCaption = QCoreApplication::translate("QLineEdit", "&Paste");
    QVERIFY(language == u"en" || pasteCaption != u"&Paste");
    ScriptedPrompts prompts;
    QLineEdit box;
    box.setText("1");
    box.show();
    toolkit::DigitFilter::install(&box, toolkit::DigitFilter::Beep);
    QGuiApplication::clipboard()->setText("2b3");
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2),
                              box.mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(&box, &menuKey);
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QAction* paste = nullptr;
    QStringList names;
    for (QAction* a : menu->actions()) {
        names << a->text();
        if (a->text().startsWith(pasteCaption))
            paste = a;
    }
    QVERIFY2(paste, qPrintable(names.join(',')));
    QVERIFY(paste->isEnabled());
    paste->trigger();
    menu->close();
    QCOMPARE(box.text(), QString("123"));
    QCOMPARE(prompts.beeps(), 1);
}

void TestToolkit::sortedListKeepsNameOrder()
{
    toolkit::ListBox list;
    for (const char* n : {"Videos", "books", "CDs", "Émile", "Ærø", "emu"})
        list.addItem(n, 1);
    QStringList got;
    for (int i = 0; i < list.listCount(); ++i)
        got << list.itemText(i);
    QCOMPARE(got, QStringList({"Ærø", "books", "CDs", "Émile", "emu", "Videos"}));
    // a bulk fill out of order is sorted the same way
    list.setItems({{"b", 1}, {"A", 2}, {"c", 3}});
    QCOMPARE(list.itemText(0), QString("A"));
    QCOMPARE(list.itemData(0), 2);
}

void TestToolkit::selectingFromCodeRunsClick()
{
    toolkit::ListBox list;
    list.addItem("a", 10);
    list.addItem("b", 20);
    QSignalSpy clicks(&list, &toolkit::ListBox::clicked);
    list.setListIndex(1);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(list.itemData(list.listIndex()), 20);
    list.setListIndex(1); // again: the click behaviour runs again
    QCOMPARE(clicks.size(), 2);
    list.setListIndex(-1);
    QCOMPARE(list.listIndex(), -1);
    QCOMPARE(clicks.size(), 2);
    // the user's click: once on a new entry, once again on the selected one
    list.show();
    const QPoint first = list.visualRect(list.entries()->index(0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first);
    QCOMPARE(clicks.size(), 3);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first);
    QCOMPARE(clicks.size(), 4);
}

void TestToolkit::removeLeavesNoSelection()
{
    toolkit::ListBox list;
    for (const char* n : {"a", "b", "c"})
        list.addItem(n, 1);
    list.setListIndex(1);
    QSignalSpy clicks(&list, &toolkit::ListBox::clicked);
    list.removeItem(1);
    QCOMPARE(list.listCount(), 2);
    QCOMPARE(list.listIndex(), -1);
    QCOMPARE(clicks.size(), 0);
}

// Rows are placed by their number: what is drawn, clicked and reached by keys must agree at
// both ends of a long list and after rows come and go.
void TestToolkit::longListGeometryAndKeys()
{
    toolkit::ListBox list;
    toolkit::EntryList entries;
    for (int i = 0; i < 5000; ++i)
        entries.append(QString("Title %1").arg(i, 5, 10, QChar('0')), i);
    list.setItems(std::move(entries), true);
    list.resize(240, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_End);
    QCOMPARE(list.listIndex(), 4999);
    const QRect last = list.visualRect(list.entries()->index(4999));
    QVERIFY2(list.viewport()->rect().contains(last), "End leaves the last entry out of sight");
    QCOMPARE(list.indexAt(last.center()).row(), 4999);
    QCOMPARE(list.verticalScrollBar()->value(), list.verticalScrollBar()->maximum());
    QTest::keyClick(&list, Qt::Key_PageUp);
    const int page = 4999 - list.listIndex();
    QVERIFY(page > 1);
    QVERIFY(list.viewport()->rect().intersects(list.visualRect(list.currentIndex())));
    QTest::keyClick(&list, Qt::Key_Home);
    QCOMPARE(list.listIndex(), 0);
    QCOMPARE(list.verticalScrollBar()->value(), 0);
    // a click lands on the entry drawn under the mouse
    const QRect third = list.visualRect(list.entries()->index(2));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, third.center());
    QCOMPARE(list.itemText(list.listIndex()), QString("Title 00002"));
    // removing shrinks the scroll range by one row; a new entry is shown where it sorts
    const int range = list.verticalScrollBar()->maximum();
    list.removeItem(0);
    QCOMPARE(list.verticalScrollBar()->maximum(), range - third.height());
    const int row = list.addItem("Title 02500a", 7);
    list.setListIndex(row);
    QCOMPARE(list.itemText(row - 1), QString("Title 02500"));
    QVERIFY(list.viewport()->rect().contains(list.visualRect(list.currentIndex())));
    QCOMPARE(list.indexAt(list.visualRect(list.currentIndex()).center()).row(), row);
}

namespace {
// Counts how many rows a view asks about, to show what an edit costs it.
class CountingModel : public QAbstractListModel {
public:
    explicit CountingModel(int rows) : m_rows(rows) {}
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : m_rows;
    }
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        ++asked;
        return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(QString::number(index.row())) : QVariant();
    }
    void removeFirst()
    {
        beginRemoveRows({}, 0, 0);
        --m_rows;
        endRemoveRows();
    }
    mutable long asked = 0;

private:
    int m_rows;
};
} // namespace

// Removing a row and selecting another in a list of 200,000 looks at a screenful of rows, not
// at every row: the edit costs the same in a short and a very long list.
void TestToolkit::editOfLongListVisitsNoOtherRows()
{
    CountingModel model(200000);
    toolkit::UniformListView view;
    view.setModel(&model);
    view.resize(240, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setCurrentIndex(model.index(100000, 0));
    view.scrollTo(view.currentIndex());
    QCoreApplication::processEvents();
    model.asked = 0;
    model.removeFirst();
    view.selectionModel()->setCurrentIndex(model.index(100001, 0),
                                           QItemSelectionModel::ClearAndSelect);
    view.scrollTo(view.currentIndex());
    view.repaint();
    QCoreApplication::processEvents();
    QVERIFY2(model.asked < 2000, qPrintable(QString("%1 rows asked").arg(model.asked)));
    QVERIFY(view.viewport()->rect().contains(view.visualRect(view.currentIndex())));
}

// Names live as UTF-8 in one buffer: long runs of removals and additions (which rewrite the
// buffer) keep every name and id, accents and all, in order.
void TestToolkit::compactEntriesSurviveEdits()
{
    toolkit::EntryModel model(true);
    QStringList expected;
    for (int i = 0; i < 3000; ++i) {
        const QString name =
            QString("Émile %1 ∑ 東京, a title long enough to fill blocks").arg(i, 4, 10, QChar('0'));
        model.add(name, i);
        expected << name;
    }
    for (int round = 0; round < 2500; ++round) { // removes most names, adds new ones
        model.remove(0);
        expected.removeFirst();
        const QString name = QString("Zoë %1").arg(round, 4, 10, QChar('0'));
        const int row = model.add(name, 10000 + round);
        QCOMPARE(row, model.count() - 1);
        expected << name;
    }
    QCOMPARE(model.count(), int(expected.size()));
    for (int i = 0; i < model.count(); ++i) {
        QCOMPARE(model.text(i), expected[i]);
        QCOMPARE(model.data(model.index(i), Qt::DisplayRole).toString(), expected[i]);
    }
    QCOMPARE(model.entryData(0), 2500);
    QCOMPARE(model.entryData(model.count() - 1), 10000 + 2499);
}

namespace {
bool entryFocused(toolkit::ListBox& list, int row)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&list);
    QAccessibleInterface* entry = iface ? iface->child(row) : nullptr;
    return entry && entry->state().focused;
}
} // namespace

// Two lists with a selection each: only the list that has the keyboard shows a screen reader a
// focused entry, and the arrow keys go on from that list's selected entry.
// Tab into a list where nothing is selected marks no entry; the first key selects where it
// lands: Home and Down the first entry, End the last.
void TestToolkit::tabIntoListWithoutSelection_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("selected");
    QTest::addRow("Home") << int(Qt::Key_Home) << 0;
    QTest::addRow("End") << int(Qt::Key_End) << 2;
    QTest::addRow("Down") << int(Qt::Key_Down) << 0;
    QTest::addRow("Up") << int(Qt::Key_Up) << 0;
}

void TestToolkit::tabIntoListWithoutSelection()
{
    QFETCH(int, key);
    QFETCH(int, selected);
    toolkit::Form form;
    auto* layout = new QHBoxLayout(&form);
    auto* before = new QLineEdit;
    auto* list = new toolkit::ListBox;
    layout->addWidget(before);
    layout->addWidget(list);
    for (const char* n : {"a", "b", "c"})
        list->addItem(n, 1);
    form.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(list->hasFocus());
    QVERIFY(!list->currentIndex().isValid());
    QCOMPARE(list->listIndex(), -1);
    QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(list->listIndex(), selected);
    QCOMPARE(list->currentIndex().row(), selected);
}

// A name wider than its combo box or list ends in "…" on the screen, whole in a tooltip and to
// a screen reader.
void TestToolkit::longEntriesEndInEllipsisWithTooltip()
{
    desktop::installComboBoxNames(); // as every window of the program does
    const QString longName = QString("Columbia Records Producer With A Very Long Name 50");
    toolkit::ComboBox combo;
    combo.addEntry(longName, 1);
    combo.addEntry("Short", 2);
    combo.setMinimumContentsLength(12);
    combo.setFixedWidth(combo.minimumSizeHint().width());
    combo.setCurrentIndex(combo.findText(longName));
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.repaint();
    QCOMPARE(combo.toolTip(), longName);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&combo);
    QVERIFY(a && a->textInterface());
    QCOMPARE(a->textInterface()->text(0, -1), longName);
    combo.setCurrentIndex(combo.findText("Short"));
    combo.repaint();
    QCOMPARE(combo.toolTip(), QString());
    // the longest entry's width where there is room: 50 characters ask for more than 12
    toolkit::ComboBox wide;
    wide.setMinimumContentsLength(50);
    QVERIFY(wide.sizeHint().width() > wide.minimumSizeHint().width() * 2);
}

void TestToolkit::onlyTheFocusedListHasACurrentEntry()
{
    toolkit::Form form;
    auto* layout = new QHBoxLayout(&form);
    auto* kinds = new toolkit::ListBox;
    auto* names = new toolkit::ListBox;
    layout->addWidget(kinds);
    layout->addWidget(names);
    for (const char* n : {"Book", "Movie", "Music"})
        kinds->addItem(n, 1);
    for (const char* n : {"a", "b", "c", "d"})
        names->addItem(n, 1);
    form.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    kinds->setListIndex(1);
    names->setListIndex(2);
    names->setFocus();
    QVERIFY(names->hasFocus());
    QTest::keyClick(names, Qt::Key_Down);
    QCOMPARE(names->listIndex(), 3);
    QVERIFY(entryFocused(*names, 3));
    QVERIFY2(!entryFocused(*kinds, 1), "the list without the keyboard reports a focused entry");
    // Tab over: the keys go on from the kinds' own selection, and the other list lets go
    kinds->setFocus();
    QTest::keyClick(kinds, Qt::Key_Down);
    QCOMPARE(kinds->listIndex(), 2);
    QCOMPARE(names->listIndex(), 3);
    QVERIFY(!entryFocused(*names, 3));
    form.hide();
    QVERIFY2(!entryFocused(*kinds, 2), "a hidden window keeps a focused entry");
}

void TestToolkit::comboKeepsSelectionOnInsert()
{
    toolkit::ComboBox combo(true);
    QCOMPARE(combo.listIndex(), -1);
    combo.addEntry("m", 1);
    QCOMPARE(combo.listIndex(), -1);
    combo.setListIndex(0);
    combo.addEntry("a", 2);
    QCOMPARE(combo.entryData(combo.listIndex()), 1);
    toolkit::ComboBox unsorted(false);
    unsorted.addEntry("z", 1);
    unsorted.addEntry("a", 2);
    QCOMPARE(unsorted.entryText(0), QString("z"));
}

void TestToolkit::escPressesCancelButton()
{
    toolkit::Form form;
    auto* cancel = new QPushButton("Done", &form);
    auto* box = new QLineEdit(&form);
    form.setCancelButton(cancel);
    QSignalSpy clicked(cancel, &QPushButton::clicked);
    form.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(clicked.size(), 1);
}

void TestToolkit::firstDownChoosesFirstEntry_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("closed combo") << false;
    QTest::newRow("open list") << true;
}

// With nothing chosen, the first Down goes to the first entry, in the box and in its list.
void TestToolkit::firstDownChoosesFirstEntry()
{
    QFETCH(bool, open);
    toolkit::Form form;
    auto* combo = new toolkit::ComboBox(false, &form);
    for (const char* name : {"first", "second", "third"})
        combo->addEntry(name, 1);
    form.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    combo->setFocus();
    QCOMPARE(combo->listIndex(), -1);
    if (open) {
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(view->currentIndex().row(), 0);
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(!view->isVisible());
    } else {
        QTest::keyClick(combo, Qt::Key_Down);
    }
    QCOMPARE(combo->listIndex(), 0);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->listIndex(), 1);
}

// A plain ComboBox in a window with a Cancel button: the open list takes Esc and Enter.
void TestToolkit::escOnOpenListKeepsWindow()
{
    toolkit::Form form;
    auto* cancel = new QPushButton("Cancel", &form);
    auto* combo = new toolkit::ComboBox(false, &form);
    combo->move(0, 40);
    combo->addEntry("one", 1);
    form.setCancelButton(cancel);
    QSignalSpy clicked(cancel, &QPushButton::clicked);
    form.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    combo->setFocus();
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        combo->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(combo->view()->window()));
        QTest::keyClick(combo->view(), Qt::Key(key));
        QVERIFY(!combo->view()->isVisible());
        QCOMPARE(clicked.size(), 0);
    }
    QTest::keyClick(combo, Qt::Key_Escape);
    QCOMPARE(clicked.size(), 1);
}

// With a screen reader on, Qt's AT-SPI bridge holds each key press back until the reader's key
// listeners have seen it, then posts a copy to the window. The copy of the Esc that closed an
// open list is not the window's Cancel, and a copy still reaches the control as a key.
void TestToolkit::keyCopiesAreNoSecondShortcut()
{
    toolkit::Form form;
    auto* layout = new QHBoxLayout(&form);
    auto* cancel = new QPushButton("Cancel", &form);
    auto* combo = new toolkit::ComboBox(false, &form);
    auto* box = new QLineEdit(&form);
    for (QWidget* w : {static_cast<QWidget*>(cancel), static_cast<QWidget*>(combo),
                       static_cast<QWidget*>(box)})
        layout->addWidget(w);
    combo->addEntry("one", 1);
    form.setCancelButton(cancel);
    QSignalSpy clicked(cancel, &QPushButton::clicked);
    form.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto postCopy = [&form](Qt::Key key, const QString& text) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(form.windowHandle(),
                                        new QKeyEvent(type, key, Qt::NoModifier, text));
        QCoreApplication::processEvents();
    };

    combo->setFocus();
    combo->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(combo->view()->window()));
    QTest::keyClick(form.windowHandle(), Qt::Key_Escape); // the real key: the list takes it
    QVERIFY(!combo->view()->isVisible());
    postCopy(Qt::Key_Escape, QString());
    QCOMPARE(clicked.size(), 0);
    QVERIFY(form.isVisible());

    box->setFocus();
    postCopy(Qt::Key_A, "a");
    QCOMPARE(box->text(), QString("a"));

    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Escape);
    QCOMPARE(clicked.size(), 1);
}

// In a dialog, Esc and Enter on an open drop-down list are the list's: Esc closes it, Enter
// chooses its entry; neither is the dialog's Cancel or default button, as they are with the list
// closed. The keys come the way real ones do, to the window.
void TestToolkit::openListKeyStaysInDialog_data()
{
    QTest::addColumn<bool>("ours");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("closedResult");
    for (bool ours : {true, false}) {
        const char* box = ours ? "ComboBox" : "QComboBox";
        QTest::addRow("%s, Esc", box) << ours << int(Qt::Key_Escape) << int(QDialog::Rejected);
        QTest::addRow("%s, Enter", box) << ours << int(Qt::Key_Return) << int(QDialog::Accepted);
    }
}

void TestToolkit::openListKeyStaysInDialog()
{
    QFETCH(bool, ours);
    QFETCH(int, key);
    QFETCH(int, closedResult);
    desktop::installKeyGuards();
    QDialog dialog;
    auto* layout = new QHBoxLayout(&dialog);
    QComboBox* combo = ours ? new toolkit::ComboBox(false, &dialog) : new QComboBox(&dialog);
    for (const char* name : {"first", "second"})
        ours ? void(static_cast<toolkit::ComboBox*>(combo)->addEntry(name, 1))
             : combo->addItem(name);
    combo->setCurrentIndex(0);
    auto* ok = new QPushButton("OK", &dialog);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(combo);
    layout->addWidget(ok);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    combo->setFocus();

    combo->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(combo->view()->window()));
    combo->view()->setCurrentIndex(combo->model()->index(1, 0));
    QTest::keyClick(dialog.windowHandle(), Qt::Key(key));
    QTRY_VERIFY(!combo->view()->isVisible());
    QCoreApplication::processEvents();
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.size(), 0);
    QCOMPARE(combo->currentIndex(), key == Qt::Key_Escape ? 0 : 1);

    QTest::keyClick(dialog.windowHandle(), Qt::Key(key));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(dialog.result(), closedResult);
}

// Of two lists, the one with the keyboard has the highlight frame and the active selection
// colour; the other draws its selection in the inactive colour.
void TestToolkit::listShowsWhereTheKeyboardIs()
{
    toolkit::Form form;
    auto* layout = new QHBoxLayout(&form);
    toolkit::ListBox* lists[2] = {new toolkit::ListBox(true, &form),
                                  new toolkit::ListBox(true, &form)};
    for (toolkit::ListBox* list : lists) {
        layout->addWidget(list);
        list->addItem("first", 1);
        list->addItem("second", 2);
        list->setListIndex(0);
    }
    form.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (int focused = 0; focused < 2; ++focused) {
        lists[focused]->setFocus();
        QTRY_VERIFY(lists[focused]->hasFocus());
        for (int i = 0; i < 2; ++i) {
            toolkit::ListBox* list = lists[i];
            const bool hasKeyboard = i == focused;
            QCOMPARE(list->showsActiveSelection(), hasKeyboard);
            const QImage shot = list->grab().toImage();
            const QPoint origin = list->viewport()->pos();
            const QRect row = list->visualRect(list->model()->index(0, 0)).translated(origin);
            const QColor selection = shot.pixelColor(row.right() - 4, row.center().y());
            const QColor expected = list->palette().color(
                hasKeyboard ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
            // styles shade a selection a little
            QVERIFY2(std::abs(selection.red() - expected.red()) < 12
                         && std::abs(selection.green() - expected.green()) < 12
                         && std::abs(selection.blue() - expected.blue()) < 12,
                     qPrintable(selection.name() + " for " + expected.name()));
            // the frame: the viewport's left edge, below the entries
            const QColor edge =
                shot.pixelColor(origin.x(), origin.y() + list->viewport()->height() - 3);
            QCOMPARE(edge == list->palette().color(QPalette::Active, QPalette::Highlight),
                     hasKeyboard);
        }
    }
    QVERIFY(lists[0]->palette().color(QPalette::Inactive, QPalette::Highlight)
            != lists[0]->palette().color(QPalette::Active, QPalette::Highlight));

    // a combo box draws its focus frame too
    auto* combo = new toolkit::ComboBox(true, &form);
    layout->addWidget(combo);
    combo->addEntry("one", 1);
    combo->setListIndex(0);
    combo->show();
    lists[0]->setFocus();
    const QImage unfocused = combo->grab().toImage();
    combo->setFocus();
    QTRY_VERIFY(combo->hasFocus());
    QVERIFY(combo->grab().toImage() != unfocused);
}

void TestToolkit::textLimitKeepsWholeCharacters()
{
    QLineEdit box;
    toolkit::setTextLimit(&box, 5);
    const QString emoji = QString::fromUcs4(U"\U0001F3B5");
    box.insert("abcd" + emoji); // one unit short of the emoji's two
    QCOMPARE(box.text(), QString("abcd"));
    box.clear();
    box.insert("ab" + emoji + "c");
    QCOMPARE(box.text(), QString("ab" + emoji + "c"));
    QCOMPARE(box.maxLength(), 5);
}

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
