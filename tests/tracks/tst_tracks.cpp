/*
 * Tests a music album's track list against a real catalogue: opening it from the media list,
 * editing times in the grid, and closing it with OK. Each form test builds an Album, which adds
 * the media item and its track rows, then opens the window and drives its grid and buttons. A cell
 * edit is checked on its own and stored as typed; OK then normalises the times and writes their
 * total to the media item. Results are read back from the tables as well as from the grid, so both
 * must agree. Tests that send keys activate the window first, because they find the cell editor
 * through the application's focus widget.
 */
#include "EditorHarness.h"

#include "items/FrmTracks.h"
#include "values/TrackTime.h"
#include "toolkit/DataGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using items::FrmTracks;

namespace {

// A music media type with one album whose track rows hold the given times (null: never
// entered), added straight to the catalogue in one transaction.
struct Album {
    // Built before the constructor body runs, so the catalogue and its forms are ready when the
    // body adds the item and the track rows.
    EditorHarness h{"Music", "CDs"};
    int id = 0;

    Album(const QString& name, const QVariantList& times)
    {
        // The item's own Tracks count is set to match the rows added below, and the rows are keyed
        // by the id returned here, so the item has to come first.
        id = h.addItem(name, {{"Tracks", int(times.size())}});
        app::CatalogDb->beginTrans();
        for (int n = 1; n <= int(times.size()); ++n) {
            QVariantMap row{{"MusicID", id}, {"TrackNumber", n}};
            // A null time leaves the column out of the insert, so the row has no Time at all. An
            // empty string is not null and is inserted as it is; the tests keep the two cases
            // apart.
            if (!times[n - 1].isNull())
                row.insert("Time", times[n - 1]);
            h.catalog.insert("MusicTracks", row);
        }
        app::CatalogDb->commitTrans();
    }

