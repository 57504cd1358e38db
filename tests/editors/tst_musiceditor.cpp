/*
 * Checks that saving an album's track count in the music editor keeps its rows in MusicTracks in
 * step. Four tests drive the editor window through EditorHarness by typing into boxes and clicking
 * buttons, and the data-driven one calls items::SyncTrackRows directly on a bare TestCatalog.
 * Results are read back from the table through trackRows and compared with literal lists or with
 * numbered. Several tests also place a second album beside the first, so that a change spilling
 * over to its rows would show.
 */
#include "EditorHarness.h"

#include "items/TrackRows.h"
#include "toolkit/DataControl.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// An album's track rows as "number:name", in track order, read straight from the table.
QStringList trackRows(int album)
{
    // Seeking ">=" with only the album lands on its first row in the Primary index, and the walk
    // stops at the first row of another album. An album without rows gives an empty list, whether
    // the seek finds nothing or lands on a later album.
    QStringList out;
    auto rs = app::CatalogDb->openRecordset("MusicTracks");
    rs.setIndex("Primary");
    for (rs.seek(">=", album); !rs.noMatch() && !rs.eof(); rs.moveNext()) {
        if (rs.field("MusicID").toInt() != album)
            break;
        out << rs.field("TrackNumber").toString() + ":" + rs.field("TrackName").toString();
    }
    return out;
}

// Builds the rows expected for unnamed tracks: numbered(1, 3) gives "1:", "2:", "3:". When to is
// below from, as in numbered(1, 0), the list is empty, which stands for an album with no rows.
QStringList numbered(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString("%1:").arg(i);
    return out;
}

void addTrack(TestCatalog& c, int album, int number, const QString& name = {})
{
    // The name is put in the row only when given, so an unnamed track has no TrackName value at
    // all instead of an empty string.
    QVariantMap row{{"MusicID", album}, {"TrackNumber", number}};
    if (!name.isEmpty())
        row.insert("TrackName", name);
    c.insert("MusicTracks", row);
}

// Opens the album, types the track count and saves.
void saveTracks(EditorHarness& h, const QString& album, const QString& tracks)
{
    items::ItemEditor* editor = h.edit(album);
    // A failed QVERIFY returns from this helper only; the calling test carries on with its next
    // line.
    QVERIFY(editor);
    auto* box = editor->findChild<QLineEdit*>("txtTracks");
    box->clear();
    typeInto(box, tracks);
    button(editor, "cmdSave")->click();
}

} // namespace

class TestMusicEditor : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row, so no form carries over into
    // the next one.
    void cleanup() { destroyForms(); }
    void trackCountMakesTheRows();
    void unchangedCountKeepsNamesAndTimes();
    void gapInTrackNumbersIsRefused();
    void playingTimeIsOnlyShown();
    void syncOnAnEmptyTable_data();
    void syncOnAnEmptyTable();
};

void TestMusicEditor::trackCountMakesTheRows()
{
    EditorHarness h("Music", "CDs");
    h.addItem("Aardvark");
    items::ItemEditor* editor = h.add();
    typeInto(editor->findChild<QLineEdit*>("txtName"), "Kind of Blue");
    typeInto(editor->findChild<QLineEdit*>("txtTracks"), "12");
    button(editor, "cmdSave")->click();
    QVERIFY(h.prompts.messages().isEmpty());
    const int album = h.stored("Kind of Blue", "MusicID").toInt();
    QCOMPARE(trackRows(album), numbered(1, 12));
    // trackRows shows a null name and an empty one alike as "1:", so this query checks that the
    // new rows hold real nulls in both TrackName and Time.
    QVERIFY(h.catalog.scalar(QString("SELECT COUNT(*) FROM MusicTracks WHERE MusicID = %1 AND "
                                     "(TrackName IS NOT NULL OR Time IS NOT NULL)")
                                 .arg(album))
                .toInt()
            == 0);

    // another album with a higher id and tracks of its own, which nothing here may touch
    const int later = h.addItem("Zebra", {{"Tracks", 3}});
    // The higher id puts Zebra's rows after this album's in the index, where a walk that ran too
    // far would reach them.
    QVERIFY(later > album);
    for (int n = 1; n <= 3; ++n)
        addTrack(h.catalog, later, n, QString("z%1").arg(n));

    // Going from 12 to 10 must drop tracks 11 and 12, going back to 12 must add them again, and an
    // empty box must remove every row and store a null count.
    saveTracks(h, "Kind of Blue", "10");
    QCOMPARE(trackRows(album), numbered(1, 10));
    QCOMPARE(trackRows(later), QStringList({"1:z1", "2:z2", "3:z3"}));
    saveTracks(h, "Kind of Blue", "12");
    QCOMPARE(trackRows(album), numbered(1, 12));
    saveTracks(h, "Kind of Blue", "");
    QCOMPARE(trackRows(album), QStringList());
    QVERIFY(h.stored("Kind of Blue", "Tracks").isNull());
    QCOMPARE(trackRows(later), QStringList({"1:z1", "2:z2", "3:z3"}));
    QVERIFY(h.prompts.messages().isEmpty());
    QCOMPARE(h.listEntries(), QStringList({"Aardvark", "Kind of Blue"}));
}

