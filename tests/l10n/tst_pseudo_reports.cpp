// The reports in the pseudo-language and in German and French: the destination dialog, the
// selection dialogs, the report menus, the preview, the progress window, the messages the report
// commands raise, the texts the engine prints on the pages, and kestrova-report's help and
// errors. Under the pseudo-language every text must carry the mark (a text that escapes the
// translation is named with its window); in every language no text may be clipped and no two
// controls may share an accelerator.

#include "DialogControls.h"
#include "ModalDriver.h"
#include "PseudoWalk.h"
#include "ScriptedPrompts.h"
#include "SelectionFixture.h"

#include "catalog/Kinds.h"
#include "items/FrmMediaList.h"
#include "reports/FrmReportSelection.h"
#include "reports/FrmRpt.h"
#include "reports/FrmTracksReport.h"
#include "reports/ReportCommands.h"
#include "reports/engine/PageStream.h"
#include "reports/engine/ReportControl.h"
#include "reports/engine/ReportError.h"
#include "reports/engine/ReportPreview.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>

using namespace dialogcontrols;
using reports::engine::ReportControl;
using reports::engine::ReportError;
using reports::engine::ReportPreview;

namespace {

const QStringList Languages{"pseudo", "de", "fr"};

QString listing(const QStringList& texts) { return "\n  " + texts.join("\n  "); }

// Fails with the texts found, so that the output names what escaped and where.
#define VERIFY_NONE(...)                                                                       \
    do {                                                                                       \
        const QStringList found = (__VA_ARGS__);                                             \
        QVERIFY2(found.isEmpty(), qPrintable(listing(found)));                                 \
    } while (false)

void useLanguage(const QString& language)
{
    if (language == "pseudo")
        pseudo::install();
    else
        pseudo::installLanguage(language);
}

// The three lists of a window shown at its default size: untranslated texts only under the
// pseudo-language (German and French keep Qt's and the catalogue's English words where they
// have no translation), clipped texts and accelerator clashes in every language.
void checkWindow(QWidget* window, const QString& language, const QStringList& data = {})
{
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (language == "pseudo")
        VERIFY_NONE(pseudo::untranslatedTexts(window, data));
    VERIFY_NONE(pseudo::clippedTexts(window));
    VERIFY_NONE(pseudo::mnemonicClashes(window));
}

QStringList unmarked(const QStringList& texts)
{
    QStringList out;
    for (const QString& t : texts)
        if (!pseudo::isMarked(t))
            out << t;
    return out;
}

// What is left of a message once its marked parts (a marked sentence may hold marked pieces)
// and the data it quotes are taken out, line by line; empty when every word was translated.
QString leftOver(QString text, const QStringList& data = {})
{
    static const QRegularExpression innermost(QStringLiteral("\u27e6[^\u27e6\u27e7]*\u27e7"));
    // Qt's command-line help loses the end of a long description when it wraps it: such a
    // mark ends before the next option or paragraph
    static const QRegularExpression unclosed(
        QStringLiteral("\u27e6[^\u27e6\u27e7]*?(?=\\n *-|\\n\\n|$)"));
    while (text.contains(innermost))
        text.remove(innermost);
    text.remove(unclosed);
    for (const QString& d : data)
        text.remove(d);
    QStringList left;
    for (const QString& line : text.split('\n'))
        if (!pseudo::isMarked(line))
            left << line.trimmed();
    return left.join(" | ");
}

QStringList leftOvers(const QStringList& texts, const QStringList& data = {})
{
    QStringList out;
    for (const QString& t : texts)
        if (const QString left = leftOver(t, data); !left.isEmpty())
            out << left + " (in: " + t + ")";
    return out;
}

// A catalogue of every kind with lookup rows, and a Paperbacks shelf of many books in one
// category, so that a report runs over several pages and a group goes on over a page break.
struct Session {
    TestCatalog cat;
    SelectionFixture fx{cat};
    ScriptedPrompts prompts;
    ModalDriver driver;
    int paperbacks = 0;

