// The book, music, movie and tracks selection dialogs: their lists, their key filters, their
// window rules and the selection formulas they set on the active report.
#include "DialogControls.h"
#include "ScriptedPrompts.h"
#include "SelectionFixture.h"

#include "reports/FrmReportSelection.h"
#include "reports/FrmTracksReport.h"
#include "reports/engine/ReportControl.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace dialogcontrols;
using reports::engine::ReportControl;

namespace {

// The tracks dialog is a class of its own; the book, music and movie dialogs are one class fed
// with a definition looked up by form name. An unknown name gives a null definition, and qFatal
// then ends the program before the pointer is used.
std::unique_ptr<reports::SelectionDialog> makeDialog(const QString& name)
{
    if (name == "frmTracksReport")
        return std::make_unique<reports::FrmTracksReport>();
    const auto* def = reports::findSelectionDialogDef(name);
    if (!def)
        qFatal("no selection dialog %s", qPrintable(name));
    return std::make_unique<reports::FrmReportSelection>(*def);
}

// The texts come in the order findChildren gives, and the window test compares them as a list, so
// a label added or moved in a dialog changes the outcome.
QStringList labelTexts(QWidget* dialog)
{
    QStringList out;
    for (auto* l : dialog->findChildren<QLabel*>())
        out << l->text();
    return out;
}

} // namespace

// The dialogs write their formula to app::ActiveReport and read their lists from the catalogue, so
// a test that presses OK first makes a TestCatalog and points ActiveReport at a control of its
// own. Dialogs are opened with show() and not exec(), so the call returns and the test can send
// keys and clicks itself.
class TestSelectionDialogs : public QObject {
    Q_OBJECT

private slots:
    void formula_data();
    void formula();
    void listsHoldTheDialogsKindOnly_data();
    void listsHoldTheDialogsKindOnly();
    void emptyLookupTablesLeaveEmptyLists();
    void yearBoxesTakeDigitsOnlyWithBeep();
    void enterInAYearBoxDoesNotPressOk();
    void pastedYearThatIsNotDigitsCountsAsEmpty_data();
    void pastedYearThatIsNotDigitsCountsAsEmpty();
    void windowHasOnlyItsOkButton_data();
    void windowHasOnlyItsOkButton();
};

