/*
 * Opens the item editors and the track list on a catalogue prepared through EditorHarness and
 * measures the geometry of the shown widgets. editorLayout runs once per row of editorLayout_data,
 * which carries the kind and the Tab sequence expected of it, while trackListLayout uses one
 * prepared album. Both wait until the window is exposed before they measure, because positions and
 * sizes are settled only then. Widgets are found by their object names, so renaming a control
 * breaks these tests even if nothing moves.
 */
#include "EditorHarness.h"

#include "items/FrmTracks.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// The layout of the three item editors and the track list: labels right-aligned in their
// columns, fields lined up, nothing cut off, buttons at the bottom, Tab in reading order.
// With KESTROVA_SCREENS_DIR set, each window is also saved as a picture there.

namespace {

// QVERIFY returns from this helper only: a picture that can't be written marks the test as failed,
// but the caller goes on.
void saveScreen(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("KESTROVA_SCREENS_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QVERIFY(w->grab().save(QDir(dir).filePath(name + ".png")));
}

// Every visible child gets at least the room it asks for and lies inside the window.
void nothingClipped(QWidget* w)
{
    // rect() starts at (0, 0) in the window's own coordinates, the same system in which the direct
    // children report geometry().
    const QRect inside = w->rect();
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!c->isVisible() || c->objectName().isEmpty())
            continue;
        // A label must show its whole text, so its sizeHint counts too. For other widgets the
        // invalid QSize() of -1 by -1 changes nothing: a minimum of 40 by 20 stays 40 by 20.
        const QSize need = c->minimumSizeHint().expandedTo(
            qobject_cast<QLabel*>(c) ? c->sizeHint() : QSize());
        QVERIFY2(c->width() >= need.width() && c->height() >= need.height(),
                 qPrintable(c->objectName() + " is cut off"));
        QVERIFY2(inside.contains(c->geometry()), qPrintable(c->objectName() + " is outside"));
    }
}

// Walks the circular focus chain once and returns the names of the Tab stops. The do loop examines
// the first widget before comparing with it, and first must not be null.
QStringList tabOrder(QWidget* first)
{
    QStringList out;
    QWidget* w = first;
    do {
        // The chain also holds the window itself, labels and hidden widgets; none of these is a
        // stop for the user.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && !w->objectName().isEmpty()
            && w->isWindow() == false)
            out << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first && out.size() < 40);
    return out;
}

} // namespace

class TestEditorLayout : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each data row, also when a check in the row failed.
    void cleanup() { destroyForms(); }
    void editorLayout_data();
    void editorLayout();
    void trackListLayout();
};

void TestEditorLayout::editorLayout_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("tabs");
    // The stops shared by the three kinds come last. Book adds eight of its own before them, so
    // its row expects 13 names, well below the limit of 40 in tabOrder.
    const QStringList end{"txtPurchaseDate", "txtPurchasePrice", "txtMemo", "cmdSave",
                          "cmdCancel"};
    QTest::newRow("Book") << "Book"
                          << QStringList{"txtName", "dbcAuthor", "txtCopyrightDate", "txtLength",
                                         "chkHardCover", "dbcPublisher", "txtPublishDate",
                                         "dbcCategory"} + end;
    QTest::newRow("Music") << "Music"
                           << QStringList{"txtName", "dbcGroup", "txtTracks", "dbcProducer",
                                          "dbcReleaseCompany", "txtReleaseYear", "dbcCategory"}
                                  + end;
    QTest::newRow("Movie") << "Movie"
                           << QStringList{"txtName", "txtCopyrightDate", "chkLetterboxed",
                                          "chkAnimated", "chkBW", "dbcDirector", "dbcFormat",
                                          "dbcReleaseCompany", "txtReleaseDate", "dbcCategory",
                                          "txtPlayingTime"} + end;
}

