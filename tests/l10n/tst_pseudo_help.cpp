/*
 * Checks that the help window and the kestrova-help command show the user translated text, under a
 * marked pseudo-language and in German and French. The window tests install a language in this
 * process, build a HelpWindow and hand it to the pseudo helpers, which return lists of offending
 * texts, so an empty list is a pass. The command line test starts the program as a child instead
 * and steers its language through environment variables. Data files and the program are found
 * through KESTROVA_DATA_DIR and KESTROVA_BIN_DIR.
 */
#include "help/HelpWindow.h"

#include "PseudoWalk.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using help::HelpWindow;

namespace {

QString dataFile(const QString& name)
{
    return QDir(qEnvironmentVariable("KESTROVA_DATA_DIR")).filePath(name);
}

QString viewerProgram()
{
    return QDir(qEnvironmentVariable("KESTROVA_BIN_DIR")).filePath("kestrova-help");
}

// The lines of the page the window shows that carry no mark: its own words on a page of the
// window's making (a help file that is missing or broken), not the help file's text.
QStringList unmarkedLines(HelpWindow& w)
{
    QStringList found;
    const QString shown = w.findChild<QTextBrowser*>("txtTopic")->toPlainText();
    for (const QString& line : shown.split('\n'))
        if (!pseudo::isMarked(line))
            found << w.objectName() + " > txtTopic: " + line;
    return found;
}

} // namespace

// Qt Test calls each private slot as a test; a slot ending in _data fills the table for its
// namesake, which then runs once per row.
class TestPseudoHelp : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function and data row, failed ones too, so an installed language does
    // not leak into the next.
    void cleanup() { pseudo::installLanguage("en"); }
    void theHelpWindowSpeaksThroughTheTranslation();
    void itsOwnPagesSpeakThroughTheTranslation();
    void theWindowHasRoomAndKeysInEveryLanguage_data();
    void theWindowHasRoomAndKeysInEveryLanguage();
    void theCommandLineHelpIsTranslated_data();
    void theCommandLineHelpIsTranslated();
};

void TestPseudoHelp::theHelpWindowSpeaksThroughTheTranslation()
{
    pseudo::install();
    HelpWindow w;
    QVERIFY(w.openFile(dataFile("media.hlp")));
    QVERIFY(w.showTopic("frmBook"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(pseudo::untranslatedTexts(&w), QStringList{});
    QVERIFY2(pseudo::isMarked(w.windowTitle()), qPrintable(w.windowTitle()));
    QCOMPARE(pseudo::clippedTexts(&w), QStringList{});
    QCOMPARE(pseudo::mnemonicClashes(&w), QStringList{});
}

void TestPseudoHelp::itsOwnPagesSpeakThroughTheTranslation()
{
    pseudo::install();
    QTemporaryDir dir;
    const QString broken = QDir(dir.path()).filePath("broken.hlp");
    QFile f(broken);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The link on the file's second line names a topic id the file does not define.
    f.write("@topic a A\nSee {nowhere}.\n");
    f.close();
    const QString unclosed = QDir(dir.path()).filePath("unclosed.hlp");
    QFile g(unclosed);
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.write("@topic contents Contents\nSee {contents.\n");
    g.close();

    HelpWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.showNotFound("media.hlp", {"/one", "/two", "/three"});
    QCOMPARE(unmarkedLines(w), QStringList{});
    QCOMPARE(pseudo::untranslatedTexts(&w), QStringList{});
    // the reader's reason inside the sentence goes through the translation as well
    const QList<std::pair<QString, QString>> pages{{broken, "does not have"},
                                                   {unclosed, "a link"}};
    for (const auto& [file, english] : pages) {
        QVERIFY(!w.openFile(file));
        QCOMPARE(unmarkedLines(w), QStringList{});
        const QString shown = w.findChild<QTextBrowser*>("txtTopic")->toPlainText();
        QVERIFY2(!shown.contains(english) && !shown.contains("line 2"), qPrintable(shown));
        QCOMPARE(pseudo::untranslatedTexts(&w), QStringList{});
    }
}

void TestPseudoHelp::theWindowHasRoomAndKeysInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addRow("pseudo") << QString();
    QTest::addRow("German") << "de";
    QTest::addRow("French") << "fr";
}

void TestPseudoHelp::theWindowHasRoomAndKeysInEveryLanguage()
{
    QFETCH(QString, language);
    if (language.isEmpty())
        pseudo::install();
    else
        pseudo::installLanguage(language);
    HelpWindow w;
    // The second argument is the translated help file, media_de.hlp for "de"; the pseudo-language
    // row passes none.
    QVERIFY(w.openFile(dataFile("media.hlp"),
                       language.isEmpty() ? QString() : dataFile("media_" + language + ".hlp")));
    // Back and Forward enabled too: a disabled button shows its text all the same
    QVERIFY(w.showTopic("frmRpt"));
    QVERIFY(w.showTopic("help-viewer"));
    // Steps back from help-viewer, which leaves that topic ahead for Forward.
    w.back();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(pseudo::clippedTexts(&w), QStringList{});
    QCOMPARE(pseudo::mnemonicClashes(&w), QStringList{});
}

void TestPseudoHelp::theCommandLineHelpIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("description");
    QTest::addRow("pseudo") << QString() << QString();
    QTest::addRow("German") << "de" << "Zeigt die Hilfe zu Kestrova.";
    QTest::addRow("French") << "fr" << "Affiche l’aide de Kestrova.";
}

