// The main window with its menus, the About box, Restore from Backup and the messages of the
// commands behind them, walked under the pseudo-language (every text went through the
// translation) and under German and French (nothing clipped, no accelerator twice in a window
// or a menu); kestrova-find's help and errors and kestrova's line without a display, read from
// child processes given the pseudo-language's file.

#include "ModalDriver.h"
#include "PseudoWalk.h"
#include "ScriptedPrompts.h"
#include "TestCatalog.h"

#include "app/BackupCommands.h"
#include "app/FrmAbout.h"
#include "app/FrmMain.h"
#include "app/FrmRestore.h"
#include "app/Help.h"
#include "app/RepairCatalog.h"
#include "app/Startup.h"
#include "backup/Backups.h"
#include "catalog/Database.h"
#include "catalog/EngineError.h"
#include "state/SharedState.h"
#include "toolkit/Form.h"
#include "toolkit/Prompts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

void destroyForms()
{
    toolkit::Forms::destroyAllQuietly();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

app::FrmMain* startProgram()
{
    app::RegisterAllForms();
    auto* main = qobject_cast<app::FrmMain*>(toolkit::Forms::get("FrmMain"));
    main->showForm();
    return main;
}

void use(const QString& language)
{
    if (language == u"pseudo")
        pseudo::install();
    else
        pseudo::installLanguage(language);
}

// What a window shows wrongly in the language: under the pseudo-language also every text that
// escaped the translation.
QStringList problemsOf(const QWidget* window, const QString& language)
{
    QStringList found = pseudo::clippedTexts(window) + pseudo::mnemonicClashes(window);
    if (language == u"pseudo")
        found += pseudo::untranslatedTexts(window, {app::AppTitle}); // the program's name
    return found;
}

// The text left when every marked part is taken out, innermost first (a message may hold
// another marked message as its argument), and so are the words given (the program's name,
// its options): letters left there did not go through the translation.
QString unmarkedPart(QString text, const QStringList& words = {})
{
    static const QRegularExpression marked(QStringLiteral(u"\u27e6[^\u27e6\u27e7]*\u27e7"));
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(marked);
    }
    for (const QString& word : words)
        text.remove(word);
    return text.simplified();
}

bool wholeMarked(const QString& text, const QStringList& words = {})
{
    return pseudo::isMarked(unmarkedPart(text, words));
}

void addBackups(const TestCatalog& catalog)
{
    backup::makeBackup(catalog.path(), backup::Kind::ByHand);
    // a file that is no catalogue: listed as not usable
    QFile junk(QDir(catalog.dir()).filePath("Backups/Media 2001-01-01 00-00-00.mdb"));
    if (junk.open(QIODevice::WriteOnly))
        junk.write("not a catalogue");
}

struct Run {
    int code = -1;
    QString out, err;
};

Run runTool(const QString& name, const QStringList& arguments, const QString& dir,
            bool withDisplay = true)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KESTROVA_TRANSLATION_FILE", pseudo::qmPath());
    if (!withDisplay)
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(dir);
    child.start(qEnvironmentVariable("KESTROVA_BIN_DIR") + "/" + name, arguments);
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return {};
    }
    return {child.exitCode(), QString::fromUtf8(child.readAllStandardOutput()),
            QString::fromUtf8(child.readAllStandardError())};
}

const QStringList Languages{"pseudo", "de", "fr"};

} // namespace

class TestPseudoApp : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void mainWindowAboutAndRestore_data();
    void mainWindowAboutAndRestore();
    void commandMessages();
    void repairNotices_data();
    void repairNotices();
    void startUpRepair_data();
    void startUpRepair();
    void helpMessages();
    void englishPlurals_data();
    void englishPlurals();
    void commandLine_data();
    void commandLine();
};

void TestPseudoApp::cleanup()
{
    destroyForms();
    app::ResetSharedState();
    pseudo::installLanguage("en");
}

void TestPseudoApp::mainWindowAboutAndRestore_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("yesNo"); // the question's buttons
    QTest::newRow("pseudo") << "pseudo" << QStringList();
    QTest::newRow("de") << "de" << QStringList{"&Ja", "&Nein"};
    QTest::newRow("fr") << "fr" << QStringList{"&Oui", "&Non"};
}