void TestSelectionDialogs::formula_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("media");
    QTest::addColumn<QStringList>("choices"); // combo name, entry text, ...
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("like");
    QTest::addColumn<QString>("expected"); // <Name>: that row's id

    const QStringList none;
    QTest::newRow("book, nothing chosen: the media type condition")
        << "frmBookReport" << "Hardcovers" << none << "" << "" << ""
        << "{Book.MediaID} = 3";
    // Conditions are joined with And in a fixed order, here media type 3, category 7, then the two
    // years. Both ends of the range are inclusive, and the years are written as bare numbers.
    QTest::newRow("book example: category and a range of years")
        << "frmBookReport" << "Hardcovers" << QStringList{"cmbCategory", "Fiction"} << "1980"
        << "1989" << ""
        << "{Book.MediaID} = 3 And {Book.CategoryID} = 7 And {Book.CopyrightDate} >= 1980 "
           "And {Book.CopyrightDate} <= 1989";
    // The entries are chosen publisher first and category last, yet the formula lists category,
    // author, publisher. The order comes from the dialog, not from the order of the choices.
    QTest::newRow("book, everything: category, author, publisher, then the years")
        << "frmBookReport" << "Paperbacks"
        << QStringList{"cmbPublisher", "Faber", "cmbAuthor", "Austen", "cmbCategory", "History"}
        << "1800" << "1900" << ""
        << "{Book.MediaID} = <Paperbacks> And {Book.CategoryID} = <History> And "
           "{Book.AuthorID} = <Austen> And {Book.PublisherID} = <Faber> And "
           "{Book.CopyrightDate} >= 1800 And {Book.CopyrightDate} <= 1900";
    // The two years are neither swapped nor refused: >= 1990 And <= 1980 goes to the report, a
    // range that no single year can meet.
    QTest::newRow("book, first year later than the last is taken as it is")
        << "frmBookReport" << "Hardcovers" << none << "1990" << "1980" << ""
        << "{Book.MediaID} = 3 And {Book.CopyrightDate} >= 1990 And "
           "{Book.CopyrightDate} <= 1980";
    QTest::newRow("music, nothing chosen: the media type condition")
        << "frmMusicReport" << "Compact Discs" << none << "" << "" << ""
        << "{Music.MediaID} = <Compact Discs>";
    QTest::newRow("music, everything")
        << "frmMusicReport" << "Records"
        << QStringList{"cmbCategory", "Rock", "cmbRecordCompany", "Motown", "cmbGroup",
                       "The Beatles"}
        << "1960" << "1970" << ""
        << "{Music.MediaID} = <Records> And {Music.CategoryID} = <Rock> And "
           "{Music.GroupID} = <The Beatles> And {Music.ReleaseID} = <Motown> And "
           "{Music.ReleaseDate} >= 1960 And {Music.ReleaseDate} <= 1970";
    // The years are carried over as text. Turned into numbers, 0042 would come out as 42 and this
    // row would fail. Six digits are possible in the last year because that box has no length
    // limit.
    QTest::newRow("music, years as typed, leading zeros and all")
        << "frmMusicReport" << "Records" << none << "0042" << "123456" << ""
        << "{Music.MediaID} = <Records> And {Music.ReleaseDate} >= 0042 And "
           "{Music.ReleaseDate} <= 123456";
    // The movie and tracks dialogs add no media type condition, so with nothing chosen the formula
    // is empty. The empty string has to be set all the same, as the test starts from a left-over
    // formula.
    QTest::newRow("movie, nothing chosen: empty")
        << "frmMovieReport" << "Videos" << none << "" << "" << "" << "";
    QTest::newRow("movie example: category and a range of years")
        << "frmMovieReport" << "Videos" << QStringList{"cmbCategory", "Drama"} << "1980"
        << "1989" << ""
        << "{Movie.CategoryID} = <Drama> And {Movie.CopyrightDate} >= 1980 And "
           "{Movie.CopyrightDate} <= 1989";
    // The joining And depends on whether a condition came before, not on the position: a last year
    // on its own starts the formula.
    QTest::newRow("movie, only a last year: no leading And")
        << "frmMovieReport" << "Videos" << none << "" << "1999" << ""
        << "{Movie.CopyrightDate} <= 1999";
    QTest::newRow("movie, only a release company")
        << "frmMovieReport" << "Videos" << QStringList{"cmbReleaseCompany", "Criterion"} << ""
        << "" << "" << "{Movie.ReleaseID} = <Criterion>";
    QTest::newRow("movie, director before release company")
        << "frmMovieReport" << "Videos"
        << QStringList{"cmbReleaseCompany", "Warner", "cmbDirector", "Kubrick"} << "1950" << ""
        << ""
        << "{Movie.DirectorID} = <Kubrick> And {Movie.ReleaseID} = <Warner> And "
           "{Movie.CopyrightDate} >= 1950";
    QTest::newRow("tracks, nothing chosen: empty")
        << "frmTracksReport" << "Compact Discs" << none << "" << "" << "" << "";
    // The dialog upper-cases the search text and the formula upper-cases the track name, so love
    // becomes 'LOVE' and matches in any case.
    QTest::newRow("tracks example: artist and search text")
        << "frmTracksReport" << "Compact Discs" << QStringList{"cmbGroup", "ABBA"} << "" << ""
        << "love" << "{Music.GroupID} = <ABBA> And 'LOVE' In UpperCase({MusicTracks.TrackName})";
    QTest::newRow("tracks, search text alone")
        << "frmTracksReport" << "Compact Discs" << none << "" << "" << "love"
        << "'LOVE' In UpperCase({MusicTracks.TrackName})";
    QTest::newRow("tracks, artist alone")
        << "frmTracksReport" << "Records" << QStringList{"cmbGroup", "Miles Davis"} << "" << ""
        << "" << "{Music.GroupID} = <Miles Davis>";
    // A single quote would end the string literal in the formula, so it is doubled: it's becomes
    // IT'S and is written 'IT''S'.
    QTest::newRow("tracks, a quote in the search text is written twice")
        << "frmTracksReport" << "Compact Discs" << none << "" << "" << "it's"
        << "'IT''S' In UpperCase({MusicTracks.TrackName})";
    QTest::newRow("tracks, blanks are a search text")
        << "frmTracksReport" << "Compact Discs" << none << "" << "" << "  "
        << "'  ' In UpperCase({MusicTracks.TrackName})";
    QTest::newRow("tracks, letters beyond A-Z are upper-cased too")
        << "frmTracksReport" << "Compact Discs" << none << "" << "" << "émile's"
        << "'ÉMILE''S' In UpperCase({MusicTracks.TrackName})";
}

