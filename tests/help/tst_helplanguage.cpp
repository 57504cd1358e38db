/*
 * Checks that a translated help text is laid over the English one topic by topic, and that the
 * translation picked fits the session's language. The first tests feed small German and English
 * texts to the parser and the window, then the shipped files from KESTROVA_DATA_DIR are compared
 * topic by topic. The last three run the real viewer from KESTROVA_BIN_DIR: the test listens under
 * the socket name that belongs to the files expected, so a request arriving there proves the
 * choice. Tests here and the viewers they start must share one XDG_RUNTIME_DIR, which is why it is
 * set before all else.
 */
#include "app/Help.h"
#include "help/HelpFile.h"
#include "help/HelpWindow.h"
#include "help/SingleViewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>

#include <map>

using help::HelpFile;
using help::HelpWindow;

namespace {

// Returns the path so that a call can stand as an argument of openFile. A failure ends the whole
// run through qFatal, because a helper outside the test slots cannot fail just the one test with
// QVERIFY.
QString writeFile(const QString& dir, const QString& name, const QByteArray& text)
{
    const QString path = QDir(dir).filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    // f closes as it goes out of scope, so the text is on disk before the caller opens the path.
    return path;
}

QString dataFile(const QString& name)
{
    return QDir(qEnvironmentVariable("KESTROVA_DATA_DIR")).filePath(name);
}

// Both forms of link occur here: {main} takes its words from the title of its target, {main|the
// main window} brings its own. The order of the topics counts too, as a merged help is expected to
// keep it.
const QByteArray English = "@topic contents Contents\n"
                           "Read about {main} or {lists}.\n"
                           "\n"
                           "@topic main Main window\n"
                           "The main window. Back to {contents}.\n"
                           "\n"
                           "@topic lists Lookup lists\n"
                           "Lists of names, see {main|the main window}.\n";

// "lists" is not translated yet; the translated contents links to it all the same.
const QByteArray German = "@topic contents Inhalt\n"
                          "Lesen Sie über {main} oder {lists}.\n"
                          "\n"
                          "@topic main Hauptfenster\n"
                          "Das Hauptfenster. Zurück zum {contents|Inhalt}.\n";

// The browser is found by its object name, so a new name in HelpWindow must be followed here.
// Title and paragraphs come out as one line each, which gives texts such as "Inhalt\nLesen Sie
// ...".
QString shownText(HelpWindow& w)
{
    return w.findChild<QTextBrowser*>("txtTopic")->toPlainText();
}

// Clicks the link whose visible text is `text`, as the user does with the mouse.
bool clickLink(QTextBrowser* browser, const QString& text)
{
    // This takes the first match from the top and ignores case, so the words must not stand
    // earlier in the topic, in its title for instance.
    const QTextCursor found = browser->document()->find(text);
    if (found.isNull())
        return false;
    QTextCursor middle(browser->document());
    // Aims at the middle of the words, clear of the link's edges. In the German contents "Lookup
    // lists" covers positions 40 to 52, so the cursor goes to 46.
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    // cursorRect counts in the viewport's coordinates, so the click has to go to the viewport and
    // not to the browser around it.
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {},
                      browser->cursorRect(middle).center());
    // True says only that the click was sent; whether the link was followed is for the caller to
    // check with currentTopic.
    return true;
}

// Each topic's link targets, in the order they stand.
std::map<QString, QStringList> linksByTopic(const HelpFile& file)
{
    std::map<QString, QStringList> links;
    for (const auto& topic : file.topics()) {
        // Makes an entry even for a topic without links, so that at() finds every topic later. A
        // target linked twice is listed twice.
        QStringList& targets = links[topic.id];
        for (const auto& block : topic.blocks)
            for (const auto& span : block.spans)
                if (!span.link.isEmpty())
                    targets << span.link;
    }
    return links;
}

} // namespace