// kestrova-help --help in a child process: under the pseudo-language every line carries the
// mark (ours and Qt's texts alike), and in German and French it speaks that language.
void TestPseudoHelp::theCommandLineHelpIsTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, description);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Inherited locale settings would decide the child's language: an LC_ALL from the session
    // outranks the LANG set below.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(name);
    if (language.isEmpty()) {
        env.insert("KESTROVA_TRANSLATION_FILE", pseudo::qmPath());
    } else {
        env.insert("LANGUAGE", language);
        env.insert("LANG", language == "de" ? "de_DE.UTF-8" : "fr_FR.UTF-8");
    }
    QProcess viewer;
    viewer.setProcessEnvironment(env);
    // A failed QVERIFY returns from the function at once; the guard then stops a child that is
    // still running. Declared after viewer, it runs before viewer is destroyed.
    auto stop = qScopeGuard([&] {
        if (viewer.state() != QProcess::NotRunning) {
            viewer.kill();
            viewer.waitForFinished();
        }
    });
    viewer.start(viewerProgram(), {"--help"});
    QVERIFY(viewer.waitForFinished(10000));
    QCOMPARE(viewer.exitCode(), 0);
    const QString out = QString::fromUtf8(viewer.readAllStandardOutput());
    // Guards against empty output, which would pass the search for unmarked words below.
    QVERIFY2(out.contains("--topic"), qPrintable(out));
    if (language.isEmpty()) {
        // without the marked texts (a long one wraps over lines) and the program's path, only
        // the options' names are left
        QString rest = out;
        rest.remove(viewerProgram());
        static const QRegularExpression innermost(QStringLiteral("\u27e6[^\u27e6\u27e7]*\u27e7"));
        // Each pass removes only marked texts with no other inside: ⟦a ⟦b⟧ c⟧ first loses ⟦b⟧,
        // then the rest. The pattern also matches across line breaks, so wrapped texts go whole.
        while (rest.contains(innermost))
            rest.remove(innermost);
        QStringList unmarked;
        static const QRegularExpression between("[\\s<>,]+");
        // "-h, --help" splits into two words that pass by their dash, while an untranslated "<id>"
        // leaves "id" and is reported.
        for (const QString& word : rest.split(between, Qt::SkipEmptyParts))
            if (!word.startsWith('-'))
                unmarked << "kestrova-help --help: " + word;
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n') + "\n" + out));
    } else {
        QVERIFY2(out.contains(description), qPrintable(out));
        // The blanks around "file" keep it from matching inside an option name such as "--file".
        for (const char* english : {"Shows the help", "The id of the topic", "The help file",
                                    "<number>", "<id>", "[file]", "  file "})
            QVERIFY2(!out.contains(english), qPrintable(out));
    }
}

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestPseudoHelp)
#include "tst_pseudo_help.moc"