void TestMusicEditor::unchangedCountKeepsNamesAndTimes()
{
    EditorHarness h("Music");
    const int album = h.addItem("Giant Steps", {{"Tracks", 3}});
    for (int n = 1; n <= 3; ++n)
        addTrack(h.catalog, album, n, QString("t%1").arg(n));
    items::ItemEditor* editor = h.edit("Giant Steps");
    // Only the year changes, so the save runs with the count still at 3. Deleting and recreating
    // the rows would lose t1 to t3.
    typeInto(editor->findChild<QLineEdit*>("txtReleaseYear"), "1960");
    button(editor, "cmdSave")->click();
    QCOMPARE(trackRows(album), QStringList({"1:t1", "2:t2", "3:t3"}));

    // lowering keeps the names of the tracks that stay
    saveTracks(h, "Giant Steps", "2");
    QCOMPARE(trackRows(album), QStringList({"1:t1", "2:t2"}));
}

void TestMusicEditor::gapInTrackNumbersIsRefused()
{
    EditorHarness h("Music");
    const int album = h.addItem("Gapped", {{"Tracks", 3}});
    for (int n : {1, 2, 5}) // track 3 was renumbered to 5 in the track list
        addTrack(h.catalog, album, n);

    // Three rows exist and five are wanted, so new numbers start at 4, after the row count and not
    // after the highest number. Track 4 is added, then 5 collides with the renumbered row; the gap
    // at 3 is not filled.
    saveTracks(h, "Gapped", "5");
    items::ItemEditor* editor = h.editor();
    QVERIFY(editor); // the window stays open
    QCOMPARE(h.prompts.messages().size(), 1);
    QCOMPARE(h.prompts.shown().front().style, int(toolkit::MsgExclamation));
    QCOMPARE(h.prompts.messages().front(), QString("There is already a track 5 on \"Gapped\"."));
    // the album is stored and listed; the row added before the failure stays
    QCOMPARE(h.stored("Gapped", "Tracks").toInt(), 5);
    QCOMPARE(trackRows(album), QStringList({"1:", "2:", "4:", "5:"}));
    QCOMPARE(h.listEntries(), QStringList({"Gapped"}));

    // the row is no longer being edited: a second Save is refused the same way; Cancel leaves
    button(editor, "cmdSave")->click();
    QCOMPARE(h.prompts.messages().size(), 2);
    QVERIFY(h.editor());
    button(editor, "cmdCancel")->click();
    QVERIFY(!h.editor());
    QVERIFY(h.mediaList()->isVisible());
    QCOMPARE(h.listEntries(), QStringList({"Gapped"}));
}

void TestMusicEditor::playingTimeIsOnlyShown()
{
    EditorHarness h("Music");
    // The tracks added below carry no times, so a time recomputed from them could not give this
    // value. The leading space is part of the stored text and must come through unchanged.
    const int album = h.addItem("Timed", {{"Tracks", 2}, {"PlayingTime", " 0:06:35"}});
    addTrack(h.catalog, album, 1);
    addTrack(h.catalog, album, 2);
    h.addItem("Untimed");

    items::ItemEditor* editor = h.edit("Timed");
    auto* caption = editor->findChild<QLabel*>("lblArray_10");
    auto* value = editor->findChild<QLabel*>("lblArray_11");
    QVERIFY(caption && value);
    QCOMPARE(caption->text(), QString("Playing Time:"));
    QCOMPARE(value->text(), QString(" 0:06:35"));
    auto* tracks = editor->findChild<QLineEdit*>("txtTracks");
    tracks->clear();
    typeInto(tracks, "3");
    button(editor, "cmdSave")->click();
    // a new track count does not recompute the album's time
    QCOMPARE(h.stored("Timed", "PlayingTime").toString(), QString(" 0:06:35"));

    editor = h.edit("Untimed");
    // The label found during the first edit is read again here, so the test relies on the editor's
    // widgets outliving a save. The previous album's time must not linger in it.
    QCOMPARE(value->text(), QString());
    button(editor, "cmdCancel")->click();
    editor = h.add();
    QCOMPARE(value->text(), QString());
}

void TestMusicEditor::syncOnAnEmptyTable_data()
{
    QTest::addColumn<int>("present");
    QTest::addColumn<int>("wanted");
    QTest::newRow("none to none") << 0 << 0;
    QTest::newRow("none to one") << 0 << 1;
    // Reaching 150 takes the numbers past one and two digits, so rows sorted as text, with 10
    // before 2, would fail the comparison.
    QTest::newRow("up to many") << 1 << 150;
    QTest::newRow("down to one") << 7 << 1;
}

void TestMusicEditor::syncOnAnEmptyTable()
{
    QFETCH(int, present);
    QFETCH(int, wanted);
    TestCatalog c;
    // the album of interest has the highest id, so the index walk runs to the table's end
    const int neighbour = 1;
    addTrack(c, neighbour, 1, "n1");
    const int album = 2;
    for (int n = 1; n <= present; ++n)
        addTrack(c, album, n);
    // The rows were added through c but are synced and read through app::CatalogDb, so both must
    // refer to the same catalog.
    items::SyncTrackRows(*app::CatalogDb, album, wanted);
    QCOMPARE(trackRows(album), numbered(1, wanted));
    QCOMPARE(trackRows(neighbour), QStringList({"1:n1"}));
}

QTEST_MAIN(TestMusicEditor)
#include "tst_musiceditor.moc"
