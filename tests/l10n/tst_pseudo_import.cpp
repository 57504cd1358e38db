// The import window and kestrova-import in the pseudo-language: every text the user reads on the
// way through an import (the window, the column plan, the field choices, the progress, the
// summaries and problems, the file dialog, the command's help and messages) went through the
// translation; and in German and French the window shows its texts whole and no two of its
// controls share an accelerator.

#include "PseudoWalk.h"
#include "TestCatalog.h"

#include "app/FrmImport.h"
#include "l10n/Translations.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// The lines of a text that hold letters outside the pseudo-language's marks, once the data
// named (file names, headings, values from the file) and the command's option names are taken
// out: what the user would read in English in a translated program.
QStringList unmarkedLines(const QString& text, QStringList data)
{
    // innermost first: an argument may be a translated text of its own
    static const QRegularExpression marked(QStringLiteral("\u27e6[^\u27e6\u27e7]*\u27e7"));
    static const QRegularExpression option(QStringLiteral("(?<![\\w])--?[A-Za-z][\\w-]*"));
    QString rest = text;
    for (QString before; before != rest;) {
        before = rest;
        rest.replace(marked, QStringLiteral(" "));
    }
    std::sort(data.begin(), data.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& d : data)
        rest.replace(d, QString());
    rest.replace(option, QString());
    QStringList found;
    const QStringList original = text.split('\n');
    const QStringList lines = rest.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!pseudo::isMarked(lines[i]))
            found << original.value(i);
    return found;
}

QString bin(const QString& name)
{
    return QDir(qEnvironmentVariable("KESTROVA_BIN_DIR")).filePath(name);
}

struct Run {
    int code = -1;
    QString out, err;
};

// kestrova-import in the pseudo-language, or in the session's language given, in the directory
// given.
Run importer(const QStringList& arguments, const QString& dir, const QString& language = {})
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(name);
    if (language.isEmpty()) {
        env.insert("KESTROVA_TRANSLATION_FILE", pseudo::qmPath());
    } else {
        env.insert("LANGUAGE", language);
        env.insert("LANG", language + "_" + language.toUpper() + ".UTF-8");
    }
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(dir);
    child.start(bin("kestrova-import"), arguments);
    if (!child.waitForFinished(60000))
        return {};
    return {child.exitCode(), QString::fromUtf8(child.readAllStandardOutput()),
            QString::fromUtf8(child.readAllStandardError())};
}

// A spreadsheet of no known layout: a column of no field (Colour), a title twice and a row short
// of values.
const QByteArray BooksWithAProblem = "Title,Author,Year published,Colour\n"
                                     "Dune,Frank Herbert,1965,red\n"
                                     "Dune,Frank Herbert,1965,\n"
                                     "Emma,Jane Austen\n";
const QByteArray Books = "Title,Author,Year published,Colour\n"
                         "Dune,Frank Herbert,1965,red\n"
                         "Emma,Jane Austen,1815,\n";
const QStringList BookData = {"Title", "Author", "Year published", "Colour", "Dune", "Emma",
                              "Frank Herbert", "Jane Austen", "red", "Novels"};

// An album whose second track has no time that the track list keeps, by two artists.
const QByteArray Albums =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tellico syntaxVersion=\"11\">\n"
    " <collection title=\"My Music\" type=\"4\">\n  <entry id=\"3\">\n"
    "   <title>Blue Train</title>\n"
    "   <artists><artist>John Coltrane</artist><artist>Lee Morgan</artist></artists>\n"
    "   <tracks><track><column>Blue Train</column><column>John Coltrane</column>"
    "<column>10:43</column></track>"
    "<track><column>Moment's Notice</column><column>John Coltrane</column>"
    "<column>nine minutes</column></track></tracks>\n"
    "  </entry>\n </collection>\n</tellico>\n";
const QStringList AlbumData = {"Blue Train", "John Coltrane", "Lee Morgan", "Moment's Notice",
                               "nine minutes", "Tellico music", "CDs"};

} // namespace

