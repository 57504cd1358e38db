// The reference side of the figures: the data work of each program figure done straight on
// SQLite, the floor that the program's layer and windows cannot go below.

#include "Cases.h"
#include "RawCatalog.h"

#include "reports/engine/PagePainter.h"
#include "reports/engine/ReportRun.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <functional>
#include <memory>
#include <stdexcept>

namespace bench {

namespace {

constexpr const char* CatalogFile = "Media.mdb";

// The same report's pages drawn by Qt's own PDF engine instead of the program's writer: the
// outside reference of the PDF figure (the same rows, layout and painter; another producer).
class QtPdfRun : public reports::engine::ReportRun {
public:
    using ReportRun::ReportRun;
    void toQtPdf(const QString& path)
    {
        using namespace reports::engine;
        QPdfWriter writer(path);
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         PaperMargins, QPageLayout::Millimeter));
        writer.setTitle(m_def.title);
        QPainter painter(&writer);
        const PagedReport shape = pageShape();
        PagePainter painted(shape);
        streamPages(0, 1000, [&](const Page& page, int index) {
            painted.paintNext(painter, writer, page, index);
        });
        if (!painter.end())
            throw std::runtime_error("Qt's PDF engine could not finish the file");
    }
};

double timed(const std::function<void()>& work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

std::vector<double> repeat(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int r = 0; r < runs; ++r)
        times.push_back(timed(work));
    return times;
}

qlonglong mediaId(RawCatalog& db, const char* name)
{
    return db.scalar("SELECT MediaID FROM MediaType WHERE MediaType = ?", {QString(name)});
}

qlonglong typeId(RawCatalog& db, const char* name)
{
    return db.scalar("SELECT TypeID FROM TableType WHERE TypeName = ?", {QString(name)});
}

// The rows of one media type in title order: the names and ids that the list shows, read from
// the index "Primary" alone (it holds MediaID, Name and the id).
void shelf(RawCatalog& db, qlonglong media)
{
    db.stepAll("SELECT \"BookID\", \"Name\" FROM \"Book\" WHERE \"MediaID\" = ? "
               "ORDER BY \"MediaID\", \"Name\"",
               {media});
}

// The same rows whole, as a table-type walk of the index reads them.
void shelfRows(RawCatalog& db, qlonglong media)
{
    db.stepAll("SELECT rowid, * FROM \"Book\" WHERE \"MediaID\" = ? "
               "ORDER BY \"MediaID\", \"Name\"",
               {media});
}

void bookRow(RawCatalog& db, qlonglong id)
{
    db.stepAll("SELECT * FROM \"Book\" WHERE \"BookID\" = ?", {id});
}

// The three record sources of the book editor's lookup lists.
void bookLookups(RawCatalog& db, qlonglong book)
{
    db.stepAll("SELECT * FROM \"Author\" ORDER BY \"Author\"");
    db.stepAll("SELECT * FROM \"Category\" WHERE \"TypeID\" = ? ORDER BY \"Category\"", {book});
    db.stepAll("SELECT * FROM \"Publisher\" WHERE \"TypeID\" = ?", {book});
}

qlonglong middleBook(RawCatalog& db, qlonglong media)
{
    return db.scalar("SELECT min(BookID) FROM Book WHERE MediaID = ?", {media})
        + db.scalar("SELECT count(*) FROM Book WHERE MediaID = ?", {media}) / 2;
}

} // namespace

std::vector<double> runHardeningCase(const CaseArgs& a, bool hardened)
{
    const QByteArray report = qgetenv("KESTROVA_BENCH_REPORT_SQL");
    if (a.name == "hardening-report" && report.isEmpty())
        throw std::runtime_error("no report query");
    return repeat(a.runs, [&] {
        std::unique_ptr<RawCatalog> db =
            hardened ? std::make_unique<RawCatalog>(CatalogFile, RawCatalog::Hardened{})
                     : std::make_unique<RawCatalog>(CatalogFile);
        db->checkHeader();
        if (a.name == "hardening-list")
            shelf(*db, mediaId(*db, "Books Shelf"));
        else
            db->stepAll(report.constData());
    });
}