    // Opens the track list from the media list, as Tracks does.
    FrmTracks* open(const QString& entry)
    {
        // The form is looked up by name afterwards. A form that is loaded but not visible gives
        // nullptr too, which is what the test of an album without rows expects.
        h.tracks(entry);
        auto* w = qobject_cast<FrmTracks*>(toolkit::Forms::loaded("frmTracks"));
        return w && w->isVisible() ? w : nullptr;
    }
    // Stored times in track order, read from the table and not from the grid. A null is written as
    // "<null>" so that it differs from an empty string in a comparison.
    QStringList times()
    {
        QStringList out;
        auto rs = app::CatalogDb->openRecordset("MusicTracks");
        rs.setIndex("Primary");
        // Seeks with the album id alone to reach its first track, then walks the index. The rows
        // of one album lie together there, so the first row with another id ends the walk; an
        // album without rows gives an empty list.
        for (rs.seek(">=", id); !rs.noMatch() && !rs.eof(); rs.moveNext()) {
            if (rs.field("MusicID").toInt() != id)
                break;
            const QVariant t = rs.field("Time");
            out << (t.isNull() ? QString("<null>") : t.toString());
        }
        return out;
    }
    // Reads the first entry of the media list, whichever item that is. A test that adds a second
    // item and uses this needs its own album to be listed first.
    QVariant playingTime() { return h.stored(h.listEntries().value(0), "PlayingTime"); }
};

// The inverse of Album::times(): "<null>" becomes a null variant and other text, the empty string
// included, stays a string. Stored and expected lists can thus be written in the same notation.
QVariantList variants(const QStringList& texts)
{
    QVariantList out;
    for (const QString& t : texts)
        out << (t == "<null>" ? QVariant() : QVariant(t));
    return out;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data", so the two names of a pair must be changed together.
class TestTracks : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test and every data row, also when a check failed and returned early. No
    // form is then left loaded for the next row to find by name. The Album of the test has already
    // been destroyed by this time.
    void cleanup() { destroyForms(); }

    void normalizePlayingTime_data();
    void normalizePlayingTime();
    void okNormalisesAndTotals_data();
    void okNormalisesAndTotals();
    void typedTimesCheckedCellByCell_data();
    void typedTimesCheckedCellByCell();
    void typingIntoTheGrid();
    void refusedCellStaysInEdit_data();
    void refusedCellStaysInEdit();
    void gridErrorsGiveOneMessage_data();
    void gridErrorsGiveOneMessage();
    void gridShowsTheAlbum();
    void albumWithoutRowsClosesAtOnce();
    void unstorableTimesChangeNothing_data();
    void unstorableTimesChangeNothing();
};

void TestTracks::normalizePlayingTime_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("result");
    // The point separates minutes from seconds and is no decimal sign: "3.5" is 3 minutes 5
    // seconds, hence "03:05". Each part is padded to two digits but never cut. For a refused text
    // the expected result equals the input, since the caller's text must stay untouched.
    const struct {
        const char* typed;
        bool valid;
        const char* result;
    } rows[] = {
        {"", true, ""},
        {"3.5", true, "03:05"},
        {"3:05", true, "03:05"},
        {"4:5", true, "04:05"},
        {"12:34", true, "12:34"},
        {"9:9", true, "09:09"},
        {"10:10", true, "10:10"},
        {"0:0", true, "00:00"},
        {"3:75", true, "03:75"},      // seconds are not tested further
        {"100:5", true, "100:05"},    // valid, though too long to store
        {"-3:05", true, "0-3:05"},    // "9 or less" includes negative minutes
        {" 3 : 5 ", true, "03:05"},
        {"3.5.2", true, "03:05"},     // the first point separates; 5.2 rounds to 5
        {"3.4.5", true, "03:04"},     // halves round to even
        {"3.5.5", true, "03:06"},
        {"345", false, "345"},
        {":30", false, ":30"},
        {"3:", false, "3:"},
        {"3,5", false, "3,5"},
        {"a:b", false, "a:b"},
        {"3:2.5", false, "3:2.5"},    // the point is the separator: "3:2" is no number
        {"1:40000", false, "1:40000"}, // beyond 16 bits
        {"40000:1", false, "40000:1"},
        {"1e1:5", false, "1e1:5"},
        {"00007:08", true, "07:08"},  // leading zeros
        {"099.5", true, "99:05"},
        {"+3:5", true, "03:05"},
        {"32767:0", true, "32767:00"}, // the 16-bit edges
        {"32768:0", false, "32768:0"},
        {"0:32767", true, "00:32767"},
        {"0:032768", false, "0:032768"},
    };
    // The typed text serves as the row's name, passed through "%s" so that it is not itself read
    // as a format. The empty input gets a visible name instead.
    for (const auto& r : rows)
        QTest::addRow("%s", *r.typed ? r.typed : "(empty)")
            << QString(r.typed) << r.valid << QString(r.result);
}

void TestTracks::normalizePlayingTime()
{
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    QFETCH(QString, result);
    // The function rewrites its argument in place, so it works on a copy and the typed text stays
    // as fetched.
    QString text = typed;
    QCOMPARE(items::NormalizePlayingTime(text), valid);
    QCOMPARE(text, result);
}

void TestTracks::okNormalisesAndTotals_data()
{
    // Totals are eight characters wide, with a space before a single-digit hour. First row: 3:40
    // is 220 seconds and 2:55 is 175, together 395, which is 6 minutes 35 seconds, " 0:06:35".
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("normalised");
    QTest::addColumn<QString>("total");
    QTest::newRow("3:40 and 2:55") << QStringList{"3:40", "2:55"}
                                   << QStringList{"03:40", "02:55"} << " 0:06:35";
    QTest::newRow("exactly 75 minutes") << QStringList{"30:00", "45.0"}
                                        << QStringList{"30:00", "45:00"} << " 1:15:00";
    QTest::newRow("typed forms") << QStringList{"3.5", "4:5", "12:34"}
                                 << QStringList{"03:05", "04:05", "12:34"} << " 0:19:44";
    // Rows without a time keep their null or empty string and count as zero. The total is still
    // written, as zero and not as null.
    QTest::newRow("no times") << QStringList{"<null>", "", "<null>"}
                              << QStringList{"<null>", "", "<null>"} << " 0:00:00";
    QTest::newRow("some without time") << QStringList{"<null>", "5:30", ""}
                                       << QStringList{"<null>", "05:30", ""} << " 0:05:30";
    // Seconds of 60 and more stay as they are in the track but carry over in the total: 1:75 is
    // 135 seconds and 0:99 is 99, together 234, or 3:54.
    QTest::newRow("seconds of 60 and more") << QStringList{"1:75", "0:99"}
                                            << QStringList{"01:75", "00:99"} << " 0:03:54";
    // Ten times 99 * 60 + 99 = 6039 seconds is 60390 seconds, or 16:46:30. Two-digit hours take
    // the place of the leading space.
    QTest::newRow("ten hours and more") << QStringList(10, "99:99")
                                        << QStringList(10, "99:99") << "16:46:30";
    // 340 times of 99 seconds: the seconds sum is beyond 16 bits, the total fits
    QTest::newRow("seconds sum beyond 16 bits")
        << QStringList(340, "0:99") << QStringList(340, "00:99") << " 9:21:00";
}