    explicit Session(int books = 0)
    {
        reports::FrmRpt::unloadInstance();
        copyDataFiles(cat.dir());
        paperbacks = cat.addMediaType("Long Shelf", app::BookTypeId);
        const int category = fx.id("Fiction");
        for (int i = 1; i <= books; ++i)
            cat.insert("Book", {{"MediaID", paperbacks},
                                {"CategoryID", category},
                                {"CopyrightDate", 1950},
                                {"Name", QString("Book %1").arg(i, 4, 10, QChar('0'))}});
        app::CurrentMediaId = paperbacks;
    }
    ~Session()
    {
        reports::FrmRpt::unloadInstance();
        app::ActiveReport = nullptr;
    }
    QString path(const QString& file) const { return QDir(cat.dir()).filePath(file); }
};

// A preview of the report file over all records, closed with the fixture.
struct Preview {
    QWidget owner;
    ReportControl control;
    QPointer<ReportPreview> window;

    explicit Preview(const QString& reportFile, int countSlice = -1,
                     const QString& formula = {})
    {
        owner.show();
        control.setParentWidget(&owner);
        control.setShowProgress(false);
        control.setReportFileName(reportFile);
        control.setDestination(reports::engine::ToWindow);
        control.setSelectionFormula(formula);
        control.setPreviewCountSlice(countSlice);
        control.run();
        window = qobject_cast<ReportPreview*>(control.lastPreview());
    }
    ~Preview()
    {
        if (window)
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QStringList textsOf(const reports::engine::Page& page, reports::engine::PrintedLine::Kind kind)
{
    QStringList out;
    for (const auto& line : page.lines)
        if (line.kind == kind)
            for (const auto& t : line.texts)
                out << t.text;
    return out;
}

struct ToolRun {
    int status = -1;
    QString out, err;
};

// kestrova-report in a child process under the pseudo-language, in the catalogue's folder.
ToolRun tool(const QString& dir, const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KESTROVA_TRANSLATION_FILE", pseudo::qmPath());
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir);
    p.start(QDir(qEnvironmentVariable("KESTROVA_BIN_DIR")).filePath("kestrova-report"), args);
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The words of a tool's output that no language changes: the program's and the options' names.
QString untranslatedOutput(QString text)
{
    static const QRegularExpression fixed(
        QStringLiteral("kestrova-report|(?<![\\w-])--?[a-z][a-z-]*|rptBook1\\.rpt"));
    return leftOver(text.remove(fixed));
}

} // namespace

class TestPseudoReports : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void destinationDialog_data();
    void destinationDialog();
    void selectionDialogs_data();
    void selectionDialogs();
    void reportMenus_data();
    void reportMenus();
    void preview_data();
    void preview();
    void previewWhileCounting();
    void progressWindow_data();
    void progressWindow();
    void commandMessages_data();
    void commandMessages();
    void engineMessages();
    void pageTexts_data();
    void pageTexts();
    void toolHelpAndErrors_data();
    void toolHelpAndErrors();
};

void TestPseudoReports::init() { pseudo::install(); }

void TestPseudoReports::cleanupTestCase() { pseudo::installLanguage("en"); }

void TestPseudoReports::destinationDialog_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& l : Languages)
        QTest::newRow(qPrintable(l)) << l;
}

void TestPseudoReports::destinationDialog()
{
    QFETCH(QString, language);
    useLanguage(language);
    Session s;
    QStringList formats, cut;
    s.driver.expect("frmRpt", [&](QWidget* dialog) {
        checkWindow(dialog, language);
        formats = comboTexts(dialog, "cmbFileType");
        // the longest format is shown whole, not cut under the arrow
        auto* types = child<toolkit::ComboBox>(dialog, "cmbFileType");
        for (const QString& f : formats)
            if (types->fontMetrics().horizontalAdvance(f) > types->width() - types->height())
                cut << f;
        ModalDriver::click(dialog, "cmdCancel");
    });
    reports::FrmRpt::instance().showModal(nullptr);
    QVERIFY(s.driver.allHandled());
    QCOMPARE(formats.size(), 6);
    VERIFY_NONE(cut);
    if (language == "pseudo")
        VERIFY_NONE(unmarked(formats));
}

