// What a screen reader is told about the program's windows, read through Qt's accessibility
// interfaces as the AT-SPI bridge reads them.

#include "ProgramWindows.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QTableView>
#include <QTest>
#include <QWidget>

namespace {

// One accessible object copied into plain values, because the windows are closed before the tests
// look at them. An interface without a QObject has an empty path.
struct Entry {
    QString path;   // objectName of the control (or of its widget)
    QAccessible::Role role;
    QString name;
    QString value;
    bool invisible;
};

// Gives the words used in the test tables. A role without a word comes out as its number, so a
// failed comparison still shows which role was found.
QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::ComboBox: return "combo";
    case QAccessible::EditableText: return "text";
    case QAccessible::List: return "list";
    case QAccessible::ListItem: return "item";
    case QAccessible::PushButton: return "button";
    case QAccessible::RadioButton: return "radio";
    case QAccessible::CheckBox: return "check";
    case QAccessible::Grouping: return "group";
    case QAccessible::Table: return "table";
    case QAccessible::ColumnHeader: return "header";
    case QAccessible::Cell: return "cell";
    case QAccessible::Graphic: return "graphic";
    case QAccessible::StaticText: return "label";
    case QAccessible::Dialog: return "dialog";
    case QAccessible::Window: return "window";
    case QAccessible::ToolBar: return "toolbar";
    case QAccessible::Document: return "document";
    case QAccessible::Separator: return "separator";
    default: return QString::number(int(role));
    }
}

// Appends a parent before its children and the children in index order, which is the order
// readingOrderFollowsTheScreen() checks. The root has depth 0, so objects down to depth 12 are
// recorded and deeper ones are left out. Invisible objects are recorded too, with their flag.
void walk(QAccessibleInterface* iface, QList<Entry>& out, int depth = 0)
{
    if (!iface || depth > 12)
        return;
    QObject* o = iface->object();
    out.append({o ? o->objectName() : QString(), iface->role(), iface->text(QAccessible::Name),
                iface->text(QAccessible::Value), bool(iface->state().invisible)});
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), out, depth + 1);
}

// Filled in initTestCase() and keyed by the names visitProgramWindows() hands over. Looking up a
// window that was not visited gives an empty list, so its controls are then reported as not found.
QHash<QString, QList<Entry>> g_trees;

void record(const QString& name, QWidget* window, QWidget*)
{
    QList<Entry> entries;
    walk(QAccessible::queryAccessibleInterface(window), entries);
    g_trees.insert(name, entries);
}

// Returns the first match in tree order, so a window's own name finds its root entry. The pointer
// leads into g_trees and holds while that table is unchanged.
const Entry* find(const QString& window, const QString& object)
{
    for (const Entry& e : g_trees[window])
        if (e.path == object)
            return &e;
    return nullptr;
}

} // namespace

// names() and the reading order test work on the copies in g_trees; the grid test walks the
// windows a second time because it needs the live table to open an editor in.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void names_data();
    void names();
    void trackGridShowsItsColumnsAndEditor();
    void readingOrderFollowsTheScreen_data();
    void readingOrderFollowsTheScreen();
};

void TestAccessibility::initTestCase()
{
    // Set before the walk creates its windows, so that they are built with accessibility in use,
    // as when a screen reader runs.
    QAccessible::setActive(true);
    visitProgramWindows(record);
    for (const QString& w : programWindowNames()) {
        if (!qEnvironmentVariableIsSet("KESTROVA_DUMP_ACCESSIBLE"))
            break;
        for (const Entry& e : g_trees[w])
            if (!e.invisible)
                qInfo().noquote() << w << e.path << roleName(e.role) << "name=" << e.name
                                  << "value=" << e.value;
    }
}

void TestAccessibility::names_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // A null value means the value is not checked, while "" means it must be empty: fraWhere is
    // compared by role and name alone, dbcPublisher must also have no value.
    struct Row { const char* window; const char* control; const char* role; const char* name;
                 const char* value; };
    // Texts such as "Dune", "Frank Herbert" and "Edit Paperbacks" come from the records
    // visitProgramWindows() inserts, so the two have to change together.
    const Row rows[] = {
        {"frmRpt", "cmbFileType", "combo", "File Type", "Record Format"},
        {"frmRpt", "txtCopies", "text", "Copies", "1"},
        {"frmRpt", "fraWhere", "group", "Destination", nullptr},
        {"frmRpt", "fraWhat", "group", "Records", nullptr},
        {"frmRpt", "fraPrinter", "group", "Report To Printer", nullptr},
        {"frmBook", "dbcAuthor", "combo", "Author", "Frank Herbert"},
        {"frmBook", "txtName", "text", "Name", "Dune"},
        {"frmBook", "dbcPublisher", "combo", "Publisher", ""},
        {"frmAuthor", "txtAuthor", "text", "New author", ""},
        {"frmAuthor", "lstData", "list", "Authors", nullptr},
        {"frmAddMedia", "txtMediaType", "text", "Media type name", ""},
        {"frmAddMedia", "lstTableType", "list", "Kind", nullptr},
        {"frmBookReport", "cmbAuthor", "combo", "Author", ""},
        {"frmBookReport", "txtFrom", "text", "Copyright Year", ""},
        {"frmMusic", "dbcGroup", "combo", "Artist", ""},
        {"ReportPreview", "previewReport", "document", "Page 1 of 1", nullptr},
        {"frmTracks", "dbgTracks", "table", "Tracks", nullptr},
        {"MsgBox", "qt_msgboxex_icon_label", "graphic", "Question", nullptr},
        // windows are frames, a line between parts of a window a separator
        {"FrmMain", "FrmMain", "window", "Kestrova", nullptr},
        {"frmBook", "frmBook", "window", "Edit Paperbacks", nullptr},
        {"frmTracks", "frmTracks", "window", "Abbey Road", nullptr},
        {"FrmAbout", "linSeparator", "separator", "", nullptr},
    };
    // QString("") is empty but not null, QString() is null; names() uses isNull() to tell them
    // apart after the fetch.
    for (const Row& r : rows)
        QTest::addRow("%s %s", r.window, r.control)
            << QString(r.window) << QString(r.control) << QString(r.role) << QString(r.name)
            << (r.value ? QString(r.value) : QString());
}

