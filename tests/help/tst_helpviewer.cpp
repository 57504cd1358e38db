/*
 * Exercises the help viewer at two levels: HelpFile's parser and file lookup are called directly,
 * while HelpWindow is driven through its real widgets, found by their object names. SmallFile is
 * the shared input of three topics linked to each other; the tests that need it write it into a
 * temporary folder of their own, so none relies on what another left behind. The shipped media.hlp
 * is read by one test alone, from the folder KESTROVA_DATA_DIR names, so that variable has to be
 * set for the run.
 */
#include "help/HelpFile.h"
#include "help/HelpWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

using help::HelpBlock;
using help::HelpFile;
using help::HelpWindow;

namespace {

QString writeFile(const QString& dir, const QString& name, const QByteArray& text)
{
    // The returned path is built the same way as the paths the lookup test compares against,
    // folder and name joined by QDir.
    const QString path = QDir(dir).filePath(name);
    QFile f(path);
    // A short write counts as a failure too. qFatal ends the whole run, because QVERIFY needs a
    // function that returns void and this one returns the path.
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Holds both link forms: {main} names only a target, {lists|the lists} brings its own words. The
// "#" line stands before the first topic and is accepted there, while other text in that place is
// refused.
const QByteArray SmallFile = "# a small help file\n"
                             "@topic contents Contents\n"
                             "Read about {main} or {lists|the lists}.\n"
                             "\n"
                             "@topic main Main window\n"
                             "The main window. Back to {contents}.\n"
                             "@topic lists Lookup lists\n"
                             "Lists of names, see {main|the main window}.\n";

// Clicks the link whose visible text is `text`, as the user does with the mouse.
bool clickLink(QTextBrowser* browser, const QString& text)
{
    // find ignores case and stops at the first match from the top, so the text passed in must not
    // occur earlier on the page.
    const QTextCursor found = browser->document()->find(text);
    if (found.isNull())
        return false;
    QTextCursor middle(browser->document());
    // The middle of the match keeps the click away from its edges, where it could land on the
    // plain text beside the link. A match from 26 to 35 gives position 30.
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    // cursorRect answers in viewport coordinates, so the click must go to the viewport and not to
    // the browser around it.
    const QPoint at = browser->cursorRect(middle).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
    // True says that the text was found and clicked, not that a link was followed; callers check
    // the topic afterwards.
    return true;
}

QString shownText(HelpWindow& w)
{
    return w.findChild<QTextBrowser*>("txtTopic")->toPlainText();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls a slot ending in _data
// first to supply the rows for the slot of the same name.
class TestHelpViewer : public QObject {
    Q_OBJECT
private slots:
    void parsesBlocksLinksAndEscapes();
    void refusesBrokenFiles_data();
    void refusesBrokenFiles();
    void shippedHelpFileCoversEveryWindow();
    void locateLooksInTheFoldersInOrder();
    void opensContentsAndFollowsLinks();
    void backAndForwardRetraceTheWay();
    void saysSoWhenTheFileIsMissing();
    void saysSoWhenTheFileIsBroken();
};

// One text covers the joining rules: a line break inside a paragraph or an item becomes a single
// space and the indent is dropped, while a blank line or a new marker starts the next block.
void TestHelpViewer::parsesBlocksLinksAndEscapes()
{
    QString error;
    const auto file = HelpFile::parse("@topic contents Contents\n"
                                      "First line\n"
                                      "  continues here.\n"
                                      "\n"
                                      "## A heading\n"
                                      "* one item\n"
                                      "  still the item {other}\n"
                                      "* second {other|words} and {{braces}}\n"
                                      "\n"
                                      "After the list.\n"
                                      "@topic other Other topic\n",
                                      &error);
    // Stops here with the parser's own message, since the checks below go through file.
    QVERIFY2(file, qPrintable(error));
    QCOMPARE(file->topics().size(), size_t(2));
    const auto& blocks = file->topic("contents")->blocks;
    // Paragraph, heading, two items, closing paragraph. The second item follows the first without
    // a blank line, so "*" alone is enough to begin a block.
    QCOMPARE(blocks.size(), size_t(5));
    QCOMPARE(blocks[0].kind, HelpBlock::Paragraph);
    QCOMPARE(blocks[0].spans.front().text, QString("First line continues here."));
    QCOMPARE(blocks[1].kind, HelpBlock::Heading);
    QCOMPARE(blocks[2].kind, HelpBlock::Item);
    QCOMPARE(blocks[2].spans.size(), size_t(2));
    // The space before the link stays with the text, otherwise the words would run together when
    // the spans are shown one after another.
    QCOMPARE(blocks[2].spans[0].text, QString("one item still the item "));
    QCOMPARE(blocks[2].spans[1].link, QString("other"));
    QVERIFY(blocks[2].spans[1].text.isEmpty()); // shows the target's title
    QCOMPARE(blocks[3].spans[1].link, QString("other"));
    QCOMPARE(blocks[3].spans[1].text, QString("words"));
    // Doubled braces become single literal ones and do not split the span, so this is still the
    // third span of the item.
    QCOMPARE(blocks[3].spans[2].text, QString(" and {braces}"));
    QCOMPARE(blocks[4].kind, HelpBlock::Paragraph);
    // This topic has a title and no body, which the parser accepts.
    QCOMPARE(file->topic("other")->title, QString("Other topic"));
}

// Each row gives a broken text and the beginning of the message expected for it. Lines are counted
// from 1.
void TestHelpViewer::refusesBrokenFiles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::addRow("text before any topic") << "Stray words\n@topic contents C\n"
                                           << "line 1: text stands before";
    QTest::addRow("topic without title") << "@topic contents\n" << "line 1: a topic line";
    QTest::addRow("same id twice") << "@topic contents C\n@topic a A\n@topic a B\n"
                                   << "line 3: the topic \"a\" is there twice";
    QTest::addRow("link to a missing topic") << "@topic contents C\n\nSee\n{nowhere}.\n"
                                             << "line 3: a link leads to the topic \"nowhere\"";
    // The topic "other" exists, so the missing brace is the only thing to complain about.
    QTest::addRow("link never closed") << "@topic contents C\nSee {other\n@topic other O\n"
                                       << "line 2: a link \"{\" is not closed";
    QTest::addRow("empty link") << "@topic contents C\nSee {|words}\n"
                                << "line 2: a link names no topic";
    // This rule concerns the file as a whole, so the message carries no line number.
    QTest::addRow("no contents topic") << "@topic start Start\nHello.\n"
                                       << "the file has no topic \"contents\"";
}

void TestHelpViewer::refusesBrokenFiles()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    QString got;
    QVERIFY(!HelpFile::parse(text, &got));
    // Only the beginning is compared, so the rest of a message may be reworded without touching
    // the rows.
    QVERIFY2(got.startsWith(error), qPrintable(got));
}

void TestHelpViewer::shippedHelpFileCoversEveryWindow()
{
    const QString path = QDir(qEnvironmentVariable("KESTROVA_DATA_DIR")).filePath("media.hlp");
    QString error;
    const auto file = HelpFile::load(path, &error);
    QVERIFY2(file, qPrintable(error));

    // Topic ids must equal these window names. The list is kept by hand: a new window is checked
    // only once its name is added here.
    const QStringList windows = {
        "FrmMain", "FrmAbout", "frmAddMedia", "frmMediaList", "frmBook", "frmMusic",
        "frmMovie", "frmTracks", "frmAuthor", "frmPublisher", "frmBookCategory", "frmGroup",
        "frmProducer", "frmRecordCompany", "frmMusicCategory", "frmDirector", "frmFormat",
        "frmReleaseCompany", "frmMovieCategory", "frmRpt", "frmBookReport", "frmMusicReport",
        "frmMovieReport", "frmTracksReport", "frmFind"};
    for (const auto& w : windows) {
        const auto* topic = file->topic(w);
        QVERIFY2(topic, qPrintable("no topic for the window " + w));
        QVERIFY2(!topic->blocks.empty(), qPrintable("the topic " + w + " is empty"));
    }

    // every topic can be reached from the contents by following links
    QStringList queue{HelpFile::ContentsId};
    // A topic is marked when it is queued, not when it is visited, so one with many links to it
    // enters the queue once and the walk ends although topics link back to each other.
    QSet<QString> reached{HelpFile::ContentsId};
    while (!queue.isEmpty()) {
        // takeFirst runs once, when the loop over the blocks is set up; links appended to the
        // queue inside the loop do not disturb it.
        for (const auto& block : file->topic(queue.takeFirst())->blocks)
            for (const auto& span : block.spans)
                if (!span.link.isEmpty() && !reached.contains(span.link)) {
                    reached.insert(span.link);
                    queue << span.link;
                }
    }
    for (const auto& topic : file->topics())
        QVERIFY2(reached.contains(topic.id), qPrintable(topic.id + " cannot be reached"));

    // a newcomer's way in is the first link of the contents
    QString firstLink;
    for (const auto& block : file->topic(HelpFile::ContentsId)->blocks)
        for (const auto& span : block.spans)
            if (firstLink.isEmpty() && !span.link.isEmpty())
                firstLink = span.link;
    QCOMPARE(firstLink, QString("getting-started"));
    QCOMPARE(file->topic(firstLink)->title, QString("Getting started"));
}

void TestHelpViewer::locateLooksInTheFoldersInOrder()
{
    QTemporaryDir first, second, empty;
    writeFile(second.path(), "media.hlp", SmallFile);
    // The first folder lacks the file, so the search must go on to the second.
    QCOMPARE(HelpFile::locate("media.hlp", {empty.path(), second.path()}),
             QDir(second.path()).filePath("media.hlp"));
    writeFile(first.path(), "media.hlp", SmallFile);
    // Now both folders hold the file and the earlier one wins.
    QCOMPARE(HelpFile::locate("media.hlp", {first.path(), second.path()}),
             QDir(first.path()).filePath("media.hlp"));
    QVERIFY(HelpFile::locate("media.hlp", {empty.path()}).isEmpty());
    // a folder of that name is no help file
    QDir(empty.path()).mkdir("media.hlp");
    QVERIFY(HelpFile::locate("media.hlp", {empty.path()}).isEmpty());
    // a name with a folder is taken as given
    const QString full = QDir(second.path()).filePath("media.hlp");
    // The listed folder has a media.hlp as well, so getting the full path back shows that the list
    // was not used.
    QCOMPARE(HelpFile::locate(full, {first.path()}), full);

    // the working directory comes first among the viewer's own folders
    QCOMPARE(HelpFile::searchDirs().value(0), QDir::currentPath());
    QVERIFY(HelpFile::searchDirs().value(1).endsWith("/kestrova"));
}

void TestHelpViewer::opensContentsAndFollowsLinks()
{
    QTemporaryDir dir;
    HelpWindow w;
    QVERIFY(w.openFile(writeFile(dir.path(), "media.hlp", SmallFile)));
    w.show();
    // The click positions are taken from the laid out page, so the window has to be on screen
    // before the first click.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QString("Kestrova Help - Contents"));
    QCOMPARE(w.currentTopic(), QString("contents"));
    // A link without words shows its target's title, "Main window"; the other shows its own words.
    QVERIFY(shownText(w).contains("Read about Main window or the lists."));

    auto* browser = w.findChild<QTextBrowser*>("txtTopic");
    QVERIFY(clickLink(browser, "the lists"));
    QCOMPARE(w.currentTopic(), QString("lists"));
    QCOMPARE(w.windowTitle(), QString("Kestrova Help - Lookup lists"));
    QVERIFY(shownText(w).contains("Lists of names"));

    QVERIFY(clickLink(browser, "the main window"));
    QCOMPARE(w.windowTitle(), QString("Kestrova Help - Main window"));

    // clicking plain text follows nothing
    QVERIFY(clickLink(browser, "The main window."));
    QCOMPARE(w.currentTopic(), QString("main"));

    w.findChild<QPushButton*>("cmdContents")->click();
    QCOMPARE(w.currentTopic(), QString("contents"));
}

void TestHelpViewer::backAndForwardRetraceTheWay()
{
    QTemporaryDir dir;
    HelpWindow w;
    QVERIFY(w.openFile(writeFile(dir.path(), "media.hlp", SmallFile)));
    auto* back = w.findChild<QPushButton*>("cmdBack");
    auto* forward = w.findChild<QPushButton*>("cmdForward");
    // Opening the file shows the contents without leaving anything to go back to.
    QVERIFY(!back->isEnabled());
    QVERIFY(!forward->isEnabled());

    QVERIFY(w.showTopic("main"));
    QVERIFY(w.showTopic("lists"));
    // An unknown topic is refused and must leave the history alone: the next Back has to reach
    // "main", the topic before "lists".
    QVERIFY(!w.showTopic("nowhere"));
    QCOMPARE(w.currentTopic(), QString("lists"));

    back->click();
    QCOMPARE(w.currentTopic(), QString("main"));
    back->click();
    QCOMPARE(w.currentTopic(), QString("contents"));
    QVERIFY(!back->isEnabled());
    QVERIFY(forward->isEnabled());
    forward->click();
    QCOMPARE(w.currentTopic(), QString("main"));
    QCOMPARE(w.windowTitle(), QString("Kestrova Help - Main window"));

    // a new way from the middle drops the old way ahead
    QVERIFY(w.showTopic("contents"));
    // The way is now contents, main, contents; "lists" is gone, and Back leads to "main".
    QVERIFY(!forward->isEnabled());
    back->click();
    QCOMPARE(w.currentTopic(), QString("main"));
}

void TestHelpViewer::saysSoWhenTheFileIsMissing()
{
    HelpWindow w;
    // The message is asked for directly with invented folders, so the result does not depend on
    // what is installed on the machine.
    w.showNotFound("media.hlp", {"/somewhere", "/usr/share/kestrova"});
    QCOMPARE(w.windowTitle(), QString("Kestrova Help"));
    const QString text = shownText(w);
    QVERIFY2(text.contains("\"media.hlp\" was not found"), qPrintable(text));
    QVERIFY(text.contains("/somewhere"));
    QVERIFY(!w.findChild<QPushButton*>("cmdContents")->isEnabled());
    QVERIFY(!w.showTopic("contents"));
}

void TestHelpViewer::saysSoWhenTheFileIsBroken()
{
    QTemporaryDir dir;
    HelpWindow w;
    // The text is well formed but lacks the "contents" topic. openFile returns false and the
    // window itself shows the parser's reason.
    QVERIFY(!w.openFile(writeFile(dir.path(), "media.hlp", "@topic intro Intro\n")));
    QCOMPARE(w.windowTitle(), QString("Kestrova Help"));
    QVERIFY(shownText(w).contains("has no topic \"contents\""));
    QVERIFY(w.currentTopic().isEmpty());
}

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