class TestHelpLanguage : public QObject {
    Q_OBJECT
private slots:
    // Set in this process rather than for one child: SingleViewer reads it here, and the viewers
    // started later inherit it, so both sides arrive at the same socket name.
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8()); }
    void aMissingTopicShowsTheEnglishOne();
    void aTranslationWithoutContentsKeepsTheEnglishContents();
    void aBrokenTranslationLeavesTheEnglishHelp_data();
    void aBrokenTranslationLeavesTheEnglishHelp();
    void translatedNamesGoFromTheClosestLanguage_data();
    void translatedNamesGoFromTheClosestLanguage();
    void theTranslationIsLookedForBesideTheFileFirst();
    void shippedTranslationsHaveEveryTopicAndLink_data();
    void shippedTranslationsHaveEveryTopicAndLink();
    void theHelpOnTheViewerNamesItsTranslatedKeys_data();
    void theHelpOnTheViewerNamesItsTranslatedKeys();
    void theViewerChoosesTheHelpByTheSessionLanguage_data();
    void theViewerChoosesTheHelpByTheSessionLanguage();
    void helpFromTheProgramFollowsItsSession();
    void aTranslationAloneServesWithoutTheOriginal();

private:
    // A member, so that the folder outlasts all the tests that listen in it. QTemporaryDir makes
    // it for its owner alone, as SingleViewer requires before it puts a socket into a runtime
    // folder.
    QTemporaryDir m_runtime;
};

void TestHelpLanguage::aMissingTopicShowsTheEnglishOne()
{
    QTemporaryDir dir;
    HelpWindow w;
    QVERIFY(w.openFile(writeFile(dir.path(), "media.hlp", English),
                       writeFile(dir.path(), "media_de.hlp", German)));
    w.show();
    // The clicks below need a window that is laid out and on screen, otherwise cursorRect has no
    // dependable place to give.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QString("Kestrova Help - Inhalt"));
    // a link without words of its own shows the title the topic is shown with
    QCOMPARE(shownText(w), QString("Inhalt\nLesen Sie über Hauptfenster oder Lookup lists."));

    auto* browser = w.findChild<QTextBrowser*>("txtTopic");
    QVERIFY(clickLink(browser, "Lookup lists"));
    QCOMPARE(w.currentTopic(), QString("lists"));
    // Here the link keeps its English words although its target is titled "Hauptfenster", because
    // it was written with words of its own.
    QCOMPARE(shownText(w), QString("Lookup lists\nLists of names, see the main window."));
    // and the English topic's link leads back into the translation
    QVERIFY(clickLink(browser, "the main window"));
    QCOMPARE(w.currentTopic(), QString("main"));
    QVERIFY2(shownText(w).startsWith("Hauptfenster\nDas Hauptfenster."), qPrintable(shownText(w)));
    // The way so far was contents, lists, main, so two steps back end at the contents.
    w.back();
    w.back();
    QCOMPARE(w.currentTopic(), QString("contents"));
}

void TestHelpLanguage::aTranslationWithoutContentsKeepsTheEnglishContents()
{
    QString error;
    const auto english = HelpFile::parse(English, &error);
    QVERIFY2(english, qPrintable(error));
    // The third argument is the help to build on. It supplies the contents and the target of
    // {main}, neither of which this text has.
    const auto merged = HelpFile::parse("@topic lists Auswahllisten\nNamen, siehe {main}.\n",
                                        &error, &*english);
    QVERIFY2(merged, qPrintable(error));
    QStringList order;
    for (const auto& topic : merged->topics())
        order << topic.id + "=" + topic.title;
    // The order is that of the English help: "lists" stays third, with its translated title,
    // although it is the only topic in the translation.
    QCOMPARE(order, (QStringList{"contents=Contents", "main=Main window", "lists=Auswahllisten"}));
    QVERIFY(merged->isTranslated("lists"));
    QVERIFY(!merged->isTranslated("contents"));
    // read alone, the same text is no help file
    QVERIFY(!HelpFile::parse("@topic lists Auswahllisten\nNamen, siehe {main}.\n", &error));
}