void TestTracks::okNormalisesAndTotals()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, normalised);
    QFETCH(QString, total);
    Album a("Live", variants(stored));
    FrmTracks* w = a.open("Live");
    QVERIFY(w);
    button(w, "cmdOK")->click();
    QVERIFY(a.h.prompts.messages().isEmpty());
    QVERIFY(!w->isVisible());
    QVERIFY(a.h.mediaList()->isVisible());
    QCOMPARE(a.times(), normalised);
    QCOMPARE(a.playingTime().toString(), total);
    // Checks the test data itself: an expected total typed without its leading space would be
    // caught here.
    QCOMPARE(total.size(), 8);
}

void TestTracks::typedTimesCheckedCellByCell_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("3.5") << "3.5" << true;
    QTest::newRow("4:5") << "4:5" << true;
    QTest::newRow("12:34") << "12:34" << true;
    QTest::newRow("emptied") << "" << true;
    QTest::newRow("345") << "345" << false;
    QTest::newRow(":30") << ":30" << false;
    QTest::newRow("3:") << "3:" << false;
    QTest::newRow("letters") << "long" << false;
}

// Writes through setCellText, without an editor widget, so only the check and the storing of a
// single cell are tested. Column 3 is the time and column 2 the track name.
void TestTracks::typedTimesCheckedCellByCell()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    Album a("Live", {QVariant("1:00"), QVariant()});
    FrmTracks* w = a.open("Live");
    toolkit::DataGrid* grid = w->dbgTracks();
    QCOMPARE(grid->setCellText(0, 3, typed), accepted);
    if (accepted) {
        QVERIFY(a.h.prompts.messages().isEmpty());
        // written as typed; normalising waits for OK
        QCOMPARE(a.times().front(), typed.isEmpty() ? QString("<null>") : typed);
        QCOMPARE(grid->cellText(0, 3), typed);
    } else {
        QCOMPARE(a.h.prompts.messages(), QStringList{"Not a valid playing time."});
        QCOMPARE(a.h.prompts.shown().front().style, int(toolkit::MsgExclamation));
        QCOMPARE(a.times().front(), QString("1:00"));
        QCOMPARE(grid->cellText(0, 3), QString("1:00"));
    }
    // other columns are not time-checked
    QVERIFY(grid->setCellText(1, 2, "345"));
    QCOMPARE(a.h.prompts.messages().size(), accepted ? 0 : 1);
}

void TestTracks::typingIntoTheGrid()
{
    Album a("Live", {QVariant(), QVariant(), QVariant()});
    FrmTracks* w = a.open("Live");
    // Without an active window the editor would not get the focus, and the lookup through
    // focusWidget() below would fail.
    QVERIFY(activate(w));
    toolkit::DataGrid* grid = w->dbgTracks();
    const QStringList typed{"3.5", "4:5", "12:34"};
    for (int row = 0; row < 3; ++row) {
        grid->setCurrentIndex(grid->model()->index(row, 3));
        grid->edit(grid->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        // Selecting everything makes the typed keys replace the cell's text instead of adding to
        // it.
        editor->selectAll();
        QTest::keyClicks(editor, typed[row]);
        if (row < 2)
            QTest::keyClick(editor, Qt::Key_Return);
    }
    // the last edit is still open in its cell when OK is pressed
    QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    // click() does not move the focus, so the editor is not closed by losing it. The form itself
    // has to take over the pending "12:34" before it normalises and adds up; otherwise the third
    // time would be missing from the total.
    button(w, "cmdOK")->click();
    QVERIFY(a.h.prompts.messages().isEmpty());
    QCOMPARE(a.times(), QStringList({"03:05", "04:05", "12:34"}));
    QCOMPARE(a.playingTime().toString(), QString(" 0:19:44"));
}

void TestTracks::refusedCellStaysInEdit_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("corrected");
    // Two kinds of refusal: the time fails the format check and has its own message, while track
    // number 2 already belongs to the second row and gives the general one. Each correction must
    // be valid for its column.
    QTest::newRow("time") << 3 << "345" << "Not a valid playing time." << "3:45";
    QTest::newRow("track number of another track") << 1 << "2" << "Error inputting data"
                                                   << "7";
}

