// The program side of the figures: the real windows, registered by the program's own start-up
// code, driven headless on the offscreen platform exactly as a user's clicks would drive them.

#include "BenchPrompts.h"
#include "Cases.h"

#include "app/RepairCatalog.h"
#include "app/Startup.h"
#include "reports/engine/ReportControl.h"
#include "reports/engine/ReportPreview.h"
#include "state/SharedState.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"
#include "toolkit/Twips.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QScreen>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <unistd.h>

namespace bench {

namespace {

using toolkit::Form;
using toolkit::Forms;

// Seen when a widget has painted itself: "to first paint" is what the user waits for.
class PaintWatch : public QObject {
public:
    // The filter goes in before the window is shown, so the first paint cannot be missed. Only
    // paints after construction count.
    explicit PaintWatch(QWidget* w) : m_w(w) { w->installEventFilter(this); }
    ~PaintWatch() override
    {
        // The widget may be destroyed before its watch; the QPointer is then null and there is no
        // filter to remove.
        if (m_w)
            m_w->removeEventFilter(this);
    }
    void wait()
    {
        QElapsedTimer t;
        t.start();
        // Events are handled in slices of about 5 ms until the paint arrives. After 60 seconds the
        // case fails instead of hanging the whole benchmark.
        while (!m_painted && t.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!m_painted)
            throw std::runtime_error("the window never painted");
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The flag is set just before the widget handles the event. Since this runs inside
        // processEvents, the painting is finished by the time wait() looks at the flag.
        if (e->type() == QEvent::Paint)
            m_painted = true;
        // False passes the event on; true would swallow it and the widget would never draw.
        return false;
    }

private:
    QPointer<QWidget> m_w;
    bool m_painted = false;
};

// Ends the case by exception, so callers can use what they checked without a further test.
void fail(const QString& text) { throw std::runtime_error(text.toStdString()); }

Form* form(const QString& name)
{
    Form* f = Forms::get(name);
    // A missing window throws its own type, not runtime_error, so the caller can tell a case that
    // this build cannot run from one that went wrong.
    if (!f)
        throw CaseUnavailableError{name};
    return f;
}

template <typename W>
W* child(QWidget* f, const char* name)
{
    // The search goes through all descendants and needs both the name and the type to match, so a
    // control of another class counts as missing.
    W* w = f->findChild<W*>(name);
    if (!w)
        fail(QString("%1 has no %2").arg(f->objectName(), name));
    return w;
}

void unloadAll()
{
    Forms::destroyAllQuietly();
    // Deferred deletions wait for a running event loop, and processEvents alone does not deliver
    // them. Sending them here makes sure that no window of this run lives on into the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The state right after start-up: CatalogDb open, kind ids read, every list dirty.
void startUp()
{
    // The reset comes first, so that it cannot wipe the values set below.
    app::ResetSharedState();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    app::ScreenHeight = std::int32_t(std::lround(toolkit::twipsFromPixels(screen.height())));
    app::ScreenWidth = std::int32_t(std::lround(toolkit::twipsFromPixels(screen.width())));
    app::OpenCatalog();
    app::ReadKindIds();
    app::BookListsDirty = app::MovieListsDirty = app::MusicListsDirty = true;
}

qlonglong scalar(const QString& sql, const QVariant& bind = {})
{
    // Returns the first column of the first row. No row and NULL both give 0, so min() over an
    // empty table is 0 and a lookup by name gives 0 when nothing matches.
    auto q = app::CatalogDb->query(sql);
    if (bind.isValid())
        q.bind(1, bind);
    return q.next() ? q.value(0).toLongLong() : 0;
}

// What the main window does when the user opens a media type.
void chooseMediaType(const QString& name)
{
    auto rs = app::CatalogDb->openRecordset("MediaType", catalog::RecordsetType::Dynaset);
    rs.findFirst(QString("MediaType = '%1'").arg(name));
    if (rs.noMatch())
        fail("no media type " + name);
    // Reached only when the type was found, so a failed lookup leaves the shared state as it was.
    // The cases read CurrentMediaId from here to work out what the windows should show.
    app::CurrentMediaName = name;
    app::CurrentMediaId = rs.field("MediaID").toInt();
    app::CurrentTypeId = rs.field("TypeID").toInt();
}

double timed(const std::function<void()>& work)
{
    QElapsedTimer t;
    t.start();
    work();
    // Nanoseconds to milliseconds: 2,500,000 ns gives 2.5. If the work throws, no time is
    // returned.
    return double(t.nsecsElapsed()) / 1e6;
}

// The start beside a backup: `due` removes the backups before each run, so the start makes one
// in the background; `quiet` starts as often with a fresh backup there. Both begin each run
// the same way, on a quiet disk (the last copy and its removal written) and a warm catalogue
// (read again after the copy took the page cache), so they differ only in the backup.
enum class BackupAtStart { Untouched, Due, Quiet };
// Each run loads the main window from nothing, times it to the first paint of its list, checks the
// contents and unloads it again.
std::vector<double> mainWindow(const CaseArgs& a, BackupAtStart backup = BackupAtStart::Untouched)
{
    std::vector<double> times;
    for (int r = 0; r < a.runs; ++r) {
        if (backup != BackupAtStart::Untouched) {
            if (backup == BackupAtStart::Due)
                QDir("Backups").removeRecursively();
            ::sync();
            QFile catalogue(app::CatalogFileName);
            // Reads the file in blocks of 1 MiB and drops them; the only purpose is to have its
            // pages in the cache.
            if (catalogue.open(QIODevice::ReadOnly))
                while (!catalogue.read(1 << 20).isEmpty()) {
                }
        }
        // Only the shared state is reset; startUp() is not called, so whatever the window does to
        // open the catalogue falls inside the timing.
        app::ResetSharedState();
        toolkit::ListBox* list = nullptr;
        times.push_back(timed([&] {
            Form* f = form("FrmMain");
            list = child<toolkit::ListBox>(f, "lstMedia");
            PaintWatch watch(list->viewport());
            f->showForm();
            watch.wait();
        }));
        // The count is compared after the clock has stopped but before unloadAll(), which destroys
        // the list.
        if (list->listCount() != scalar("SELECT count(*) FROM MediaType"))
            fail("the main window did not list every media type");
        unloadAll(); // waits for the backup
        if (backup == BackupAtStart::Due && QDir("Backups").entryList(QDir::Files).size() != 1)
            fail("the start made no backup");
        // The backup that was there before must still be the only file; a second one means the
        // start copied the catalogue again and the time is no quiet one.
        if (backup == BackupAtStart::Quiet && QDir("Backups").entryList(QDir::Files).size() != 1)
            fail("the start made a backup that was not due");
    }
    return times;
}

std::vector<double> mediaList(const CaseArgs& a, const QString& mediaType)
{
    startUp();
    chooseMediaType(mediaType);
    // The expected count comes straight from the table, so a list that was filled only in part
    // cannot pass as a fast one.
    const qlonglong expected = scalar("SELECT count(*) FROM Book WHERE MediaID = ?",
                                      app::CurrentMediaId);
    std::vector<double> times;
    for (int r = 0; r < a.runs; ++r) {
        toolkit::ListBox* list = nullptr;
        // The window was unloaded after the previous run, so each time covers creating it, filling
        // the list and the first paint.
        times.push_back(timed([&] {
            Form* f = form("frmMediaList");
            list = child<toolkit::ListBox>(f, "lstMedia");
            PaintWatch watch(list->viewport());
            f->showForm();
            watch.wait();
        }));
        if (list->listCount() != expected)
            fail(QString("the media list shows %1 items, not %2").arg(list->listCount())
                     .arg(expected));
        unloadAll();
    }
    return times;
}

// Delete or Save of one book in an open media list, until the list has painted again: what a
// user waits for after the click, which must not grow with the list's length.
std::vector<double> mediaListEdit(const CaseArgs& a, bool deleting)
{
    startUp();
    chooseMediaType("Books Shelf");
    BenchPrompts prompts;
    // Yes lets a deletion go through; with the default No the book would stay and the check below
    // would fail.
    prompts.answerYes = true;
    toolkit::setPrompts(&prompts);
    Form* f = form("frmMediaList");
    f->showForm();
    QCoreApplication::processEvents();
    auto* list = child<toolkit::ListBox>(f, "lstMedia");
    std::vector<double> times;
    for (int r = 0; r < a.runs; ++r) {
        // Read again in each run, because a deletion shortens the list. With 100,000 books run 0
        // takes row 50,000; after one deletion run 1 takes (49,999 + 7,919) % 99,999 = 57,918. The
        // remainder keeps the row inside the list, which must not be empty.
        const int count = list->listCount();
        // rows far apart, so no run finds its pages cached by the run before
        list->setListIndex(int((count / 2 + qint64(r) * 7919) % count));
        // The id is kept now, since after the deletion the same row may hold another book.
        const int id = list->itemData(list->listIndex());
        // Repaints caused by the new selection are handled before the clock starts; otherwise the
        // watch could take one of them for the answer to the click.
        QCoreApplication::processEvents();
        if (deleting) {
            auto* del = child<QPushButton>(f, "cmdDelete");
            times.push_back(timed([&] {
                PaintWatch watch(list->viewport());
                del->click();
                watch.wait();
            }));
            // Both sides are checked: the list must be one row shorter and the book gone from the
            // table.
            if (list->listCount() != count - 1
                || scalar("SELECT count(*) FROM Book WHERE BookID = ?", id) != 0)
                fail("Delete did not remove the book: " + prompts.messages.join(" / "));
        } else {
            // Opening the editor and typing the name stay outside the timing; only the save and
            // the repaint of the list count.
            child<QPushButton>(f, "cmdEdit")->click();
            Form* editor = form("frmBook");
            QCoreApplication::processEvents();
            auto* name = child<QLineEdit>(editor, "txtName");
            // The prefix with the run number changes the name, so the list has something new to
            // show: "Atlas" becomes "Renamed 2 Atlas" in run 2. The result is cut to 50
            // characters, and the check below compares with the cut text.
            const QString renamed = QString("Renamed %1 %2").arg(r).arg(name->text()).left(50);
            name->setText(renamed);
            auto* save = child<QPushButton>(editor, "cmdSave");
            times.push_back(timed([&] {
                PaintWatch watch(list->viewport());
                save->click();
                watch.wait();
            }));
            if (list->text() != renamed || list->listCount() != count)
                fail("Save did not show the renamed book: " + prompts.messages.join(" / "));
        }
    }
    // The prompts object is local, so it is unhooked before it goes out of scope.
    toolkit::setPrompts(nullptr);
    unloadAll();
    return times;
}

// Two books in the middle of the shelf, so the editor opens one and then the other.
std::pair<int, int> middleBooks()
{
    // Counts on the shelf's ids being consecutive and on at least three books. With 10,000 books
    // from id 1 the pair is 5001 and 5002.
    const qlonglong n = scalar("SELECT count(*) FROM Book WHERE MediaID = ?", app::CurrentMediaId);
    const qlonglong first = scalar("SELECT min(BookID) FROM Book WHERE MediaID = ?",
                                   app::CurrentMediaId);
    return {int(first + n / 2), int(first + n / 2 + 1)};
}

void checkEditorShows(Form* f, int bookId)
{
    // The name is read from the table by id, so an editor that still shows the previous book is
    // caught.
    auto q = app::CatalogDb->query("SELECT Name FROM Book WHERE BookID = ?");
    q.bind(1, bookId);
    q.next();
    if (child<QLineEdit>(f, "txtName")->text() != q.value(0).toString())
        fail("the book editor does not show the book it was opened for");
}

std::vector<double> editorFirstOpening(const CaseArgs& a)
{
    std::vector<double> times;
    for (int r = 0; r < a.runs; ++r) {
        // Done again for each run, so every opening finds an unloaded window and dirty lists, as
        // the first one after start-up does.
        startUp();
        chooseMediaType("Books Shelf");
        const int id = middleBooks().first;
        // The editor gets its book through the shared state, so the id is set before the window is
        // loaded.
        app::CurrentItemId = id;
        Form* f = nullptr;
        times.push_back(timed([&] {
            f = form("frmBook");
            // The clock stops at the paint of the name field, not of the whole window.
            PaintWatch watch(child<QLineEdit>(f, "txtName"));
            f->showForm();
            watch.wait();
        }));
        checkEditorShows(f, id);
        unloadAll();
    }
    return times;
}

// Later openings: the window is loaded; dirtyLists says whether the lookup lists reload.
std::vector<double> editorReopening(const CaseArgs& a, bool dirtyLists)
{
    startUp();
    chooseMediaType("Books Shelf");
    const auto [one, other] = middleBooks();
    Form* f = form("frmBook");
    // This opening is not timed; it loads the window, so the runs below measure only showing it
    // again.
    app::CurrentItemId = one;
    f->showForm();
    const qlonglong authors = scalar("SELECT count(*) FROM Author");
    std::vector<double> times;
    for (int r = 0; r < a.runs; ++r) {
        // Closes the editor left open by the opening before, outside the timing.
        child<QPushButton>(f, "cmdCancel")->click();
        QCoreApplication::processEvents();
        // The book shown before the loop is the first of the pair, so run 0 takes the other, run 1
        // the first again, and so on. No opening repeats the book just shown.
        const int id = r % 2 ? one : other;
        app::CurrentItemId = id;
        // Set before each run, because a load may clear the flag. When true, the time includes
        // filling the lookup lists again.
        app::BookListsDirty = dirtyLists;
        times.push_back(timed([&] {
            PaintWatch watch(child<QLineEdit>(f, "txtName"));
            f->showForm();
            watch.wait();
        }));
        checkEditorShows(f, id);
        // Checked only when a reload was asked for: a list shorter than the table would mean the
        // time does not cover the full load.
        if (dirtyLists && child<toolkit::ComboBox>(f, "dbcAuthor")->listCount() != authors)
            fail("the author list does not hold every author");
    }
    unloadAll();
    return times;
}

// first: only the first opening of the process, the one after start-up
std::vector<double> lookupLoad(const CaseArgs& a, bool first)
{
    startUp();
    const qlonglong authors = scalar("SELECT count(*) FROM Author");
    std::vector<double> times;
    // With first set there is a single run whatever args.runs says, as a second one in this
    // process would no longer be a first opening.
    for (int r = 0; r < (first ? 1 : a.runs); ++r) {
        toolkit::ListBox* list = nullptr;
        times.push_back(timed([&] {
            Form* f = form("frmAuthor");
            list = child<toolkit::ListBox>(f, "lstData");
            PaintWatch watch(list->viewport());
            f->showForm();
            watch.wait();
        }));
        if (list->listCount() != authors)
            fail("the author editor does not list every author");
        unloadAll();
    }
    return times;
}

std::vector<double> lookupDelete(const CaseArgs& a)
{
    startUp();
    // the generator leaves the last authors unused: the check has to read the whole table
    const int unused = int(scalar("SELECT max(AuthorID) FROM Author"));
    // An author in use could end the check early and bring up a refusal instead of the question,
    // which would be a different path from the one measured.
    if (scalar("SELECT count(*) FROM Book WHERE AuthorID = ?", unused) != 0)
        fail("the last author is in use");
    // The answer stays No, so the author survives and each run can ask about the same row again.
    BenchPrompts prompts;
    toolkit::setPrompts(&prompts);
    Form* f = form("frmAuthor");
    f->showForm();
    auto* list = child<toolkit::ListBox>(f, "lstData");
    int row = -1;
    // Rows are matched by the id they carry, not by position, since the highest id need not be the
    // last row shown.
    for (int i = 0; i < list->listCount() && row < 0; ++i)
        if (list->itemData(i) == unused)
            row = i;
    if (row < 0)
        fail("the unused author is not listed");
    auto* del = child<QPushButton>(f, "cmdDelete");
    std::vector<double> times;
    for (int r = 0; r < a.runs; ++r) {
        list->setListIndex(row);
        // Cleared so that the single message expected below belongs to this click.
        prompts.messages.clear();
        // click() returns when its handler has finished, so the time covers the usage check and
        // the question, answered at once. No repaint is awaited, as nothing is deleted.
        times.push_back(timed([&] { del->click(); }));
        if (prompts.messages.size() != 1
            || !prompts.messages.front().startsWith("Are you sure you want to delete "))
            fail("Delete did not ask about the unused author: " + prompts.messages.join(" / "));
    }
    toolkit::setPrompts(nullptr);
    unloadAll();
    return times;
}

std::vector<double> trackListOk(const CaseArgs& a)
{
    startUp();
    chooseMediaType("Music Shelf");
    const int album = int(scalar("SELECT MusicID FROM Music WHERE Name = ?",
                                 QString("The Complete Recordings")));
    // scalar() gives 0 when no album has that name.
    if (!album)
        fail("the catalogue has no long album");
    BenchPrompts prompts;
    toolkit::setPrompts(&prompts);
    std::vector<double> times;
    for (int r = 0; r < a.runs; ++r) {
        // Album id and name are both set before the window is loaded, so that it opens for this
        // album.
        app::CurrentItemId = album;
        app::CurrentAlbumName = "The Complete Recordings";
        Form* f = form("frmTracks");
        f->showForm();
        QCoreApplication::processEvents();
        // Loading and showing the tracks are left out; the time is that of the OK handler alone.
        times.push_back(timed([&] { child<QPushButton>(f, "cmdOK")->click(); }));
        // The messages are never cleared here, so one from any run ends the case.
        if (!prompts.messages.isEmpty())
            fail("OK showed a message: " + prompts.messages.join(" / "));
        auto q = app::CatalogDb->query("SELECT PlayingTime FROM Music WHERE MusicID = ?");
        q.bind(1, album);
        if (!q.next() || q.value(0).isNull())
            fail("OK stored no playing time");
    }
    toolkit::setPrompts(nullptr);
    unloadAll();
    return times;
}

std::vector<double> repair(const CaseArgs& a)
{
    BenchPrompts prompts;
    toolkit::setPrompts(&prompts);
    std::vector<double> times;
    for (int r = 0; r < a.runs; ++r) {
        // QFile::copy does not overwrite, so the file of the run before has to go first. Each
        // repair then starts from the same pristine catalogue, and the copying is not timed.
        QFile::remove(app::CatalogFileName);
        if (!QFile::copy(a.source, app::CatalogFileName))
            fail("cannot copy the catalogue");
        times.push_back(timed([] { app::RepairCatalog(app::CatalogFileName); }));
        if (!prompts.messages.isEmpty())
            fail("repair showed a message: " + prompts.messages.join(" / "));
        // A finished repair leaves the catalogue under its own name and no compact file beside it.
        if (QFile::exists(app::CompactFileName) || !QFile::exists(app::CatalogFileName))
            fail("repair left the files in a wrong state");
    }
    toolkit::setPrompts(nullptr);
    return times;
}

// The report preview as a report command opens it (every record of the catalogue's first media
// type of the report's kind): "first" times the run until the first page is drawn on screen,
// "last" then the step to the last page, drawn; the last page must read "Page M of M".
std::vector<double> preview(const CaseArgs& a, const QString& report, bool last)
{
    using namespace reports::engine;
    app::OpenCatalog();
    // The kind serves both as the table to search and as the field prefix in the formula: for a
    // name starting with rptMus and media type 3 the formula is {Music.MediaID} = 3. Names with
    // neither prefix count as book reports.
    const QString kind = report.startsWith("rptMus")   ? "Music"
                         : report.startsWith("rptMov") ? "Movie"
                                                       : "Book";
    const qlonglong media = scalar(QString("SELECT MIN(MediaID) FROM %1").arg(kind));
    std::vector<double> times;
    for (int r = 0; r < a.runs; ++r) {
        QWidget owner;
        owner.show();
        ReportControl c;
        c.setParentWidget(&owner);
        c.setReportFileName(report);
        c.setDestination(ToWindow);
        c.setSelectionFormula(QString("{%1.MediaID} = %2").arg(kind).arg(media));
        QElapsedTimer t;
        // Started after the control is set up, so setting its properties is not part of the time.
        t.start();
        c.run();
        auto* preview = qobject_cast<ReportPreview*>(c.lastPreview());
        if (!preview)
            fail("the report opened no preview");
        // The preview goes on counting pages while events are handled. The time to the first page
        // therefore includes the full count, and the page total is final when it is read below.
        while (!preview->counted())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QWidget* view = child<QWidget>(preview, "previewReport");
        auto* area = qobject_cast<QAbstractScrollArea*>(view);
        if (!area)
            fail("the page view scrolls no pages");
        // repaint() draws before it returns, where update() would only queue the drawing and the
        // clock would stop too early.
        area->viewport()->repaint();
        double ms = double(t.nsecsElapsed()) / 1e6;
        const int pages = preview->pageCount();
        if (last) {
            // Restarted, so "last" holds only the jump and its drawing, not the run before it.
            t.restart();
            child<QAction>(preview, "actLastPage")->trigger();
            area->viewport()->repaint();
            ms = double(t.nsecsElapsed()) / 1e6;
            // The text proves that the jump ended on the real last page: with 12 pages it must
            // contain "Page 12 of 12".
            const QString text = preview->pageText(preview->currentPage());
            if (preview->currentPage() != pages ||
                !text.contains(QString("Page %1 of %1").arg(pages)))
                fail(QString("the last page (%1) does not read Page %2 of %2")
                         .arg(preview->currentPage())
                         .arg(pages));
        }
        if (pages < 1)
            fail("the preview has no pages");
        times.push_back(ms);
        preview->close();
        // Carries out any deletion that closing has posted while the owner window still exists;
        // the owner goes at the end of this round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return times;
}

// A report to the default printer, as the destination dialog's Printer sends it: the time until
// the scheduler has the whole job (print:REPORTFILE:FORMULA).
std::vector<double> print(const CaseArgs& a, const QString& report, const QString& formula)
{
    std::vector<double> times;
    for (int r = 0; r < a.runs; ++r) {
        reports::engine::ReportControl c;
        // Without the progress display its drawing does not count towards the time.
        c.setShowProgress(false);
        c.setReportFileName(report);
        c.setSelectionFormula(formula);
        c.setDestination(reports::engine::ToPrinter);
        times.push_back(timed([&] { c.run(); }));
        // A cancelled run would look fast without having sent the whole job.
        if (c.wasCancelled())
            fail("the print run was cancelled");
    }
    return times;
}

} // namespace

std::vector<double> runProgramCase(const CaseArgs& a)
{
    const QString& n = a.name;
    // Answered before the windows are registered, since these cases compare connections and need
    // no window.
    if (n.startsWith("hardening-"))
        return runHardeningCase(a, true);
    // Has to come before any case, because form() finds only registered windows.
    app::RegisterAllForms();
    if (n == "main-window")
        return mainWindow(a);
    if (n == "main-window-backup-due")
        return mainWindow(a, BackupAtStart::Due);
    if (n == "main-window-backup-quiet")
        return mainWindow(a, BackupAtStart::Quiet);
    if (n == "media-list")
        return mediaList(a, "Books Shelf");
    if (n == "media-list-empty")
        return mediaList(a, "Books (empty)");
    // One function serves both names; the comparison chooses deletion or saving. The pairs below
    // work the same way.
    if (n == "media-list-save" || n == "media-list-delete")
        return mediaListEdit(a, n == "media-list-delete");
    if (n == "editor-open")
        return editorFirstOpening(a);
    if (n == "editor-reopen")
        return editorReopening(a, false);
    if (n == "book-combos")
        return editorReopening(a, true);
    if (n == "lookup-load" || n == "lookup-load-first")
        return lookupLoad(a, n == "lookup-load-first");
    if (n == "lookup-delete")
        return lookupDelete(a);
    if (n == "track-ok")
        return trackListOk(a);
    if (n == "repair")
        return repair(a);
    // The report is the second field and the formula is everything after the second colon, so it
    // may contain colons itself: "print:a.rpt:{Book.MediaID} = 1" gives "a.rpt" and
    // "{Book.MediaID} = 1".
    if (n.startsWith("print:"))
        return print(a, n.section(':', 1, 1), n.section(':', 2));
    // Everything after the first colon is the report name.
    if (n.startsWith("preview-first:") || n.startsWith("preview-last:"))
        return preview(a, n.section(':', 1), n.startsWith("preview-last:"));
    fail("no such case: " + n);
    // Not reached, since fail() throws.
    return {};
}

} // namespace bench