std::vector<double> runReferenceCase(const CaseArgs& a)
{
    const QString& n = a.name;
    if (n.startsWith("hardening-"))
        return runHardeningCase(a, false);
    if (n == "main-window") // the start-up's work: open and check the file, read the kinds, list
        return repeat(a.runs, [] {
            RawCatalog db(CatalogFile, true);
            db.checkHeader();
            for (const char* kind : {"Book", "Movie", "Music"})
                typeId(db, kind);
            db.stepAll("SELECT rowid, * FROM \"MediaType\"");
        });
    if (n.startsWith("qt-pdf:")) { // qt-pdf:REPORTFILE:FORMULA
        return repeat(a.runs, [&] {
            reports::engine::RunSettings settings;
            settings.reportFile = n.section(':', 1, 1);
            settings.dataFile = CatalogFile;
            settings.formula = n.section(':', 2);
            QtPdfRun run(settings);
            run.prepare();
            run.toQtPdf("qt.pdf");
        });
    }
    if (n == "track-ok") {
        RawCatalog db(CatalogFile, true);
        const qlonglong album = db.scalar("SELECT MusicID FROM Music WHERE Name = ?",
                                          {QString("The Complete Recordings")});
        return repeat(a.runs, [&] { db.storeAlbumTotal(album); });
    }
    if (n == "media-list-save" || n == "media-list-delete") { // the one row's write
        RawCatalog db(CatalogFile, true);
        const qlonglong media = mediaId(db, "Books Shelf");
        qlonglong id = middleBook(db, media);
        const bool deleting = n == "media-list-delete";
        return repeat(a.runs, [&] {
            if (deleting)
                db.write("DELETE FROM \"Book\" WHERE \"BookID\" = ?", {id++});
            else
                db.write("UPDATE \"Book\" SET \"Name\" = substr('Renamed ' || \"Name\", 1, 50) "
                         "WHERE \"BookID\" = ?",
                         {id++});
        });
    }
    RawCatalog db(CatalogFile);
    const qlonglong book = typeId(db, "Book");
    if (n == "media-list-rows") {
        const qlonglong media = mediaId(db, "Books Shelf");
        return repeat(a.runs, [&] { shelfRows(db, media); });
    }
    if (n == "media-list" || n == "media-list-empty") {
        const qlonglong media = mediaId(db, n == "media-list" ? "Books Shelf" : "Books (empty)");
        return repeat(a.runs, [&] { shelf(db, media); });
    }
    if (n == "editor-open") { // the editor's data controls each open their own connection
        const qlonglong id = middleBook(db, mediaId(db, "Books Shelf"));
        return repeat(a.runs, [&] {
            std::vector<std::unique_ptr<RawCatalog>> controls;
            for (int c = 0; c < 4; ++c) { // the book and its author, category, publisher lists
                controls.push_back(std::make_unique<RawCatalog>(CatalogFile, true));
                controls.back()->checkHeader();
            }
            bookRow(*controls[0], id);
            controls[1]->stepAll("SELECT * FROM \"Author\" ORDER BY \"Author\"");
            controls[2]->stepAll("SELECT * FROM \"Category\" WHERE \"TypeID\" = ? "
                                 "ORDER BY \"Category\"",
                                 {book});
            controls[3]->stepAll("SELECT * FROM \"Publisher\" WHERE \"TypeID\" = ?", {book});
        });
    }
    if (n == "editor-reopen" || n == "book-combos") {
        const qlonglong id = middleBook(db, mediaId(db, "Books Shelf"));
        const bool lists = n != "editor-reopen";
        return repeat(a.runs, [&] {
            bookRow(db, id);
            if (lists)
                bookLookups(db, book);
        });
    }
    // the author list in name order; for the first opening the one run of a fresh process, on
    // a connection whose schema is read (as the program's is by its start-up) and whose page
    // cache is cold
    if (n == "lookup-load" || n == "lookup-load-first")
        return repeat(a.runs, [&] {
            db.stepAll("SELECT \"AuthorID\", \"Author\" FROM \"Author\" ORDER BY \"Author\"");
        });
    if (n == "lookup-delete") { // is the author used by any book? a full scan, no index
        const qlonglong unused = db.scalar("SELECT max(AuthorID) FROM Author");
        return repeat(a.runs, [&] {
            if (db.stepAll("SELECT 1 FROM \"Book\" WHERE \"AuthorID\" = ? LIMIT 1", {unused}))
                throw std::runtime_error("the last author is in use");
        });
    }
    throw std::runtime_error("no reference for " + n.toStdString());
}

} // namespace bench