// A refused cell stays in edit with the typed text; the user corrects it there, or leaves it
// with Esc and finds the stored value again.
void TestTracks::refusedCellStaysInEdit()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, corrected);
    Album a("Live", {QVariant("1:00"), QVariant("2:00")});
    FrmTracks* w = a.open("Live");
    QVERIFY(activate(w));
    toolkit::DataGrid* grid = w->dbgTracks();
    const QString before = grid->cellText(0, column);
    // Types into the first row's cell and presses Return. A refused cell is still open, so edit()
    // is called only when no editor is there. Returns the editor used, or null if none had the
    // focus.
    auto typeInCell = [&](const QString& text) -> QLineEdit* {
        grid->setCurrentIndex(grid->model()->index(0, column));
        if (!grid->isEditing())
            grid->edit(grid->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (editor) {
            editor->selectAll();
            QTest::keyClicks(editor, text);
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents(); // the delegate commits on the next turn
        }
        return editor;
    };
    QLineEdit* editor = typeInCell(typed);
    QVERIFY(editor);
    QCOMPARE(a.h.prompts.messages(), QStringList{message});
    QVERIFY(grid->isEditing());
    QCOMPARE(QApplication::focusWidget(), editor);
    QCOMPARE(editor->text(), typed);
    // The editor shows the refused text while the grid's cell still reports the stored value; both
    // are needed for Esc to work later.
    QCOMPARE(grid->cellText(0, column), before);
    // OK with the refused text still in the cell stores nothing and keeps the window
    button(w, "cmdOK")->click();
    QVERIFY(w->isVisible());
    QVERIFY(grid->isEditing());
    // OK tried to write the open cell again, so the same message appears a second time.
    QCOMPARE(a.h.prompts.messages(), QStringList({message, message}));
    QCOMPARE(a.times(), QStringList({"1:00", "2:00"}));

    // moving to another cell writes it again: refused again, the cell stays current in edit
    a.h.prompts.clear();
    grid->setCurrentIndex(grid->model()->index(1, 2));
    QCoreApplication::processEvents();
    QCOMPARE(a.h.prompts.messages(), QStringList{message});
    QVERIFY(grid->isEditing());
    QCOMPARE(grid->currentIndex(), grid->model()->index(0, column));
    QCOMPARE(QApplication::focusWidget(), editor);
    QCOMPARE(editor->text(), typed);

    // Compares addresses only: the correction has to be typed into the editor that stayed open,
    // not into a new one. The pointer is set anew before it is next used.
    QCOMPARE(typeInCell(corrected), editor);
    QVERIFY(!grid->isEditing());
    // Track number 7 is now higher than the 2 below it, yet the row stays first: an edit does not
    // sort the grid again.
    QCOMPARE(grid->cellText(0, column), corrected);

    // Esc on a refused cell gives the stored value back
    a.h.prompts.clear();
    editor = typeInCell(typed);
    QVERIFY(editor);
    QCOMPARE(a.h.prompts.messages(), QStringList{message});
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(!grid->isEditing());
    // Esc returns to the corrected value and not to the one from the start, because the correction
    // was stored in between.
    QCOMPARE(grid->cellText(0, column), corrected);
}

void TestTracks::gridErrorsGiveOneMessage_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    // These edits fail when the row is stored, not in the time check. "10:300" has a valid form,
    // but its six characters do not fit the field, so it gets the general message. An empty track
    // number is refused, unlike an empty time.
    QTest::newRow("track number of another track") << 1 << "2";
    QTest::newRow("track number not a number") << 1 << "two";
    QTest::newRow("no track number") << 1 << "";
    QTest::newRow("time too long for its field") << 3 << "10:300";
    QTest::newRow("name too long for its field") << 2 << QString(51, 'n');
}