void TestPseudoApp::mainWindowAboutAndRestore()
{
    QFETCH(QString, language);
    QFETCH(QStringList, yesNo);
    use(language);
    TestCatalog catalog;
    catalog.addMediaType("Paperbacks", app::BookTypeId);
    catalog.addMediaType("Compact Discs", app::MusicTypeId);
    app::CatalogDb->close();
    addBackups(catalog);
    QStringList problems;

    ScriptedPrompts prompts;
    app::FrmMain* main = startProgram();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QVERIFY(!app::ProgramEnded);
    // the walk takes the menu bar with every menu and submenu
    QCOMPARE(main->findChild<QMenuBar*>()->actions().size(), 3);
    problems += problemsOf(main, language);

    {
        app::FrmAbout about(main);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        problems += problemsOf(&about, language);
    }

    app::FrmRestore restore(catalog.path(), main);
    restore.show();
    QVERIFY(QTest::qWaitForWindowExposed(&restore));
    problems += problemsOf(&restore, language);
    QTreeWidget* list = restore.lstBackups();
    QCOMPARE(list->topLevelItemCount(), 2);
    if (language == u"pseudo" && !pseudo::isMarked(list->topLevelItem(1)->text(1)))
        problems << "frmRestore > lstBackups: " + list->topLevelItem(1)->text(1);

    // the question before a restore, in Qt's own message box with its standard buttons
    QStringList buttons;
    QString question;
    {
        ModalDriver modals;
        modals.expect("MsgBox", [&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box);
            problems += problemsOf(box, language);
            question = box->text();
            buttons << box->button(QMessageBox::Yes)->text()
                    << box->button(QMessageBox::No)->text();
            box->button(QMessageBox::No)->click();
        });
        toolkit::setPrompts(nullptr);
        restore.findChild<QPushButton*>("cmdRestore")->click();
        QVERIFY2(modals.allHandled(), qPrintable(modals.unexpectedNames().join(", ")));
    }
    QVERIFY(restore.chosenPath().isEmpty());
    QVERIFY(restore.isVisible());
    if (language == u"pseudo") {
        QVERIFY2(wholeMarked(question), qPrintable(question));
        QVERIFY2(pseudo::isMarked(buttons.value(0)) && pseudo::isMarked(buttons.value(1)),
                 qPrintable(buttons.join(", ")));
    } else {
        QCOMPARE(buttons, yesNo);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// The messages the main window's commands give, each through the translation as a whole.
void TestPseudoApp::commandMessages()
{
    pseudo::install();
    TestCatalog catalog;
    catalog.addMediaType("Paperbacks", app::BookTypeId);
    app::CatalogDb->close();
    ScriptedPrompts prompts;
    ModalDriver modals;
    app::FrmMain* main = startProgram();
    QVERIFY(!app::ProgramEnded);

    prompts.answerMessage(toolkit::AnswerOk);
    main->findChild<QAction*>("mnuBackUpNow")->trigger();

    modals.expect("frmRestore", [](QWidget* dialog) {
        QTest::keyClick(dialog->findChild<QTreeWidget*>("lstBackups"), Qt::Key_Return);
    });
    prompts.answerMessage(toolkit::AnswerYes);
    prompts.answerMessage(toolkit::AnswerOk);
    main->findChild<QAction*>("mnuRestore")->trigger();
    QVERIFY(modals.allHandled());
    QVERIFY(prompts.scriptUsedUp());

    const QStringList messages = prompts.messages();
    QCOMPARE(messages.size(), 3); // backed up; the question; restored
    for (const QString& message : messages)
        QVERIFY2(wholeMarked(message), qPrintable(message));
}

void TestPseudoApp::repairNotices_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<int>("refused");
    QTest::newRow("rebuilt, nothing refused") << false << 0;
    QTest::newRow("damaged, one record refused") << true << 1;
    QTest::newRow("damaged, three records refused") << true << 3;
}

// Repair's notice is made of sentences for what happened; each one is translated whole.
void TestPseudoApp::repairNotices()
{
    QFETCH(bool, damaged);
    QFETCH(int, refused);
    pseudo::install();
    QMap<QString, int> perTable;
    if (refused)
        perTable.insert("Book", refused);
    const QString notice = app::repairedText("Media.mdb", "Media.mdb.damaged", damaged, perTable,
                                             {"a table \"Notes\""});
    QVERIFY2(wholeMarked(notice), qPrintable(notice));
    // one marked sentence each, and the refused records' "%1 in %2" inside theirs
    QCOMPARE(notice.count(QChar(0x27e6)), refused ? 5 : 3);
}

void TestPseudoApp::startUpRepair_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages)
        QTest::newRow(qPrintable(language)) << language;
}