void TestSelectionDialogs::formula()
{
    QFETCH(QString, dialog);
    QFETCH(QString, media);
    QFETCH(QStringList, choices);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, like);
    QFETCH(QString, expected);

    TestCatalog cat;
    SelectionFixture fx(cat);
    // Some expected formulas above have 3 and 7 written out instead of a name in brackets. If the
    // fixture handed out other ids, these lines would say so before a formula mismatch does.
    QCOMPARE(fx.id("Hardcovers"), 3); // the example numbers of the formula tables
    QCOMPARE(fx.id("Fiction"), 7);
    ScriptedPrompts prompts;
    ReportControl rpt;
    // Left in the control so that a dialog which sets nothing for an empty formula is caught: the
    // movie and tracks rows with no choice would find this text.
    rpt.setSelectionFormula("{Book.Name} = 'left over'");
    app::ActiveReport = &rpt;
    app::CurrentMediaId = fx.id(media);

    auto dlg = makeDialog(dialog);
    dlg->show();
    for (int i = 0; i + 1 < choices.size(); i += 2)
        choose(dlg.get(), choices[i], choices[i + 1]);
    if (dialog == "frmTracksReport") {
        type(dlg.get(), "txtLike", like);
    } else {
        type(dlg.get(), "txtFrom", from);
        type(dlg.get(), "txtTo", to);
    }
    QTest::mouseClick(child<QPushButton>(dlg.get(), "cmdOK"), Qt::LeftButton);

    const QString want = fx.expand(expected);
    QCOMPARE(rpt.selectionFormula(), want);
    QCOMPARE(dlg->formula(), want);
    QVERIFY(!dlg->isVisible());
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    QCOMPARE(prompts.beeps(), 0);
}

void TestSelectionDialogs::listsHoldTheDialogsKindOnly_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("combos");
    // This column runs parallel to combos: the list at index i holds the expected texts of the
    // combo box at index i, in display order.
    QTest::addColumn<QList<QStringList>>("entries");

    QTest::newRow("book") << "frmBookReport"
                          << QStringList{"cmbCategory", "cmbPublisher", "cmbAuthor"}
                          << QList<QStringList>{{"Fiction", "History", "Science"},
                                                {"Faber", "Penguin"},
                                                {"Austen", "Tolkien"}};
    QTest::newRow("music") << "frmMusicReport"
                           << QStringList{"cmbCategory", "cmbRecordCompany", "cmbGroup"}
                           << QList<QStringList>{{"Jazz", "Rock"},
                                                 {"Blue Note", "Motown"},
                                                 {"ABBA", "Miles Davis", "The Beatles"}};
    QTest::newRow("movie, in index order")
        << "frmMovieReport" << QStringList{"cmbCategory", "cmbReleaseCompany", "cmbDirector"}
        << QList<QStringList>{{"Comedy", "Drama", "History"},
                              {"Criterion", "Warner"},
                              {"Hitchcock", "Kubrick"}};
    QTest::newRow("tracks, in index order")
        << "frmTracksReport" << QStringList{"cmbGroup"}
        << QList<QStringList>{{"ABBA", "Miles Davis", "The Beatles"}};
}

void TestSelectionDialogs::listsHoldTheDialogsKindOnly()
{
    QFETCH(QString, dialog);
    QFETCH(QStringList, combos);
    QFETCH(QList<QStringList>, entries);

    TestCatalog cat;
    SelectionFixture fx(cat);
    auto dlg = makeDialog(dialog);
    for (int i = 0; i < combos.size(); ++i) {
        QCOMPARE(comboTexts(dlg.get(), combos[i]), entries[i]);
        auto* combo = child<toolkit::ComboBox>(dlg.get(), combos[i]);
        // No entry is preselected, which is why pressing OK at once adds no condition for a list.
        QCOMPARE(combo->listIndex(), -1);
        QVERIFY(!combo->isEditable());
        // each entry carries its row's id
        for (int e = 0; e < combo->listCount(); ++e) {
            const QString name = combo->entryText(e);
            // Book and movie categories both have a History. fx.id("History") gives the book row
            // and the movie one is filed as "Movie History", so the movie dialog needs the special
            // case; without it the right id would look wrong.
            const int want = combos[i] == "cmbCategory" && name == "History"
                                     && dialog == "frmMovieReport"
                                 ? fx.id("Movie History")
                                 : fx.id(name);
            QCOMPARE(combo->entryData(e), want);
        }
    }
}