class PseudoImportTest : public QObject {
    Q_OBJECT
private slots:
    void init() { pseudo::install(); }
    void windowThroughAnImport();
    void tellicoWithProblems();
    void progressAndCancel();
    void fileDialog();
    void commandLine_data();
    void commandLine();
    void mapByTheSessionsWords_data();
    void mapByTheSessionsWords();
    void roomForLongerWords_data();
    void roomForLongerWords();

private:
    // A check of checkWindow's that failed ends the test function.
#define CHECK_WINDOW(window, data)                                                                 \
    do {                                                                                           \
        checkWindow(window, data);                                                                 \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)
    // The window's own texts and those of its field list, its layout line and its summary,
    // each of them through the translation.
    void checkWindow(app::FrmImport& window, const QStringList& data);
};

void PseudoImportTest::checkWindow(app::FrmImport& window, const QStringList& data)
{
    QStringList found = pseudo::untranslatedTexts(&window, data);
    // the fixed texts of the kind list, the field cells and the layout line are the program's
    auto* kind = window.findChild<QComboBox*>("cboKind");
    for (int i = 0; i < kind->count(); ++i)
        if (!pseudo::isMarked(kind->itemText(i)))
            found << "frmImport > cboKind: " + kind->itemText(i);
    auto* columns = window.findChild<QTableWidget*>("grdColumns");
    for (int r = 0; r < columns->rowCount(); ++r)
        if (!pseudo::isMarked(columns->item(r, 1)->text()))
            found << "frmImport > grdColumns field: " + columns->item(r, 1)->text();
    for (const QString& line : unmarkedLines(window.findChild<QLabel*>("lblLayout")->text(), data))
        found << "frmImport > lblLayout: " + line;
    const QString summary = window.findChild<QPlainTextEdit*>("txtSummary")->toPlainText();
    for (const QString& line : unmarkedLines(summary, data))
        found << "frmImport > txtSummary: " + line;
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    QVERIFY2(pseudo::mnemonicClashes(&window).isEmpty(),
             qPrintable(pseudo::mnemonicClashes(&window).join('\n')));
}