// A catalogue with someone else's parts at start-up: the question stands after the catalogue
// layer's own text, then the repair works with its progress window, and says what it did.
void TestPseudoApp::startUpRepair()
{
    QFETCH(QString, language);
    use(language);
    TestCatalog catalog;
    app::CatalogDb->close();
    stockShell(catalog.path(), "CREATE TABLE Notes (x);");
    QString refusal;
    try {
        catalog::Database::open(catalog.path());
    } catch (const catalog::EngineError& e) {
        refusal = e.text();
    }
    QVERIFY(!refusal.isEmpty());

    // The backup before the repair refuses such a file and says so while the repair's progress
    // window stands, hidden until the work takes longer than a moment: shown here to be read.
    QStringList problems;
    bool progressSeen = false;
    const auto readProgress = [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(window);
            if (!progress || progress->objectName() != u"dlgRepairProgress")
                continue;
            progressSeen = true;
            progress->show();
            if (!QTest::qWaitForWindowExposed(progress))
                problems << "dlgRepairProgress was not shown";
            problems += problemsOf(progress, language);
            progress->hide();
        }
    };
    ScriptedPrompts prompts;
    prompts.answerMessage(toolkit::AnswerYes);
    prompts.answerMessageAfter(toolkit::AnswerOk, readProgress);
    prompts.answerMessage(toolkit::AnswerOk);
    app::showBackupNoticesInMessages();
    startProgram();
    QVERIFY(!app::ProgramEnded);
    QVERIFY2(progressSeen, qPrintable(prompts.messages().join('\n')));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    QVERIFY(prompts.scriptUsedUp());
    QString question, notice;
    for (const ScriptedPrompts::Shown& shown : prompts.shown()) {
        if ((shown.style & 0x7) == toolkit::MsgYesNo)
            question = shown.text;
        else if ((shown.style & 0x70) == toolkit::MsgInformation)
            notice = shown.text;
    }
    QVERIFY2(question.contains(refusal), qPrintable(question));
    QVERIFY2(!notice.isEmpty(), qPrintable(prompts.messages().join('\n')));
    if (language == u"pseudo") {
        QVERIFY2(wholeMarked(question, {refusal}), qPrintable(question));
        QVERIFY2(wholeMarked(notice), qPrintable(notice));
    }
}

// Help, Contents without a viewer to start, and with a viewer that does not start.
void TestPseudoApp::helpMessages()
{
    pseudo::install();
    QTemporaryDir noViewer, brokenViewer;
    QFile broken(QDir(brokenViewer.path()).filePath("kestrova-help"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("no program at all\n");
    broken.close();
    QVERIFY(broken.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner));
    ScriptedPrompts prompts;
    prompts.answerMessage(toolkit::AnswerOk);
    prompts.answerMessage(toolkit::AnswerOk);
    app::showHelpContentsFrom(noViewer.path(), {});
    app::showHelpContentsFrom(brokenViewer.path(), {});
    QVERIFY(prompts.scriptUsedUp());
    for (const QString& message : prompts.messages())
        QVERIFY2(wholeMarked(message), qPrintable(message));
}

void TestPseudoApp::englishPlurals_data()
{
    QTest::addColumn<int>("refused");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("1") << 1
                       << "1 record could be read but breaks the catalogue's rules, so it was not "
                          "stored (1 in Book); it stays readable in the kept copy.";
    QTest::newRow("3") << 3
                       << "3 records could be read but break the catalogue's rules, so they were "
                          "not stored (3 in Book); they stay readable in the kept copy.";
}

// An English session has its plural forms from the program's English file.
void TestPseudoApp::englishPlurals()
{
    QFETCH(int, refused);
    QFETCH(QString, sentence);
    pseudo::installLanguage("en");
    const QString notice = app::repairedText("Media.mdb", "Media.mdb.damaged", true,
                                             {{"Book", refused}}, {});
    QVERIFY2(notice.contains(sentence), qPrintable(notice));
}

void TestPseudoApp::commandLine_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("toStdout");
    QTest::addColumn<bool>("withDisplay");
    QTest::newRow("kestrova-find --help") << "kestrova-find" << QStringList{"--help"} << 0 << true
                                          << true;
    QTest::newRow("kestrova-find without words") << "kestrova-find" << QStringList{} << 2 << false
                                                 << true;
    QTest::newRow("kestrova-find --kind Comic") << "kestrova-find"
                                                << QStringList{"--kind", "Comic", "x"} << 2
                                                << false << true;
    QTest::newRow("kestrova-find --colour") << "kestrova-find" << QStringList{"--colour", "x"}
                                            << 2 << false << true;
    QTest::newRow("kestrova without a display") << "kestrova" << QStringList{} << 1 << false
                                                << false;
}

// What the tools print: the program's own name, the option names and the values typed on the
// command line are not translated; every other word is.
void TestPseudoApp::commandLine()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(bool, toStdout);
    QFETCH(bool, withDisplay);
    QTemporaryDir dir;
    const Run run = runTool(program, arguments, dir.path(), withDisplay);
    QCOMPARE(run.code, code);
    const QString text = toStdout ? run.out : run.err;
    QVERIFY2(!text.trimmed().isEmpty(), qPrintable(run.out + run.err));
    QVERIFY2(text.contains(QChar(0x27e6)), qPrintable(text));
    static const QRegularExpression optionName(QStringLiteral("(^|[\\s,'\"])--?[a-z][a-z-]*"));
    QString rest = unmarkedPart(text, {program, "Comic", "colour"});
    rest.remove(optionName);
    QVERIFY2(pseudo::isMarked(rest), qPrintable(rest + "\n---\n" + text));
    // no file was made or changed by a tool that was only asked for help or given a wrong line
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

QTEST_MAIN(TestPseudoApp)
#include "tst_pseudo_app.moc"