void TestTracks::gridErrorsGiveOneMessage()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    Album a("Live", {QVariant("1:00"), QVariant("2:00")});
    FrmTracks* w = a.open("Live");
    toolkit::DataGrid* grid = w->dbgTracks();
    const QString before = grid->cellText(0, column);
    QVERIFY(!grid->setCellText(0, column, typed));
    QCOMPARE(a.h.prompts.messages(), QStringList{"Error inputting data"});
    QCOMPARE(a.h.prompts.shown().front().style, int(toolkit::MsgExclamation));
    QCOMPARE(grid->cellText(0, column), before);
    QCOMPARE(a.times(), QStringList({"1:00", "2:00"}));
    // Reads numbers and names straight from the table. A null name would make the whole joined
    // item null and group_concat would leave it out, so coalesce turns it into an empty string.
    QCOMPARE(a.h.catalog.scalar(QString("SELECT group_concat(TrackNumber || '=' || "
                                        "coalesce(TrackName, '')) FROM MusicTracks WHERE "
                                        "MusicID = %1")
                                    .arg(a.id))
                 .toString(),
             QString("1=,2="));
    // the dynaset is usable again: the next edit is stored
    QVERIFY(grid->setCellText(0, 2, "Intro"));
    QCOMPARE(a.h.prompts.messages().size(), 1);
}

void TestTracks::gridShowsTheAlbum()
{
    Album a("Live", {QVariant("4:35"), QVariant(), QVariant("1.5")});
    const int band = a.h.catalog.insert("Group", {{"GroupName", "Band"}});
    {
        auto rs = app::CatalogDb->openRecordset("Music");
        rs.setIndex("MusicID");
        rs.seek("=", a.id);
        rs.edit();
        rs.setField("GroupID", band);
        rs.update();
    }
    // a neighbouring album's tracks are not shown
    const int other = a.h.addItem("Other", {{"Tracks", 1}});
    a.h.catalog.insert("MusicTracks", {{"MusicID", other}, {"TrackNumber", 1}});
    // track rows stored out of order are shown in track order
    a.h.catalog.insert("MusicTracks", {{"MusicID", a.id}, {"TrackNumber", 0},
                                       {"TrackName", "Hidden track"}});

    FrmTracks* w = a.open("Live");
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Band - Live"));
    QVERIFY(!w->hasControlBox());
    toolkit::DataGrid* grid = w->dbgTracks();
    QCOMPARE(grid->objectName(), QString("dbgTracks"));
    QCOMPARE(grid->model()->columnCount(), 4);
    QStringList captions;
    for (int c = 0; c < 4; ++c)
        captions << grid->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(captions, QStringList({"MusicID", "Track", "Track Name", "Time"}));
    QVERIFY(grid->isColumnHidden(0));
    QVERIFY(!grid->isColumnHidden(1) && !grid->isColumnHidden(2) && !grid->isColumnHidden(3));
    QVERIFY(!grid->verticalHeader()->isVisible());
    QCOMPARE(grid->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    // rows as tall as a line of text, on the button face of the other boxes
    const int line = grid->fontMetrics().height();
    QVERIFY2(grid->rowHeight(0) >= line && grid->rowHeight(0) <= line + 8,
             qPrintable(QString("%1 for a line of %2").arg(grid->rowHeight(0)).arg(line)));
    QCOMPARE(grid->palette().color(QPalette::Base), grid->palette().color(QPalette::Button));
    // Tracks 0 to 3 of this album; the neighbour's single track would make it five.
    QCOMPARE(grid->rows(), 4); // no empty row for a new track
    QStringList shown;
    for (int r = 0; r < grid->rows(); ++r)
        shown << grid->cellText(r, 1) + "|" + grid->cellText(r, 2) + "|" + grid->cellText(r, 3);
    QCOMPARE(shown, QStringList({"0|Hidden track|", "1||4:35", "2||", "3||1.5"}));
    // The name column gets most of the width, more than the number and the time together.
    QVERIFY(grid->columnWidth(2) > grid->columnWidth(1) + grid->columnWidth(3));
    QVERIFY(button(w, "cmdOK")->isDefault());

    // Delete offers no way to remove a row
    QVERIFY(activate(w));
    grid->setCurrentIndex(grid->model()->index(1, 2));
    QTest::keyClick(grid, Qt::Key_Delete);
    QCOMPARE(grid->rows(), 4);
    // Four tracks of this album and one of the neighbour, so Delete removed nothing from the table
    // either.
    QCOMPARE(a.h.catalog.count("MusicTracks"), 5);
    // Enter presses OK
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(!w->isVisible());
    // 4:35 and "1.5", read as 1:05, make 5:40; the two tracks without a time add nothing.
    QCOMPARE(a.playingTime().toString(), QString(" 0:05:40"));
}

void TestTracks::albumWithoutRowsClosesAtOnce()
{
    Album a("Empty", {});
    a.h.addItem("Full", {{"Tracks", 1}});
    FrmTracks* w = a.open("Empty");
    QVERIFY(!w);
    QVERIFY(a.h.mediaList()->isVisible());
    // A deferred deletion waits for the event loop, which is not running in a test. Sending it by
    // hand lets a closed form really go away before the lookup.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!toolkit::Forms::loaded("frmTracks")); // unloaded: the next opening loads anew
    // With no rows there is no total to store, so the field stays null instead of becoming "
    // 0:00:00".
    QVERIFY(a.playingTime().isNull());
    QVERIFY(a.h.prompts.messages().isEmpty());
}

void TestTracks::unstorableTimesChangeNothing_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("message");
    // The three bad single times fit the field as entered but grow to six characters when
    // normalised: "100:05", "01:100" and "0-3:05". "3.5" before two of them is fine by itself and
    // shows that the rows ahead of a bad one are not rewritten either.
    QTest::newRow("minutes of three digits")
        << QStringList{"3.5", "100:5"} << "\"100:5\" of track 2";
    QTest::newRow("seconds of three digits")
        << QStringList{"3.5", "1.100"} << "\"1.100\" of track 2";
    QTest::newRow("negative minutes") << QStringList{"-3:05"} << "\"-3:05\" of track 1";
    // 99:59 is 5999 seconds. Sixty of them make 359940, just under the 360000 of 100 hours; the
    // 61st goes beyond. Each time fits its field, and only the total does not.
    QStringList hundredHours(61, "99:59");
    QTest::newRow("100 hours and more") << hundredHours << "100 hours or more";
}