// A spreadsheet read, a column given its field in the grid's own list, checked with a problem,
// checked clean and imported.
void PseudoImportTest::windowThroughAnImport()
{
    TestCatalog c;
    const QString csv = c.dir() + "/books.csv";
    QVERIFY(writeFile(csv, BooksWithAProblem));
    QStringList data = BookData;
    data << csv << c.path();

    app::FrmImport window(c.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CHECK_WINDOW(window, data);

    auto* file = window.findChild<QLineEdit*>("txtFile");
    file->setText(csv);
    QTest::keyClick(file, Qt::Key_Return);
    auto* columns = window.findChild<QTableWidget*>("grdColumns");
    QCOMPARE(columns->rowCount(), 4);
    CHECK_WINDOW(window, data);

    // the field list of a cell: every choice in the pseudo-language
    columns->setFocus();
    columns->setCurrentCell(1, 1);
    columns->editItem(columns->item(1, 1));
    auto* fieldBox = columns->findChild<QComboBox*>("cboField");
    QVERIFY(fieldBox);
    QVERIFY2(pseudo::isMarked(fieldBox->accessibleName()), qPrintable(fieldBox->accessibleName()));
    QVERIFY(fieldBox->count() > 5);
    for (int i = 0; i < fieldBox->count(); ++i)
        QVERIFY2(pseudo::isMarked(fieldBox->itemText(i)), qPrintable(fieldBox->itemText(i)));
    // the Author column left out by choice, then given its field again
    fieldBox->setCurrentIndex(0);
    QTest::keyClick(fieldBox, Qt::Key_Return);
    // the delegate commits on its next turn of the event loop
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(columns->item(1, 1)->data(Qt::UserRole).toString().isEmpty());
    QVERIFY(columns->item(1, 1)->text().contains(QChar(0x27e6)));
    CHECK_WINDOW(window, data);
    columns->editItem(columns->item(1, 1));
    fieldBox = columns->findChild<QComboBox*>("cboField");
    QVERIFY(fieldBox);
    fieldBox->setCurrentIndex(fieldBox->findData("Author"));
    QTest::keyClick(fieldBox, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(columns->item(1, 1)->data(Qt::UserRole).toString(), QString("Author"));

    auto* media = window.findChild<QComboBox*>("cboMediaType");
    media->setCurrentText("Novels");
    auto* check = window.findChild<QPushButton*>("cmdCheck");
    auto* import = window.findChild<QPushButton*>("cmdImport");
    auto* summary = window.findChild<QPlainTextEdit*>("txtSummary");
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY2(!import->isEnabled(), qPrintable(summary->toPlainText()));
    QVERIFY2(summary->toPlainText().contains(csv + ":3:")
                 && summary->toPlainText().contains(csv + ":4:"),
             qPrintable(summary->toPlainText()));
    CHECK_WINDOW(window, data);

    QVERIFY(writeFile(csv, Books));
    QTest::keyClick(file, Qt::Key_Return);
    media->setCurrentText("Novels");
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY2(import->isEnabled(), qPrintable(summary->toPlainText()));
    CHECK_WINDOW(window, data);
    QTest::mouseClick(import, Qt::LeftButton);
    QCOMPARE(c.scalar("SELECT COUNT(*) FROM Book").toInt(), 2);
    QVERIFY2(summary->toPlainText().contains("Novels"), qPrintable(summary->toPlainText()));
    CHECK_WINDOW(window, data);
}

// A Tellico file whose album brings a track time that is none: refused, with the problem named;
// the same file without it imported, with the second artist kept in the memo.
void PseudoImportTest::tellicoWithProblems()
{
    TestCatalog c;
    const QString tc = c.dir() + "/music.xml";
    QVERIFY(writeFile(tc, Albums));
    QStringList data = AlbumData;
    data << tc << c.path();

    app::FrmImport window(c.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* file = window.findChild<QLineEdit*>("txtFile");
    file->setText(tc);
    QTest::keyClick(file, Qt::Key_Return);
    CHECK_WINDOW(window, data);

    window.findChild<QComboBox*>("cboMediaType")->setCurrentText("CDs");
    auto* summary = window.findChild<QPlainTextEdit*>("txtSummary");
    QTest::mouseClick(window.findChild<QPushButton*>("cmdCheck"), Qt::LeftButton);
    QVERIFY2(summary->toPlainText().contains("nine minutes"), qPrintable(summary->toPlainText()));
    CHECK_WINDOW(window, data);

    QVERIFY(writeFile(tc, QByteArray(Albums).replace("nine minutes", "9:11")));
    QTest::keyClick(file, Qt::Key_Return);
    window.findChild<QComboBox*>("cboMediaType")->setCurrentText("CDs");
    QTest::mouseClick(window.findChild<QPushButton*>("cmdCheck"), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QPushButton*>("cmdImport"), Qt::LeftButton);
    QCOMPARE(c.scalar("SELECT COUNT(*) FROM MusicTracks").toInt(), 2);
    CHECK_WINDOW(window, data);
    // the note kept in the memo is the program's sentence too
    const QString memo = c.scalar("SELECT Memo FROM Music").toString();
    QVERIFY2(memo.contains("Lee Morgan") && pseudo::isMarked(memo), qPrintable(memo));
}

// While a check runs: the title, the Cancel button and the summary's word; then Esc cancels and
// the summary says so.
void PseudoImportTest::progressAndCancel()
{
    TestCatalog c;
    const QString csv = c.dir() + "/many.csv";
    QByteArray rows = "Title,Author\n";
    for (int i = 0; i < 3000; ++i)
        rows += "Book " + QByteArray::number(i) + ",Someone\n";
    QVERIFY(writeFile(csv, rows));

    app::FrmImport window(c.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* file = window.findChild<QLineEdit*>("txtFile");
    file->setText(csv);
    QTest::keyClick(file, Qt::Key_Return);
    window.findChild<QComboBox*>("cboMediaType")->setCurrentText("Novels");

    QStringList whileRunning;
    bool ran = false;
    QTimer::singleShot(0, &window, [&] {
        ran = window.running();
        whileRunning = pseudo::untranslatedTexts(&window, {csv, "Novels"});
        whileRunning << unmarkedLines(
            window.findChild<QPlainTextEdit*>("txtSummary")->toPlainText(), {});
        QTest::keyClick(&window, Qt::Key_Escape);
        whileRunning << unmarkedLines(window.windowTitle(), {});
    });
    QTest::mouseClick(window.findChild<QPushButton*>("cmdCheck"), Qt::LeftButton);
    QVERIFY(ran);
    QVERIFY2(whileRunning.isEmpty(), qPrintable(whileRunning.join('\n')));
    const QString summary = window.findChild<QPlainTextEdit*>("txtSummary")->toPlainText();
    QVERIFY(!summary.isEmpty());
    QVERIFY2(pseudo::isMarked(summary), qPrintable(summary));
    QCOMPARE(c.scalar("SELECT COUNT(*) FROM Book").toInt(), 0);
}

// Browse...: the file dialog's title and its filters.
void PseudoImportTest::fileDialog()
{
    TestCatalog c;
    app::FrmImport window(c.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList found;
    bool seen = false;
    // as soon as the dialog is up; it is shown before its event loop runs this
    std::function<void()> look = [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, &window, look);
            return;
        }
        seen = true;
        found << pseudo::untranslatedTexts(dialog, {c.dir()});
        for (const QString& filter : dialog->nameFilters())
            if (!pseudo::isMarked(filter))
                found << "file dialog > filter: " + filter;
        dialog->reject();
    };
    QTimer::singleShot(0, &window, look);
    QTest::mouseClick(window.findChild<QPushButton*>("cmdBrowse"), Qt::LeftButton);
    QVERIFY(seen);
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

void PseudoImportTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addRow("help") << QStringList{"--help"} << 0;
    QTest::addRow("a wrong date order") << QStringList{"--date-order", "XYZ", "books.csv"} << 2;
    QTest::addRow("a wrong --map") << QStringList{"--map", "Colour", "books.csv"} << 2;
    QTest::addRow("no file") << QStringList{"--media-type", "Novels"} << 2;
    QTest::addRow("problems") << QStringList{"--media-type", "Novels", "--kind", "Book",
                                             "--strict", "bad.csv", "music.xml", "none.csv"}
                              << 1;
    QTest::addRow("a field no book has")
        << QStringList{"--media-type", "Novels", "--kind", "Book", "--map", "Colour=Tracks",
                       "books.csv"}
        << 1;
    QTest::addRow("a kind unknown") << QStringList{"--media-type", "Films", "plain.csv"} << 1;
    QTest::addRow("books imported") << QStringList{"--media-type", "Novels", "--kind", "Book",
                                                   "--ignore", "Colour", "books.csv"}
                                    << 0;
    QTest::addRow("a dry run") << QStringList{"--dry-run", "--media-type", "Novels", "--kind",
                                              "Book", "plain.csv"}
                               << 0;
    QTest::addRow("albums imported") << QStringList{"--media-type", "CDs", "good.xml"} << 0;
}

// The command's help, its answer to a wrong command line, a refused import's problems and an
// import's summary, each line through the translation.
void PseudoImportTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("books.csv"), Books));
    QVERIFY(writeFile(dir.filePath("bad.csv"), BooksWithAProblem));
    QVERIFY(writeFile(dir.filePath("music.xml"), Albums));
    QVERIFY(writeFile(dir.filePath("good.xml"), QByteArray(Albums).replace("nine minutes", "9:11")));
    QVERIFY(writeFile(dir.filePath("plain.csv"), "Title,Colour\nDune,red\n"));
    const Run r = importer(arguments, dir.path());
    QVERIFY2(r.code == code, qPrintable(r.out + r.err));
    QVERIFY(!(r.out + r.err).trimmed().isEmpty());
    QStringList data = BookData + AlbumData;
    data << "kestrova-import" << bin("kestrova-import") << "books.csv" << "bad.csv" << "music.xml"
         << "none.csv" << "plain.csv" << "good.xml" << "Media.mdb" << "XYZ" << "Films"
         // names of outside programs and formats, the same in every language
         << "Goodreads" << "LibraryThing" << "calibre" << "Discogs" << "IMDb" << "Letterboxd"
         << "Tellico" << "CSV" << "XML" << "UTF";
    // the last line of a wrong command line points to --help: the tools' shared words
    QString err = r.err;
    if (code == 2)
        err = err.section('\n', 0, 0);
    const QStringList found = unmarkedLines(r.out + '\n' + err, data);
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n') + "\n---\n" + r.out + r.err));
}