void TestPseudoReports::selectionDialogs_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("dialog");
    for (const QString& l : Languages)
        for (const char* d : {"frmBookReport", "frmMusicReport", "frmMovieReport",
                              "frmTracksReport"})
            QTest::addRow("%s %s", qPrintable(l), d) << l << QString(d);
}

void TestPseudoReports::selectionDialogs()
{
    QFETCH(QString, language);
    QFETCH(QString, dialog);
    useLanguage(language);
    Session s;
    std::unique_ptr<QDialog> window;
    if (dialog == "frmTracksReport")
        window = std::make_unique<reports::FrmTracksReport>();
    else
        window = std::make_unique<reports::FrmReportSelection>(
            *reports::findSelectionDialogDef(dialog));
    s.driver.expect(dialog, [&](QWidget* shown) {
        checkWindow(shown, language);
        static_cast<QDialog*>(shown)->done(QDialog::Rejected);
    });
    window->exec();
    QVERIFY(s.driver.allHandled());
}

void TestPseudoReports::reportMenus_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("kind");
    for (const QString& l : Languages)
        for (const catalog::KindDef& k : catalog::itemKinds())
            QTest::addRow("%s %s", qPrintable(l), k.reportsMenu) << l << int(k.kind);
}

void TestPseudoReports::reportMenus()
{
    QFETCH(QString, language);
    QFETCH(int, kind);
    useLanguage(language);
    Session s;
    // the media list's own menu of the kind, walked alone: the rest of the window is not ours
    items::FrmMediaList list;
    const catalog::KindDef& k = catalog::kindDef(catalog::ItemKind(kind));
    auto* menu = list.findChild<QMenu*>(k.reportsMenu);
    QVERIFY(menu);
    QStringList texts;
    for (const QAction* a : menu->actions())
        texts << a->text();
    QVERIFY(!texts.isEmpty());
    if (language == "pseudo")
        VERIFY_NONE(unmarked(texts));
    QWidget host;
    host.setObjectName(k.reportsMenu);
    auto* bar = new QMenuBar(&host);
    bar->addMenu(menu);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    VERIFY_NONE(pseudo::mnemonicClashes(&host));
}

void TestPseudoReports::preview_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& l : Languages)
        QTest::newRow(qPrintable(l)) << l;
}

void TestPseudoReports::preview()
{
    QFETCH(QString, language);
    useLanguage(language);
    Session s(5);
    Preview p("rptBook2.rpt");
    QVERIFY(p.window);
    QVERIFY(p.window->counted());
    checkWindow(p.window, language);
    if (language == "pseudo") {
        QVERIFY2(pseudo::isMarked(p.window->windowTitle()), qPrintable(p.window->windowTitle()));
        const QWidget* view = p.window->findChild<QWidget*>("previewReport");
        QVERIFY(view);
        QVERIFY2(pseudo::isMarked(view->accessibleName()), qPrintable(view->accessibleName()));
    }
}

void TestPseudoReports::previewWhileCounting()
{
    // a report too long to count before its window shows: Cancel, the count so far; a slice of
    // no time counts 64 rows a turn of the event loop
    Session s(1000);
    Preview p("rptBook1.rpt", 0);
    QVERIFY(p.window);
    QVERIFY(QTest::qWaitForWindowExposed(p.window));
    for (int turn = 0; turn < 10 && p.window->status().isEmpty(); ++turn)
        QCoreApplication::processEvents();
    QVERIFY(!p.window->counted());
    QVERIFY(p.window->findChild<QPushButton*>("cmdCancel")->isVisible());
    QVERIFY2(pseudo::isMarked(p.window->status()), qPrintable(p.window->status()));
    checkWindow(p.window, "pseudo");
    try {
        p.window->exportPdf(s.path("early.pdf"));
        QFAIL("a PDF file was written before the pages were counted");
    } catch (const ReportError& e) {
        QVERIFY2(pseudo::isMarked(e.text()), qPrintable(e.text()));
    }
}