void TestHelpLanguage::aBrokenTranslationLeavesTheEnglishHelp_data()
{
    QTest::addColumn<QByteArray>("translation");
    QTest::addRow("a link to a topic neither has")
        << QByteArray("@topic contents Inhalt\nSiehe {nirgends}.\n");
    // Twice within the translation, that is. An id that stands once in each file is the normal
    // case, where the translation replaces the English topic.
    QTest::addRow("a topic twice") << QByteArray("@topic main A\n\n@topic main B\n");
    QTest::addRow("text before the first topic") << QByteArray("Hallo\n@topic main A\n");
}

void TestHelpLanguage::aBrokenTranslationLeavesTheEnglishHelp()
{
    QFETCH(QByteArray, translation);
    QTemporaryDir dir;
    HelpWindow w;
    const QString broken = writeFile(dir.path(), "media_de.hlp", translation);
    // Has to come before openFile, which gives the warning. It is also a check, since Qt Test
    // fails the test if no such message comes. The path is escaped because its dots would
    // otherwise match any character.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QRegularExpression::escape(broken) +
                                            ".*line \\d+: .*shown in English"));
    QVERIFY(w.openFile(writeFile(dir.path(), "media.hlp", English), broken));
    QCOMPARE(w.windowTitle(), QString("Kestrova Help - Contents"));
    // A broken translation is dropped as a whole, with none of its readable topics kept: in the
    // row with "main" twice, neither "A" nor "B" may become the title.
    QVERIFY(w.showTopic("main"));
    QVERIFY(shownText(w).startsWith("Main window\n"));
}

// The names are listed in the order they are to be tried, closest first.
void TestHelpLanguage::translatedNamesGoFromTheClosestLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");
    QTest::addRow("German") << "media.hlp" << "de" << QStringList{"media_de.hlp"};
    QTest::addRow("a country's French")
        << "media.hlp" << "fr_CA" << QStringList{"media_fr_CA.hlp", "media_fr.hlp"};
    // The dash is turned into an underscore, so both spellings lead to the same file names.
    QTest::addRow("written with a dash")
        << "media.hlp" << "de-AT" << QStringList{"media_de_AT.hlp", "media_de.hlp"};
    // The original is the English text, so English asks for no other file, and neither do an empty
    // language and the C locale.
    QTest::addRow("English") << "media.hlp" << "en" << QStringList{};
    QTest::addRow("British English") << "media.hlp" << "en_GB" << QStringList{};
    QTest::addRow("no language") << "media.hlp" << "" << QStringList{};
    QTest::addRow("the C locale") << "media.hlp" << "C" << QStringList{};
    // The language goes before the last dot only; without a dot, as in the next row but one below
    // this, it goes at the end.
    QTest::addRow("a name with dots") << "my.help.hlp" << "fr" << QStringList{"my.help_fr.hlp"};
    QTest::addRow("a name without an ending") << "guide" << "de" << QStringList{"guide_de"};
}

void TestHelpLanguage::translatedNamesGoFromTheClosestLanguage()
{
    QFETCH(QString, name);
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    QCOMPARE(HelpFile::translatedNames(name, language), names);
}