void TestEditorLayout::editorLayout()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, tabs);
    EditorHarness h(kind, "Paperbacks");
    // Currency counts ten-thousandths, so 1299900 is a price of 129.99.
    QVariantMap fields{{"Memo", "First edition, signed on the title page."},
                       {"PurchaseDate", QDate(2023, 12, 24)},
                       {"PurchasePrice", QVariant::fromValue(catalog::Currency{1299900})}};
    if (kind == "Music")
        fields.insert({{"Tracks", 12}, {"PlayingTime", " 0:42:17"}, {"ReleaseDate", 1969}});
    else
        fields.insert({{"CopyrightDate", 1969}, {kind == "Book" ? "HardCover" : "B/W", true}});
    h.addItem("The Left Hand of Darkness", fields);
    items::ItemEditor* w = h.edit("The Left Hand of Darkness");
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    nothingClipped(w);

    // labels: right-aligned, one right edge per column; fields: one left edge per column
    auto* grid = w->findChild<QGridLayout*>();
    QVERIFY(grid);
    // Keyed by grid column: the edge that the first widget met in the column has set for the
    // others.
    QMap<int, int> labelRight, fieldLeft;
    int labels = 0;
    for (int i = 0; i < grid->count(); ++i) {
        QWidget* c = grid->itemAt(i)->widget();
        // Spacers and nested layouts are grid items without a widget.
        if (!c)
            continue;
        int row, col, rowSpan, colSpan;
        grid->getItemPosition(i, &row, &col, &rowSpan, &colSpan);
        // The label with index 11 takes the other branch: it must stand in an odd column and share
        // the left edge of the fields there.
        if (c->objectName().startsWith("lblArray") && c->property("index").toInt() != 11) {
            ++labels;
            QVERIFY(qobject_cast<QLabel*>(c)->alignment() & Qt::AlignRight);
            QCOMPARE(col % 2, 0);
            const int right = c->geometry().right();
            // For a column not seen yet, the default makes the label agree with itself. If the
            // first one ends at 90, a later one ending at 88 is compared with 90 and fails.
            QCOMPARE(labelRight.value(col, right), right);
            labelRight[col] = right;
        } else {
            QCOMPARE(col % 2, 1);
            const int left = c->geometry().left();
            QCOMPARE(fieldLeft.value(col, left), left);
            fieldLeft[col] = left;
        }
    }
    // Without a minimum, a grid in which no label was recognised would pass the loop unchecked.
    QVERIFY(labels >= 10);
    // every label is to the left of its field column
    for (auto it = labelRight.begin(); it != labelRight.end(); ++it)
        if (fieldLeft.contains(it.key() + 1))
            QVERIFY(it.value() < fieldLeft[it.key() + 1]);

    // Save and Cancel side by side below the fields, Save on the left
    QPushButton* save = button(w, "cmdSave");
    QPushButton* cancel = button(w, "cmdCancel");
    QCOMPARE(save->text(), QString("&Save"));
    QCOMPARE(cancel->text(), QString("&Cancel"));
    QCOMPARE(save->geometry().top(), cancel->geometry().top());
    // right() is the last pixel inside the button, so the strict comparison lets the two touch but
    // not overlap.
    QVERIFY(save->geometry().right() < cancel->geometry().left());
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c != save && c != cancel && c->isVisible() && !c->objectName().isEmpty())
            QVERIFY2(c->geometry().bottom() < save->geometry().top(),
                     qPrintable(c->objectName()));
    // The whole list is compared, so an additional stop fails as well as a missing or misplaced
    // one.
    QCOMPARE(tabOrder(w->findChild<QWidget*>("txtName")), tabs);
    saveScreen(w, "frm" + kind);
}

void TestEditorLayout::trackListLayout()
{
    EditorHarness h("Music", "CDs");
    // The group comes first because the album row refers to it by id.
    const int group = h.catalog.insert("Group", {{"GroupName", "The Band"}});
    const int album = h.addItem("The Last Waltz", {{"Tracks", 4}, {"GroupID", group}});
    const QStringList names{"Theme from the Last Waltz", "Up on Cripple Creek",
                            "Who Do You Love", "Helpless"};
    // Track numbers start at 1, the list of names at 0.
    for (int n = 1; n <= 4; ++n)
        h.catalog.insert("MusicTracks", {{"MusicID", album}, {"TrackNumber", n},
                                         {"TrackName", names[n - 1]}, {"Time", "4:05"}});
    h.tracks("The Last Waltz");
    auto* w = qobject_cast<items::FrmTracks*>(toolkit::Forms::loaded("frmTracks"));
    // The cast gives null for a form of another type, so w is tested before it is used.
    QVERIFY(w && w->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    nothingClipped(w);
    QPushButton* ok = button(w, "cmdOK");
    QVERIFY(ok->geometry().top() > w->findChild<QWidget*>("dbgTracks")->geometry().bottom());
    saveScreen(w, "frmTracks");
}

QTEST_MAIN(TestEditorLayout)
#include "tst_editorlayout.moc"