void TestPseudoReports::progressWindow_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& l : Languages)
        QTest::newRow(qPrintable(l)) << l;
}

void TestPseudoReports::progressWindow()
{
    QFETCH(QString, language);
    useLanguage(language);
    Session s(600);
    QWidget owner;
    owner.show();
    ReportControl control;
    control.setParentWidget(&owner);
    control.setShowProgress(true);
    control.setProgressDelay(0);
    control.setReportFileName("rptBook1.rpt");
    control.setSelectionFormula("");
    control.setDestination(reports::engine::ToFile);
    control.setPrintFileType(4);
    control.setPrintFileName("books.csv");
    QString label;
    s.driver.expect("dlgReportProgress", [&](QWidget* dialog) {
        checkWindow(dialog, language);
        label = static_cast<QProgressDialog*>(dialog)->labelText();
        child<QPushButton>(dialog, "")->click();
    });
    control.run();
    QVERIFY(s.driver.allHandled());
    QVERIFY(control.wasCancelled());
    QVERIFY(!label.isEmpty());
    if (language == "pseudo")
        QVERIFY2(pseudo::isMarked(label), qPrintable(label));
}

void TestPseudoReports::commandMessages_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("no file name") << "opDisk" << "";
    QTest::newRow("the catalogue itself") << "opDisk" << "Media.mdb";
    QTest::newRow("no printer") << "opPrinter" << "";
}

void TestPseudoReports::commandMessages()
{
    QFETCH(QString, destination);
    QFETCH(QString, fileName);
    Session s(3);
    ReportControl control;
    control.setShowProgress(false);
    QWidget mediaList;
    s.driver.expect("frmRpt", [&](QWidget* d) {
        child<QRadioButton>(d, destination)->click();
        child<toolkit::ComboBox>(d, "cmbFileType")->setListIndex(4);
        child<QLineEdit>(d, "txtFileName")->setText(fileName);
        ModalDriver::click(d, "cmdOK");
    });
    s.prompts.answerMessage(toolkit::AnswerOk);
    const auto& commands = reports::reportCommands();
    reports::RunReportCommand(commands.front(), &control, &mediaList);
    QVERIFY(s.driver.allHandled());
    const QStringList shown = s.prompts.messages();
    QCOMPARE(shown.size(), 1);
    VERIFY_NONE(leftOvers(shown, {"Media.mdb"}));
}

void TestPseudoReports::engineMessages()
{
    // refusals the windows show in a message box, each as the engine words it
    Session s(3);
    const std::vector<std::function<void(ReportControl&)>> failures{
        [](ReportControl& c) { c.setAction(2); },
        [](ReportControl& c) { c.setDataFiles(1, "Media.mdb"); },
        [](ReportControl& c) {
            c.setDestination(7);
            c.run();
        },
        [](ReportControl& c) {
            c.setDestination(reports::engine::ToPrinter);
            c.setCopiesToPrinter(0);
            c.run();
        },
        [](ReportControl& c) {
            c.setDestination(reports::engine::ToFile);
            c.setPrintFileType(5);
            c.setPrintFileName("x.txt");
            c.run();
        },
        [](ReportControl& c) {
            c.setDestination(reports::engine::ToFile);
            c.setPrintFileType(2);
            c.setPrintFileName(".");
            c.run();
        },
        [](ReportControl& c) { c.runToPdf(""); },
        [](ReportControl& c) {
            c.setDataFiles(0, "Missing.mdb");
            c.runToPdf("x.pdf");
        },
        [](ReportControl& c) {
            c.setSelectionFormula("{Book.Name} = 3");
            c.runToPdf("x.pdf");
        },
        [](ReportControl& c) {
            c.setSelectionFormula("{Book.Name} >= 'A' Or {Book.Name} <= 'B'");
            c.runToPdf("x.pdf");
        },
        [](ReportControl& c) {
            c.setSelectionFormula("'A' In {Book.Name}");
            c.runToPdf("x.pdf");
        },
    };
    QStringList texts;
    for (const auto& fail : failures) {
        ReportControl c;
        c.setShowProgress(false);
        c.setReportFileName("rptBook1.rpt");
        try {
            fail(c);
            QFAIL(qPrintable(QString("case %1 did not fail").arg(texts.size() + 1)));
        } catch (const ReportError& e) {
            texts << e.text();
        }
    }
    QCOMPARE(texts.size(), int(failures.size()));
    // the data the messages quote: names, the folder, the formulas
    const QStringList data{s.cat.dir(),
                           "Missing.mdb",
                           "Media.mdb",
                           "rptBook1.rpt",
                           "{Book.Name} >= 'A' Or {Book.Name} <= 'B'",
                           "{Book.Name} = 3",
                           "'A' In {Book.Name}",
                           "{Book.Name}",
                           "\"Or\"",
                           "'A'"};
    VERIFY_NONE(leftOvers(texts, data));
}