void TestSelectionDialogs::emptyLookupTablesLeaveEmptyLists()
{
    TestCatalog cat;
    ReportControl rpt;
    app::ActiveReport = &rpt;
    app::CurrentMediaId = cat.addMediaType("Paperbacks", app::BookTypeId);
    // lookup rows of the other kinds only
    cat.insert("Category", {{"Category", "Rock"}, {"TypeID", app::MusicTypeId}});
    cat.insert("Publisher", {{"PublisherName", "Quincy Jones"}, {"TypeID", app::MusicTypeId}});
    auto dlg = makeDialog("frmBookReport");
    for (const char* combo : {"cmbCategory", "cmbPublisher", "cmbAuthor"})
        QVERIFY2(comboTexts(dlg.get(), combo).isEmpty(), combo);
    dlg->show();
    QTest::mouseClick(child<QPushButton>(dlg.get(), "cmdOK"), Qt::LeftButton);
    QCOMPARE(rpt.selectionFormula(), QString("{Book.MediaID} = %1").arg(app::CurrentMediaId));
    QVERIFY(!dlg->isVisible());
}

void TestSelectionDialogs::yearBoxesTakeDigitsOnlyWithBeep()
{
    TestCatalog cat;
    ScriptedPrompts prompts;
    for (const char* name : {"frmBookReport", "frmMusicReport", "frmMovieReport"}) {
        auto dlg = makeDialog(name);
        dlg->show();
        // Starts the beep count at zero for each dialog, since the counts below are exact.
        prompts.clear();
        // Key by key: 1 and 9 go in, a and - beep, 8 goes in, the blank beeps, 7 goes in and x
        // beeps. That makes 1987 and four beeps. The 6 and 5 are digits, so they pass the filter
        // without a beep, but the box is full.
        type(dlg.get(), "txtFrom", "19a-8 7x65");
        QCOMPARE(child<QLineEdit>(dlg.get(), "txtFrom")->text(), QString("1987")); // 4 at most
        QCOMPARE(prompts.beeps(), 4);
        type(dlg.get(), "txtTo", "2o0001");
        QCOMPARE(child<QLineEdit>(dlg.get(), "txtTo")->text(), QString("20001")); // no limit
        QCOMPARE(prompts.beeps(), 5);
        // the clipboard keys work as in any text box, without a beep
        auto* to = child<QLineEdit>(dlg.get(), "txtTo");
        to->selectAll();
        // Cut empties the box and paste brings 20001 back. The count stays at 5, so the filter
        // lets these keys through although they are not digits.
        ctrlKey(to, Qt::Key_X);
        QCOMPARE(to->text(), QString(""));
        ctrlKey(to, Qt::Key_V);
        QCOMPARE(to->text(), QString("20001"));
        QCOMPARE(prompts.beeps(), 5);
        // Backspace is not a digit either and has to pass silently.
        QTest::keyClick(to, Qt::Key_Backspace);
        QCOMPARE(to->text(), QString("2000"));
        QCOMPARE(prompts.beeps(), 5);
    }
}

void TestSelectionDialogs::enterInAYearBoxDoesNotPressOk()
{
    TestCatalog cat;
    ScriptedPrompts prompts;
    ReportControl rpt;
    rpt.setSelectionFormula("unchanged");
    app::ActiveReport = &rpt;
    for (const char* box : {"txtFrom", "txtTo"}) {
        auto dlg = makeDialog("frmMovieReport");
        dlg->show();
        prompts.clear();
        type(dlg.get(), box, "1999");
        // Both Enter keys are refused like a letter, with one beep each, so the count is 2; the
        // four digits typed before add none.
        QTest::keyClick(child<QLineEdit>(dlg.get(), box), Qt::Key_Return);
        QTest::keyClick(child<QLineEdit>(dlg.get(), box), Qt::Key_Enter);
        QCOMPARE(prompts.beeps(), 2);
        QVERIFY(dlg->isVisible());
        QCOMPARE(rpt.selectionFormula(), QString("unchanged"));
    }
}

void TestSelectionDialogs::pastedYearThatIsNotDigitsCountsAsEmpty_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("expected");
    // A year with any other character in it is dropped as a whole: 19x0 does not become 190, and
    // the condition for the last year stands alone.
    QTest::newRow("first year pasted with a letter")
        << "19x0" << "1989" << "{Movie.CopyrightDate} <= 1989";
    QTest::newRow("last year pasted with a blank")
        << "1980" << "19 89" << "{Movie.CopyrightDate} >= 1980";
    // Signs are refused as well, although -1980 and +1989 would both parse as integers. With both
    // years dropped the movie formula is empty.
    QTest::newRow("both pasted with signs") << "-1980" << "+1989" << "";
    QTest::newRow("digits pasted are used") << "1980" << "1989"
        << "{Movie.CopyrightDate} >= 1980 And {Movie.CopyrightDate} <= 1989";
}