void PseudoImportTest::mapByTheSessionsWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("line");
    QTest::addRow("de, the German word") << "de" << "Autor" << "  Autor: 1 neu\n";
    QTest::addRow("de, the importer's word") << "de" << "Author" << "  Autor: 1 neu\n";
    QTest::addRow("fr, the French word") << "fr" << "auteur" << "  Auteur\u00a0: 1 nouveau\n";
    QTest::addRow("en") << "en" << "Author" << "  Author: 1 new\n";
}

// --map names a field by the word the messages list in the session's language, or by the
// importer's own; the summary names the lookup list in that language.
void PseudoImportTest::mapByTheSessionsWords()
{
    QFETCH(QString, language);
    QFETCH(QString, field);
    QFETCH(QString, line);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("writers.csv"), "Title,Writer\nDune,Frank Herbert\n"));
    const Run r = importer({"--media-type", "Novels", "--kind", "Book", "--map",
                            "Writer=" + field, "writers.csv"},
                           dir.path(), language);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY2(r.out.contains(line), qPrintable(r.out));
}

void PseudoImportTest::roomForLongerWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addRow("pseudo") << "pseudo";
    QTest::addRow("de") << "de";
    QTest::addRow("fr") << "fr";
}

// At its default size, before and after a file is read and after a check, the window shows its
// labels and buttons whole, and its accelerators stay apart.
void PseudoImportTest::roomForLongerWords()
{
    QFETCH(QString, language);
    if (language != "pseudo")
        pseudo::installLanguage(language);
    TestCatalog c;
    const QString csv = c.dir() + "/books.csv";
    QVERIFY(writeFile(csv, BooksWithAProblem));
    app::FrmImport window(c.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto checkRoom = [&](const char* when) {
        const QStringList clipped = pseudo::clippedTexts(&window);
        QVERIFY2(clipped.isEmpty(), qPrintable(QString(when) + ":\n" + clipped.join('\n')));
        const QStringList clashes = pseudo::mnemonicClashes(&window);
        QVERIFY2(clashes.isEmpty(), qPrintable(QString(when) + ":\n" + clashes.join('\n')));
    };
    checkRoom("at the start");
    if (QTest::currentTestFailed())
        return;
    auto* file = window.findChild<QLineEdit*>("txtFile");
    file->setText(csv);
    QTest::keyClick(file, Qt::Key_Return);
    QCoreApplication::processEvents();
    checkRoom("with the file read");
    // the grids' headings: the fields' captions over the file's columns
    for (const char* name : {"grdColumns", "grdPreview"}) {
        const QHeaderView* header = window.findChild<QTableWidget*>(name)->horizontalHeader();
        for (int i = 0; i < header->count(); ++i) {
            const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
            QVERIFY2(header->sectionSize(i) >= header->fontMetrics().horizontalAdvance(text),
                     qPrintable(QString("%1: %2").arg(name, text)));
        }
    }
    if (QTest::currentTestFailed())
        return;
    window.findChild<QComboBox*>("cboMediaType")->setCurrentText("Novels");
    QTest::mouseClick(window.findChild<QPushButton*>("cmdCheck"), Qt::LeftButton);
    QCoreApplication::processEvents();
    checkRoom("after the check");
    // the kind list shows its longest word whole beside its arrow
    auto* kind = window.findChild<QComboBox*>("cboKind");
    QVERIFY2(kind->width() >= kind->sizeHint().width(),
             qPrintable(QString("%1 < %2").arg(kind->width()).arg(kind->sizeHint().width())));
}

QTEST_MAIN(PseudoImportTest)

#include "tst_pseudo_import.moc"