// The files are added step by step, and each check depends on which of them exist by then, so the
// order of the steps must stay.
void TestHelpLanguage::theTranslationIsLookedForBesideTheFileFirst()
{
    QTemporaryDir work, installed;
    const QString original = writeFile(work.path(), "media.hlp", English);
    const QStringList dirs{work.path(), installed.path()};
    QVERIFY(HelpFile::locateTranslation(original, "de", dirs).isEmpty());

    const QString shipped = writeFile(installed.path(), "media_de.hlp", German);
    QCOMPARE(HelpFile::locateTranslation(original, "de", dirs), shipped);
    // There is no media_de_CH.hlp yet, so the search falls back to media_de.hlp.
    QCOMPARE(HelpFile::locateTranslation(original, "de_CH", dirs), shipped);
    QVERIFY(HelpFile::locateTranslation(original, "fr", dirs).isEmpty());
    QVERIFY(HelpFile::locateTranslation(original, "en", dirs).isEmpty());

    const QString beside = writeFile(work.path(), "media_de.hlp", German);
    // The original's own folder is not in the list given here, yet its translation wins: that
    // folder is searched first in any case.
    QCOMPARE(HelpFile::locateTranslation(original, "de", {installed.path()}), beside);
    // the closer language wins over the place
    const QString swiss = writeFile(installed.path(), "media_de_CH.hlp", German);
    // Both folders are tried for media_de_CH.hlp before either is tried for media_de.hlp, which by
    // now lies beside the original.
    QCOMPARE(HelpFile::locateTranslation(original, "de_CH", dirs), swiss);
}

void TestHelpLanguage::shippedTranslationsHaveEveryTopicAndLink_data()
{
    // These rows also serve the test of the translated keys, so a language added here is covered
    // by both.
    QTest::addColumn<QString>("language");
    QTest::addRow("German") << "de";
    QTest::addRow("French") << "fr";
}

// The shipped translations are whole: every topic of the English help, translated, with the
// same links, so a topic added to the English help is not forgotten in the translations.
void TestHelpLanguage::shippedTranslationsHaveEveryTopicAndLink()
{
    QFETCH(QString, language);
    QString error;
    const auto english = HelpFile::load(dataFile("media.hlp"), &error);
    QVERIFY2(english, qPrintable(error));
    const QString path = dataFile("media_" + language + ".hlp");
    // complete on its own: its links lead to its own topics, and it has the contents
    const auto alone = HelpFile::load(path, &error);
    QVERIFY2(alone, qPrintable(path + ": " + error));

    QStringList englishIds, ids;
    for (const auto& topic : english->topics())
        englishIds << topic.id;
    for (const auto& topic : alone->topics())
        ids << topic.id;
    // Compares the order as well as the ids. It must stay ahead of the loop, where at() and
    // topic() rely on each English id being in the translation.
    QCOMPARE(ids, englishIds);

    const auto englishLinks = linksByTopic(*english);
    const auto links = linksByTopic(*alone);
    for (const auto& topic : english->topics()) {
        QStringList want = englishLinks.at(topic.id), have = links.at(topic.id);
        // Sorted because a translated sentence may name its links in another order. The number of
        // links to the same target still has to agree.
        want.sort();
        have.sort();
        QVERIFY2(have == want, qPrintable(QString("%1: the links %2, in English %3")
                                              .arg(topic.id, have.join(' '), want.join(' '))));
        const auto* translated = alone->topic(topic.id);
        // Catches a paragraph or heading left out that holds no link, which the comparison above
        // would not notice.
        QVERIFY2(translated->blocks.size() == topic.blocks.size(),
                 qPrintable(topic.id + ": not as many paragraphs, headings and items as in "
                                       "English"));
    }
    // The same file once more, now over the English help, as the viewer uses it: no topic may be
    // left to the English text.
    const auto merged = HelpFile::load(path, &error, &*english);
    QVERIFY2(merged, qPrintable(error));
    for (const auto& topic : english->topics())
        QVERIFY2(merged->isTranslated(topic.id), qPrintable(topic.id));
}

void TestHelpLanguage::theHelpOnTheViewerNamesItsTranslatedKeys_data()
{
    shippedTranslationsHaveEveryTopicAndLink_data();
}