void TestSelectionDialogs::pastedYearThatIsNotDigitsCountsAsEmpty()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, expected);
    TestCatalog cat;
    ReportControl rpt;
    app::ActiveReport = &rpt;
    auto dlg = makeDialog("frmMovieReport");
    dlg->show();
    // what a paste from the context menu does: the text goes in past the key filter
    child<QLineEdit>(dlg.get(), "txtFrom")->insert(from);
    // No key event reaches the filter this way, so the text has to be checked again when OK builds
    // the formula.
    child<QLineEdit>(dlg.get(), "txtTo")->insert(to);
    QTest::mouseClick(child<QPushButton>(dlg.get(), "cmdOK"), Qt::LeftButton);
    QCOMPARE(rpt.selectionFormula(), expected);
}

void TestSelectionDialogs::windowHasOnlyItsOkButton_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("okFormula"); // nothing chosen, media type 0
    QTest::newRow("book") << "frmBookReport" << "Book Report Selection"
                          << QStringList{"Copyright Year:", "To:", "Category:", "Publisher:",
                                         "Author:"}
                          << "{Book.MediaID} = 0";
    QTest::newRow("music") << "frmMusicReport" << "Music Report Selection"
                           << QStringList{"Release Year:", "To:", "Category:",
                                          "Record Company:", "Artist:"}
                           << "{Music.MediaID} = 0";
    QTest::newRow("movie") << "frmMovieReport" << "Move Report Selection"
                           << QStringList{"Copyright Year:", "To:", "Category:",
                                          "Release Company:", "Director:"}
                           << "";
    QTest::newRow("tracks") << "frmTracksReport" << "Tracks Report Selection"
                            << QStringList{"Artist:", "SearchFor:"} << "";
}

void TestSelectionDialogs::windowHasOnlyItsOkButton()
{
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    QFETCH(QStringList, labels);
    QFETCH(QString, okFormula);
    TestCatalog cat;
    ScriptedPrompts prompts;
    ReportControl rpt;
    rpt.setSelectionFormula("unchanged");
    // The test leaves app::CurrentMediaId alone, and the book and music formulas expect it to be
    // 0.
    app::ActiveReport = &rpt;
    auto dlg = makeDialog(dialog);
    QCOMPARE(dlg->objectName(), dialog);
    QCOMPARE(dlg->windowTitle(), caption);
    QCOMPARE(labelTexts(dlg.get()), labels);
    QVERIFY(dlg->isModal());
    // The title bar asks for no close button, and the steps below try the other ways of closing,
    // so OK is left as the way out that sets a formula.
    QVERIFY(!(dlg->windowFlags() & Qt::WindowCloseButtonHint));
    const auto buttons = dlg->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.front()->objectName(), QString("cmdOK"));
    QCOMPARE(buttons.front()->text(), QString("OK"));
    // A default button would be pressed by Enter from another control in the dialog; the later
    // steps try exactly that.
    QVERIFY(!buttons.front()->isDefault());

    dlg->show();
    // A plain QDialog is rejected by Escape and hides; this one has to stay.
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    QVERIFY(dlg->isVisible());
    // close() returns false when the widget refuses the close event, so the dialog also holds out
    // against a close from outside.
    QVERIFY(!dlg->close());
    QVERIFY(dlg->isVisible());
    // Enter where no control takes it presses nothing either
    QWidget* focus = dialog == "frmTracksReport" ? child<QWidget>(dlg.get(), "txtLike")
                                                 : child<QWidget>(dlg.get(), "cmbCategory");
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Return);
    QVERIFY(dlg->isVisible());
    QCOMPARE(rpt.selectionFormula(), QString("unchanged"));
    // on OK itself Enter presses it
    buttons.front()->setFocus();
    QTest::keyClick(buttons.front(), Qt::Key_Return);
    QVERIFY(!dlg->isVisible());
    QCOMPARE(rpt.selectionFormula(), okFormula);
}

// Combo boxes, line edits and the clipboard need the QApplication that this macro's main() makes
// before it runs the tests.
QTEST_MAIN(TestSelectionDialogs)
#include "tst_selectiondialogs.moc"