void TestPseudoReports::pageTexts_data()
{
    QTest::addColumn<QString>("reportFile");
    QTest::addColumn<QString>("formula");
    QTest::newRow("all records") << "rptBook2.rpt" << "";
    QTest::newRow("a year range") << "rptBook2.rpt"
                                  << "{Book.CopyrightDate} >= 1900 And {Book.CopyrightDate} <= 2000";
    QTest::newRow("a group over a page break") << "rptBook4.rpt" << "";
}

void TestPseudoReports::pageTexts()
{
    QFETCH(QString, reportFile);
    QFETCH(QString, formula);
    // the texts the engine writes on the pages itself: the selection under the title, the
    // footer's date and page number, a group's heading continued on the next page
    Session s(120);
    Preview p(reportFile, -1, formula);
    QVERIFY(p.window);
    p.window->finishCounting();
    QVERIFY(p.window->pageCount() > 1);
    using reports::engine::PrintedLine;
    const auto& first = p.window->page(1);
    const QStringList subtitle = textsOf(first, PrintedLine::Subtitle);
    QVERIFY(!subtitle.isEmpty());
    VERIFY_NONE(leftOvers(subtitle, {"Long Shelf", "Fiction", "1900", "2000"}));
    const QStringList footer = textsOf(first, PrintedLine::PageFooter);
    QCOMPARE(footer.size(), 2);
    VERIFY_NONE(unmarked(footer));
    if (reportFile == "rptBook4.rpt") {
        bool continued = false;
        for (const QString& t : textsOf(p.window->page(2), PrintedLine::GroupHeader))
            continued |= t.contains(QChar(0x27e6));
        QVERIFY2(continued, qPrintable(p.window->pageText(2).left(400)));
    }
}

void TestPseudoReports::toolHelpAndErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::newRow("--help") << QStringList{"--help"} << 0;
    QTest::newRow("no report file") << QStringList{"--pdf", "x.pdf"} << 2;
    QTest::newRow("two destinations")
        << QStringList{"--pdf", "x.pdf", "--type", "4", "--out", "x.csv", "rptBook1.rpt"} << 2;
    QTest::newRow("a word for the type")
        << QStringList{"--type", "csv", "--out", "x.csv", "rptBook1.rpt"} << 2;
    QTest::newRow("a missing catalogue")
        << QStringList{"--data", "Missing.mdb", "--pdf", "x.pdf", "rptBook1.rpt"} << 1;
}

void TestPseudoReports::toolHelpAndErrors()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    Session s;
    const ToolRun run = tool(s.cat.dir(), args);
    QCOMPARE(run.status, status);
    const QString said = status == 0 ? run.out : run.err;
    QVERIFY2(said.contains(QChar(0x27e6)), qPrintable(said));
    QCOMPARE(untranslatedOutput(said), QString());
}

int main(int argc, char* argv[])
{
    // a print scheduler that does not exist: no printer, whatever this machine has
    qputenv("CUPS_SERVER", "/nonexistent/kestrova/cups.sock");
    QApplication app(argc, argv);
    TestPseudoReports test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pseudo_reports.moc"