void TestAccessibility::names()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, role);
    QFETCH(QString, name);
    QFETCH(QString, value);
    const Entry* e = find(window, control);
    QVERIFY2(e, qPrintable(control + " is not in the accessible tree of " + window));
    QCOMPARE(roleName(e->role), role);
    QCOMPARE(e->name, name);
    if (!value.isNull())
        QCOMPARE(e->value, value);
}

// The track grid: the hidden MusicID column is no column to a screen reader, and the open cell
// editor is part of the table while a cell is in edit.
void TestAccessibility::trackGridShowsItsColumnsAndEditor()
{
    // A failed QVERIFY or QCOMPARE returns from the lambda only and the walk goes on. The flag is
    // set after the last check, so it stays false then, and also when frmTracks never comes up.
    bool checked = false;
    visitProgramWindows([&checked](const QString& name, QWidget* window, QWidget*) {
        if (name != "frmTracks")
            return;
        auto* grid = window->findChild<QTableView*>("dbgTracks");
        QVERIFY(grid);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->text(QAccessible::Name), QString("Tracks"));
        // MusicID is model column 0 and Time is 3, so three of the four columns are left to count.
        // The one row is the one track in the catalogue.
        QCOMPARE(table->tableInterface()->columnCount(), 3);
        QCOMPARE(table->tableInterface()->rowCount(), 1);
        QStringList headers, row;
        // Sorts the children into headers and cells by role. A child with any other role would
        // land in row and make that comparison fail.
        for (int i = 0; i < table->childCount(); ++i) {
            QAccessibleInterface* c = table->child(i);
            QVERIFY(c);
            (c->role() == QAccessible::ColumnHeader ? headers : row)
                << c->text(QAccessible::Name);
        }
        QCOMPARE(headers, QStringList({"Track", "Track Name", "Time"}));
        // a cell is its value; its heading is read once, from its column's header cell
        QCOMPARE(row, QStringList({"1", "Come Together", "4:20"}));
        for (int column = 0; column < 3; ++column) {
            QAccessibleInterface* cell = table->tableInterface()->cellAt(0, column);
            QVERIFY(cell && cell->tableCellInterface());
            QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
            const QList<QAccessibleInterface*> header =
                cell->tableCellInterface()->columnHeaderCells();
            QCOMPARE(header.size(), 1);
            QCOMPARE(header[0]->role(), QAccessible::ColumnHeader);
            QCOMPARE(header[0]->text(QAccessible::Name), headers[column]);
            QCOMPARE(cell->text(QAccessible::Value), row[column]);
        }

        // Three headers and three cells make 6 children, so the open editor is expected as a
        // seventh, at index 6.
        const int before = table->childCount();
        grid->setFocus();
        // Model column 3 is column 2 of the interface, the Time cell holding 4:20.
        grid->setCurrentIndex(grid->model()->index(0, 3)); // model column 0 is MusicID
        grid->edit(grid->currentIndex());
        QCOMPARE(table->childCount(), before + 1);
        QAccessibleInterface* editor = table->child(before);
        QVERIFY(editor);
        QCOMPARE(editor->role(), QAccessible::EditableText);
        QCOMPARE(editor->text(QAccessible::Name), QString("Time"));
        QCOMPARE(editor->text(QAccessible::Value), QString("4:20"));
        // Esc leaves the edit as typed nothing; the editor is gone from the table then
        QTest::keyClick(qobject_cast<QWidget*>(editor->object()), Qt::Key_Escape);
        // The view may delete the editor later from the event loop, so the count is polled until
        // it is back at 6.
        QTRY_COMPARE(table->childCount(), before);
        checked = true;
    });
    QVERIFY(checked);
}

// A screen reader reads a window's controls in their order in the tree: the list editors' text
// box and lists come before their buttons, as on the screen.
void TestAccessibility::readingOrderFollowsTheScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    QTest::addRow("lookup editor") << "frmAuthor"
                                   << QStringList{"txtAuthor", "lstData", "cmdAdd", "cmdEdit",
                                                  "cmdDelete", "cmdOK"};
    QTest::addRow("media types") << "frmAddMedia"
                                 << QStringList{"txtMediaType", "lstData", "lstTableType",
                                                "cmdAdd", "cmdEdit", "cmdDelete", "cmdOK"};
}

void TestAccessibility::readingOrderFollowsTheScreen()
{
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    QStringList got;
    // Keeps the tree's order and skips controls not listed. A missing or repeated control makes
    // the lists differ, just as a button read before its list does.
    for (const Entry& e : g_trees[window])
        if (order.contains(e.path))
            got << e.path;
    QCOMPARE(got, order);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