// The topic on the help window tells the keys of its buttons: in a translation, the letters
// the translated buttons have.
void TestHelpLanguage::theHelpOnTheViewerNamesItsTranslatedKeys()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load("kestrova_" + language,
                            qEnvironmentVariable("KESTROVA_BIN_DIR") +
                                "/../share/kestrova/translations"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // A failed QVERIFY returns at once. The guard still takes the translator out then, so that the
    // next row starts without it.
    auto removeTranslator =
        qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    // Built only after the translator is installed, so that the captions are translated when the
    // window sets them.
    HelpWindow w;
    QVERIFY(w.openFile(dataFile("media.hlp"), dataFile("media_" + language + ".hlp")));
    QVERIFY(w.showTopic("help-viewer"));
    const QString text = shownText(w);
    for (const char* name : {"cmdContents", "cmdBack", "cmdForward"}) {
        const QString caption = w.findChild<QPushButton*>(name)->text();
        const qsizetype amp = caption.indexOf('&');
        // The letter after the ampersand is the button's key. This check keeps caption[amp + 1]
        // below within the text.
        QVERIFY2(amp >= 0 && amp + 1 < caption.size(), qPrintable(caption));
        QString shown = caption;
        shown.remove('&');
        // A caption "&Zurück", for example, would have to appear in the topic as "Zurück (Alt+Z".
        // The bracket is left open so that the help may name further keys after it.
        const QString keys = QString("%1 (Alt+%2").arg(shown, caption[amp + 1].toUpper());
        QVERIFY2(text.contains(keys), qPrintable("no \"" + keys + "\" in: " + text));
    }
}

void TestHelpLanguage::theViewerChoosesTheHelpByTheSessionLanguage_data()
{
    QTest::addColumn<QByteArray>("languageVariable");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("translation"); // empty: the English help alone
    QTest::addRow("German") << QByteArray("de") << QByteArray("de_DE.UTF-8") << "media_de.hlp";
    QTest::addRow("French") << QByteArray("fr") << QByteArray("fr_FR.UTF-8") << "media_fr.hlp";
    QTest::addRow("Spanish, not translated")
        << QByteArray("es") << QByteArray("es_ES.UTF-8") << QString();
    // LANGUAGE is a list in order of preference. Spanish has no file here, so the next entry
    // decides.
    QTest::addRow("Spanish, then French")
        << QByteArray("es:fr") << QByteArray("es_ES.UTF-8") << "media_fr.hlp";
    // English ends the search although German follows and media_de.hlp is there, since the
    // original already serves it.
    QTest::addRow("English before German")
        << QByteArray("en:de") << QByteArray("de_DE.UTF-8") << QString();
    // The null value leaves LANGUAGE unset, so LANG decides; fr_BE falls back to the plain French
    // file.
    QTest::addRow("LANG alone") << QByteArray() << QByteArray("fr_BE.UTF-8") << "media_fr.hlp";
}

// The real viewer, started in a session of that language, wants to show the help file in the
// translation expected: it finds this test's stand-in for a viewer of exactly those files
// running and hands its request over to it (a viewer of other files would open its own window).
void TestHelpLanguage::theViewerChoosesTheHelpByTheSessionLanguage()
{
    QFETCH(QByteArray, languageVariable);
    QFETCH(QByteArray, lang);
    QFETCH(QString, translation);

    QTemporaryDir workDir;
    const QDir work(workDir.path());
    for (const char* file : {"media.hlp", "media_de.hlp", "media_fr.hlp"})
        QVERIFY(QFile::copy(dataFile(file), work.filePath(file)));
    // The key is made from these paths, so they must be spelled as the viewer spells them, or its
    // request would go to another socket name.
    const QString original = QFileInfo(work.filePath("media.hlp")).canonicalFilePath();
    const QString chosen =
        translation.isEmpty() ? QString()
                              : QFileInfo(work.filePath(translation)).canonicalFilePath();
    help::SingleViewer running(help::SingleViewer::keyFor(original, chosen));
    QStringList requests;
    // Has to listen before the viewer starts; a viewer that finds nobody there opens its own
    // window and does not end.
    QVERIFY(running.listen([&requests](const QString& r) { requests << r; }));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_MESSAGES take precedence over LANG, so values from the session running the
    // tests would upset the rows.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(name);
    if (!languageVariable.isNull())
        env.insert("LANGUAGE", QString::fromLatin1(languageVariable));
    env.insert("LANG", QString::fromLatin1(lang));
    QProcess viewer;
    viewer.setProcessEnvironment(env);
    viewer.setWorkingDirectory(workDir.path());
    auto stop = qScopeGuard([&] {
        if (viewer.state() != QProcess::NotRunning) {
            viewer.kill();
            viewer.waitForFinished();
        }
    });
    viewer.start(QDir(qEnvironmentVariable("KESTROVA_BIN_DIR")).filePath("kestrova-help"),
                 {"--topic", "frmBook", "media.hlp"});
    QVERIFY(viewer.waitForStarted());
    // The waiting also runs the event loop, without which the listener in this same process could
    // not take the request.
    QTRY_COMPARE_WITH_TIMEOUT(requests, QStringList{"topic frmBook"}, 10000);
    // it may have ended already while the request came in
    QVERIFY(viewer.state() == QProcess::NotRunning || viewer.waitForFinished(10000));
    QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(viewer.exitCode(), 0);
}