void TestTracks::unstorableTimesChangeNothing()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, message);
    // Stored directly, past the grid's cell check, so that OK is the first to meet these times.
    Album a("Long", variants(stored));
    {
        auto rs = app::CatalogDb->openRecordset("Music");
        rs.setIndex("MusicID");
        rs.seek("=", a.id);
        rs.edit();
        // A total known beforehand: if OK wrote a new one or cleared the field before it failed,
        // the comparison below would show it.
        rs.setField("PlayingTime", " 0:01:00");
        rs.update();
    }
    FrmTracks* w = a.open("Long");
    button(w, "cmdOK")->click();
    QCOMPARE(a.h.prompts.messages().size(), 1);
    QVERIFY2(a.h.prompts.messages().front().contains(message),
             qPrintable(a.h.prompts.messages().front()));
    QCOMPARE(a.h.prompts.shown().front().style, int(toolkit::MsgExclamation));
    // the window stays for correction; nothing was rewritten
    QVERIFY(w->isVisible());
    QCOMPARE(a.times(), stored);
    QCOMPARE(a.playingTime().toString(), QString(" 0:01:00"));

    // corrected in the grid, OK stores everything
    toolkit::DataGrid* grid = w->dbgTracks();
    // Every row is replaced, so neither a bad time nor too large a sum is left when OK is pressed
    // again.
    for (int r = 0; r < grid->rows(); ++r)
        QVERIFY(grid->setCellText(r, 3, "1:00"));
    button(w, "cmdOK")->click();
    // Still the one message from the first attempt.
    QCOMPARE(a.h.prompts.messages().size(), 1);
    QVERIFY(!w->isVisible());
    QCOMPARE(a.times(), QStringList(stored.size(), "01:00"));
}

// Supplies main() with the QApplication the widgets need. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTracks)
#include "tst_tracks.moc"
