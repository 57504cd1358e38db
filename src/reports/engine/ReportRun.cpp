/*
 * Runs one report from its report file and data file to laid-out pages, a disk file, a PDF or a
 * stream of pages. prepare comes first: it sets up the definition, query, database and progress
 * that the output methods use. Rows then travel in one of two ways: forEachRow pushes them into
 * bands or a record writer, while rowSource hands out a function from which a PageStream pulls
 * them. Engine errors leave as ReportError, and a cancel noticed by the progress leaves as
 * ReportCancelled.
 */
#include "reports/engine/ReportRun.h"

#include "catalog/Database.h"
#include "l10n/Translations.h"
#include "reports/engine/CharacterGrid.h"
#include "reports/engine/PagePainter.h"
#include "reports/engine/PageStream.h"
#include "reports/engine/Paginator.h"
#include "reports/engine/RecordWriters.h"
#include "reports/engine/ReportBands.h"
#include "reports/engine/ReportError.h"
#include "reports/engine/ReportFile.h"
#include "reports/engine/ReportFileParser.h"
#include "reports/engine/PdfFile.h"
#include "reports/engine/ReportQuery.h"
#include "reports/engine/SelectionText.h"

#include <QDir>
#include <QFileInfo>

namespace reports::engine {

ReportRun::ReportRun(RunSettings settings) : m_settings(std::move(settings)) {}

ReportRun::~ReportRun() = default;

bool ReportRun::isFileType(int code) { return (code >= 0 && code <= 4) || code == 6; }

// The steps depend on each other: the formula is compiled against the translated definition, the
// query needs both, and the subtitle needs the open database. Missing file names and a missing
// data file are reported before any progress is shown.
void ReportRun::prepare()
{
    if (m_settings.reportFile.isEmpty())
        throw ReportError(tr("No report file was given."));
    m_def = ReportFileParser::parseFile(QDir::current().filePath(m_settings.reportFile));
    // the report speaks the session's language where its file has the words
    m_def = m_def.translated(l10n::installedLanguage());
    fitDates();
    m_formula = FormulaCompiler::compile(m_settings.formula, m_def);
    m_query = std::make_shared<ReportQuery>(m_def, m_formula);

    const QString data = m_settings.dataFile;
    if (data.isEmpty())
        throw ReportError(tr("No data file was given for the report."));
    const QFileInfo info(QDir::current(), data);
    if (!info.exists())
        throw ReportError(tr("The data file \"%1\" was not found in %2.")
                              .arg(info.fileName(), info.absolutePath()));
    const QString label = tr("Preparing the report \"%1\"...").arg(m_def.title);
    m_progress = m_settings.progress ? m_settings.progress(label) : nullptr;
    // The plain RunProgress takes the place of a missing one, so later code can call m_progress
    // without testing for null.
    if (!m_progress)
        m_progress = std::make_unique<RunProgress>();
    try {
        m_db = catalog::Database::open(info.filePath());
        // The watch is set up before the first query, so the count below can be cancelled too.
        if (m_progress->shown())
            m_watched.emplace(*m_db, m_watch);
        m_subtitle = describeSelection();
        if (m_progress->shown()) {
            // only a progress bar needs the number of rows beforehand
            catalog::Query count = m_db->query(m_query->countSql());
            // Bound parameters are numbered from 1, the list from 0.
            for (int i = 0; i < m_query->parameters().size(); ++i)
                count.bind(i + 1, m_query->parameters()[i]);
            m_total = count.next() ? count.value(0).toLongLong() : 0;
        }
    } catch (const catalog::EngineError& e) {
        // A cancel arrives as an engine error as well, so it is sorted out before the error is
        // worded as a failure of the data file.
        if (e.number() == catalog::ErrCancelled)
            throw ReportCancelled{};
        throw ReportError(tr("The data file \"%1\" cannot be used for the report \"%2\": %3")
                              .arg(info.fileName(), m_def.fileName, e.text()));
    }
}

void ReportRun::fitDates()
{
    // a date column as wide as this locale's dates, as far as the page allows; a date that
    // still does not fit prints as '#', never cut
    // (the data files keep the widths of the report file: their dates are ISO)
    m_printed = m_def;
    if (m_printed.layout != LayoutKind::Table)
        return;
    // Starts at -1 because each column adds its width and one space, but nothing follows the last:
    // widths 10, 20 and 8 use 40.
    int used = -1;
    for (const auto& c : m_printed.columns)
        used += c.width + 1;
    for (auto& c : m_printed.columns) {
        if (c.format != ValueFormat::Date || c.width >= m_text.dateWidth())
            continue;
        // The page may have less room than the date wants: a column of 8 for dates of 10 on a page
        // of 80 with 79 used grows by 1, to 9. Columns further left take the free room first.
        const int more = std::min(m_text.dateWidth() - c.width, m_printed.pageWidth - used);
        if (more <= 0)
            continue;
        c.width += more;
        used += more;
    }
}

void ReportRun::pollProgress()
{
    // runs inside SQLite's progress handler: nothing may be thrown through it
    try {
        m_progress->poll();
    } catch (const ReportCancelled&) {
        // The cancel is only noted here. When the engine then reports ErrCancelled, the catch
        // blocks in prepare and forEachRow turn it back into ReportCancelled.
        m_watch.cancel();
    }
}

// Empty until prepare has built the query.
QString ReportRun::selectSql() const { return m_query ? m_query->selectSql() : QString(); }

QString ReportRun::describeSelection() const
{
    return SelectionText::describe(m_formula, m_def, *m_db, m_text);
}

// Calls fn once for each row, with the values in the order of the query's fields. The same vector
// is refilled every time, so fn must copy whatever it wants to keep. from and to are the part of
// the progress bar this reading fills.
template <class RowFn> void ReportRun::forEachRow(RowFn&& fn, int from, int to)
{
    const int n = int(m_query->fields().size());
    std::vector<QVariant> row(static_cast<size_t>(n));
    qint64 done = 0;
    try {
        catalog::Query q = m_db->query(m_query->selectSql());
        for (int i = 0; i < m_query->parameters().size(); ++i)
            q.bind(i + 1, m_query->parameters()[i]);
        while (q.next()) {
            for (int i = 0; i < n; ++i)
                row[size_t(i)] = q.value(i);
            fn(row);
            // Advancing after fn means a row is handled in full before a cancel can end the loop.
            m_progress->advance(++done, m_total, from, to);
        }
    } catch (const catalog::EngineError& e) {
        if (e.number() == catalog::ErrCancelled)
            throw ReportCancelled{};
        throw ReportError(ReportRun::tr("The report \"%1\" could not read its data: %2")
                              .arg(m_def.fileName, e.text()));
    }
}

std::vector<PrintedLine> ReportRun::titleLines() const
{
    const int w = m_def.pageWidth;
    return {PrintedLine{PrintedLine::Title, {{0, w, m_def.title, Align::Left, TextStyle::Title}}},
            PrintedLine{PrintedLine::Subtitle, {{0, w, m_subtitle, Align::Left}}},
            PrintedLine{PrintedLine::Blank}};
}

// The title lines and column headings go in together as the page header. The headings come from
// m_printed, so they match the widened date columns. A valid printDate in the settings replaces
// today in the footer.
Paginator ReportRun::paginator() const
{
    std::vector<PrintedLine> header = titleLines();
    for (auto& l : ReportBands::headingLines(m_printed))
        header.push_back(std::move(l));
    const QDate today = m_settings.printDate.isValid() ? m_settings.printDate
                                                        : QDate::currentDate();
    return Paginator(m_printed.pageWidth, m_printed.pageLength, std::move(header),
                     //: the page footer; %1 is the date the report was printed
                     tr("Printed on %1").arg(m_text.date(today)),
                     ReportBands::usedWidth(m_printed));
}

// bands.finish ends the bands after the last row and may still add lines, so the caller must
// finish the paginator only after this returns.
void ReportRun::runBands(Paginator& pages, int from, int to)
{
    ReportBands bands(
        m_printed, [this](const FieldRef& f) { return m_query->position(f); }, m_text, pages);
    forEachRow([&bands](const std::vector<QVariant>& row) { bands.row(row); }, from, to);
    bands.finish();
}

PagedReport ReportRun::layout(int from, int to)
{
    Paginator pages = paginator();
    runBands(pages, from, to);
    return pages.finish();
}

// Carries the page size and no pages, for a writer that must know the size before the first page
// is laid out.
PagedReport ReportRun::pageShape() const
{
    PagedReport shape;
    shape.width = m_printed.pageWidth;
    shape.length = m_printed.pageLength;
    return shape;
}

// Reading and writing each take half of the range: with 0 to 1000, the rows move the bar to 500
// and the pages move it from there to 1000.
void ReportRun::streamPages(int from, int to, const PageSink& sink)
{
    // the rows are read once, into the stream's spool file, while the pages are counted; the
    // pages are then laid out from the spool, so the data file is queried only once
    const int counted = from + (to - from) / 2;
    qint64 done = 0;
    std::unique_ptr<PageStream> stream = pageStream(
        [&, rows = rowSource()](std::vector<QVariant>& row) {
            if (!rows(row))
                return false;
            m_progress->advance(++done, m_total, from, counted);
            return true;
        },
        false);
    // Counting pulls the rows through the source above, so it has to come before pageCount, which
    // the second half of the progress is measured against.
    stream->count(-1);
    const int total = stream->pageCount();
    stream->pages([&](const Page& page, int index) {
        sink(page, index);
        m_progress->advance(index + 1, total, counted, to);
    });
}

// Refuses a target that is a folder or one of the report's own input files. It must run before the
// target is opened, since writing there would destroy what the run reads.
void ReportRun::checkTarget(const QString& path) const
{
    const QFileInfo target(QDir::current(), path);
    if (!target.exists())
        return;
    // Canonical paths resolve links and relative parts, so an input file is recognised under
    // another spelling too. They exist only for existing files, hence the early return above.
    const QString canonical = target.canonicalFilePath();
    const QFileInfo data(QDir::current(), m_settings.dataFile);
    const QFileInfo report(QDir::current(), m_settings.reportFile);
    if (canonical == data.canonicalFilePath() || canonical == report.canonicalFilePath())
        throw ReportError((canonical == data.canonicalFilePath()
                               ? tr("The disk file \"%1\" is the report's own data file; "
                                    "choose another file name.")
                               : tr("The disk file \"%1\" is the report's own report file; "
                                    "choose another file name."))
                              .arg(path));
    if (target.isDir())
        throw ReportError(tr("The disk file \"%1\" cannot be written: it is a folder.")
                              .arg(path));
}

// Writes in one of three forms: records if there is a writer for the type, tab-separated bands for
// type 1, otherwise character pages. A cancel or a read error leaves by exception, so commit is
// reached only after the whole output has been written.
void ReportRun::toDisk(int fileType, const QString& path)
{
    checkTarget(path);
    //: fills "The %1 "%2" cannot be written", as the name of the file written
    ReportFile file(QDir::current().filePath(path), tr("disk file"), path);
    file.open();
    m_progress->setLabel(tr("Writing \"%1\"...").arg(path));
    if (auto writer = RecordWriter::forFileType(fileType, file, m_settings.rawCells)) {
        const std::vector<ColumnDef> columns = m_def.dataColumns();
        writer->begin(m_def.title, columns);
        std::vector<DataValue> values(columns.size());
        // The result column of each data column is looked up once here instead of again for every
        // row.
        std::vector<int> pos;
        for (const auto& c : columns)
            pos.push_back(m_query->position(c.field));
        forEachRow(
            [&](const std::vector<QVariant>& row) {
                for (size_t i = 0; i < values.size(); ++i)
                    values[i] = ValueText::data(row[size_t(pos[i])], columns[i].format);
                writer->record(values);
            },
            0, 1000);
        writer->end();
    } else if (fileType == 1) {
        TabSeparatedWriter tabs(file, m_settings.rawCells);
        for (auto& l : titleLines())
            tabs.line(std::move(l));
        for (auto& l : ReportBands::headingLines(m_printed))
            tabs.line(std::move(l));
        // These are the bands the pages use, but their lines go to the tab writer, so no paginator
        // is involved.
        ReportBands bands(
            m_printed, [this](const FieldRef& f) { return m_query->position(f); }, m_text, tabs);
        forEachRow([&bands](const std::vector<QVariant>& row) { bands.row(row); }, 0, 1000);
        // The bands may still send lines when they finish, so the tab writer is flushed after
        // them.
        bands.finish();
        tabs.flush();
    } else {
        const int width = m_printed.pageWidth;
        streamPages(0, 1000, [&file, width](const Page& page, int index) {
            CharacterGrid::writePage(page, index, width, file);
        });
    }
    file.commit();
}

std::function<bool(std::vector<QVariant>&)> ReportRun::rowSource() const
{
    // a window reads the rows after this run has returned: the source shares the data file
    // and the query, and keeps the statement open until the last row is read
    struct Rows {
        std::shared_ptr<catalog::Database> db;
        std::shared_ptr<ReportQuery> query;
        std::optional<catalog::Query> statement;
        QString reportName;
    };
    auto rows = std::make_shared<Rows>(Rows{m_db, m_query, std::nullopt, m_def.fileName});
    return [rows](std::vector<QVariant>& row) {
        try {
            // The query starts with the first row asked for, not when the source is made.
            if (!rows->statement) {
                if (!rows->db)
                    return false;
                rows->statement.emplace(rows->db->query(rows->query->selectSql()));
                const auto& parameters = rows->query->parameters();
                for (int i = 0; i < parameters.size(); ++i)
                    rows->statement->bind(i + 1, parameters[i]);
            }
            if (!rows->statement->next()) {
                // The statement is released before the database it runs on. With db null, a
                // further call returns false instead of starting the query again.
                rows->statement.reset();
                rows->db.reset();
                return false;
            }
            // The caller sizes the vector: as many values are read as it has places, from the
            // first result column on.
            for (size_t i = 0; i < row.size(); ++i)
                row[i] = rows->statement->value(int(i));
            return true;
        } catch (const catalog::EngineError& e) {
            throw ReportError(tr("The report \"%1\" could not read its data: %2")
                                  .arg(rows->reportName, e.text()));
        }
    };
}

std::unique_ptr<PageStream>
ReportRun::pageStream(std::function<bool(std::vector<QVariant>&)> rows, bool restarts)
{
    // The lambda holds the shared query and not this, so the stream can look up positions without
    // the run.
    std::shared_ptr<ReportQuery> query = m_query;
    return std::make_unique<PageStream>(
        m_printed, m_text, [query](const FieldRef& f) { return query->position(f); },
        paginator(), titleLines(), int(m_query->fields().size()), std::move(rows), restarts);
}

// Counts pages within the given budget and hands the stream over; it may go on pulling rows from
// its source afterwards.
std::unique_ptr<PageStream> ReportRun::toPageStream(int budgetMs)
{
    std::unique_ptr<PageStream> stream = pageStream(rowSource(), true);
    stream->count(budgetMs);
    return stream;
}

void ReportRun::toPdf(const QString& path)
{
    checkTarget(path);
    writeOnePassPdf(QDir::current().filePath(path));
}

// Pages reach the PDF while rows are still being read, so the total is unknown when a page is
// written. The paginator therefore leaves it open, and the second function supplies each page
// number once the total is known.
void ReportRun::writeOnePassPdf(const QString& file)
{
    PagePainter::Scan scan;
    writePdf(
        pageShape(), m_def.title, file,
        [&](const PageSink& sink) {
            Paginator pages = paginator();
            pages.streamTo(
                [&](const Page& page, int index) {
                    // Each page is scanned as it passes, because no pages are kept to look through
                    // later.
                    scan.page(page);
                    sink(page, index);
                },
                Paginator::TotalLater);
            runBands(pages, 0, 1000);
            pages.finish();
        },
        [&](int index, int total) {
            const QString number = Paginator::pageNumber(index, total);
            // Page numbers are missing from the pages scanned above, so one is added here: with 12
            // pages, that of index 11.
            if (index + 1 == total) // the others differ from it in digits alone
                scan.line(PrintedLine{PrintedLine::PageFooter, {{0, 1, number}}});
            return number;
        });
    // Read only after writePdf has returned, when the scan has seen every page and the last page
    // number.
    m_warning = PagePainter::undrawableWarning(scan.undrawable());
}

} // namespace reports::engine