// Help, Contents in the program of a French session: the viewer it starts shows the French help.
void TestHelpLanguage::helpFromTheProgramFollowsItsSession()
{
    QTemporaryDir workDir;
    const QDir work(workDir.path());
    for (const char* file : {"media.hlp", "media_de.hlp", "media_fr.hlp"})
        QVERIFY(QFile::copy(dataFile(file), work.filePath(file)));
    help::SingleViewer running(help::SingleViewer::keyFor(
        QFileInfo(work.filePath("media.hlp")).canonicalFilePath(),
        QFileInfo(work.filePath("media_fr.hlp")).canonicalFilePath()));
    QStringList requests;
    QVERIFY(running.listen([&requests](const QString& r) { requests << r; }));

    // startHelpViewer takes no environment, so the language is set in this process for the viewer
    // to inherit.
    const QByteArray oldLanguage = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", "fr");
    auto restore = qScopeGuard([&] { qputenv("LANGUAGE", oldLanguage); });
    // No topic is given, so the viewer is asked for the contents. It runs detached, and the
    // request that arrives is the only sign of it to wait for.
    QVERIFY(app::startHelpViewer(
        QDir(qEnvironmentVariable("KESTROVA_BIN_DIR")).filePath("kestrova-help"),
        workDir.path()));
    QTRY_COMPARE_WITH_TIMEOUT(requests, QStringList{"contents"}, 10000);
}

// Where only the translation of a help file is to be found, the viewer shows it on its own.
void TestHelpLanguage::aTranslationAloneServesWithoutTheOriginal()
{
    QTemporaryDir workDir;
    const QDir work(workDir.path());
    // Only guide_de.hlp exists in the folder, while the viewer is asked for guide.hlp below.
    QVERIFY(QFile::copy(dataFile("media_de.hlp"), work.filePath("guide_de.hlp")));
    // The key names one file: the translation stands in the place of the original, not beside it.
    help::SingleViewer running(
        help::SingleViewer::keyFor(QFileInfo(work.filePath("guide_de.hlp")).canonicalFilePath()));
    QStringList requests;
    QVERIFY(running.listen([&requests](const QString& r) { requests << r; }));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LANGUAGE", "de");
    QProcess viewer;
    viewer.setProcessEnvironment(env);
    viewer.setWorkingDirectory(workDir.path());
    auto stop = qScopeGuard([&] {
        if (viewer.state() != QProcess::NotRunning) {
            viewer.kill();
            viewer.waitForFinished();
        }
    });
    viewer.start(QDir(qEnvironmentVariable("KESTROVA_BIN_DIR")).filePath("kestrova-help"),
                 {"guide.hlp"});
    QVERIFY(viewer.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(requests, QStringList{"contents"}, 10000);
}

// The window and its clicks need a QApplication, which this macro sets up.
QTEST_MAIN(TestHelpLanguage)
#include "tst_helplanguage.moc"
