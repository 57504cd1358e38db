/*
 * Drives a report layout twice over the same rows. The first pass, count(), sends each row to a
 * temporary file and through the bands to a paginator, saving snapshots of both along the way; it
 * can be called repeatedly and resumes where it stopped. Once it has returned true, page() and
 * pages() replay the file through run(), which copies a snapshot and now knows the page total.
 * Asked for earlier, they throw. page() keeps a small cache of results, while pages() passes each
 * page on and stores none.
 */
#include "reports/engine/PageStream.h"

#include "reports/engine/ReportError.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryFile>
#include <algorithm>

namespace reports::engine {
namespace {

constexpr size_t MostRestarts = 512; // about 10 MB of kept layout at the most
constexpr size_t CachedPages = 12;

// One tag byte precedes each value in the file. Rows carry no length or separator, so reading
// needs a row vector of the same size as the one written.
enum ValueTag : quint8 { Null, Integer, Real, Text };

// Hands the lines on to the paginator and notes the characters no font can draw.
class ScanningSink : public LineSink {
public:
    ScanningSink(LineSink& next, PagePainter::Scan& scan) : m_next(next), m_scan(scan) {}
    void line(PrintedLine&& line) override
    {
        // Scanned before the move, which may leave the line empty.
        m_scan.line(line);
        m_next.line(std::move(line));
    }
    void groupEnds(int level) override { m_next.groupEnds(level); }

private:
    LineSink& m_next;
    PagePainter::Scan& m_scan;
};

} // namespace

// The rows as they were read, in a temporary file that is removed with the stream.
class PageStream::Spool {
public:
    Spool() : m_file(QDir::temp().filePath("kestrova-pages-XXXXXX"))
    {
        if (!m_file.open())
            throw ReportError(PageStream::tr("The report cannot be shown: no temporary file "
                                             "can be made in %1 (%2).")
                                  .arg(QDir::toNativeSeparators(QDir::tempPath()),
                                       m_file.errorString()));
        m_stream.setDevice(&m_file);
    }

    void write(const std::vector<QVariant>& row)
    {
        for (const QVariant& v : row) {
            switch (v.typeId()) {
            case QMetaType::UnknownType:
                m_stream << quint8(Null);
                break;
            case QMetaType::LongLong:
            case QMetaType::Int:
                m_stream << quint8(Integer) << v.toLongLong();
                break;
            case QMetaType::Double:
                m_stream << quint8(Real) << v.toDouble();
                break;
            // Other types are stored as their text, so a date, for example, comes back from read()
            // as a string.
            default:
                if (v.isNull())
                    m_stream << quint8(Null);
                else
                    m_stream << quint8(Text) << v.toString();
            }
        }
        check();
    }

    qint64 offset() const { return m_file.pos(); }

    void seek(qint64 offset)
    {
        // A stream that has met an error or the end keeps that status, and later reads would fail
        // without this reset.
        m_stream.resetStatus();
        if (!m_file.flush() || !m_file.seek(offset))
            fail();
    }

    bool read(std::vector<QVariant>& row)
    {
        // The end is only accepted between rows. A row cut off halfway sets the stream's status,
        // and check() then throws.
        if (m_file.atEnd())
            return false;
        for (QVariant& v : row) {
            quint8 tag = Null;
            m_stream >> tag;
            switch (tag) {
            case Integer: {
                qint64 n = 0;
                m_stream >> n;
                v = QVariant(qlonglong(n));
                break;
            }
            case Real: {
                double d = 0;
                m_stream >> d;
                v = d;
                break;
            }
            case Text: {
                QString s;
                m_stream >> s;
                v = std::move(s);
                break;
            }
            default:
                v = QVariant();
            }
        }
        check();
        return true;
    }

private:
    void check()
    {
        if (m_stream.status() != QDataStream::Ok)
            fail();
    }
    [[noreturn]] void fail()
    {
        throw ReportError(PageStream::tr("The report cannot be shown: its temporary file "
                                         "\"%1\" failed (%2). Free some space there and "
                                         "run it again.")
                              .arg(QDir::toNativeSeparators(m_file.fileName()),
                                   m_file.errorString()));
    }

    // Declared before the stream that uses it, so it is destroyed after it.
    QTemporaryFile m_file;
    QDataStream m_stream;
};

PageStream::PageStream(ReportDefinition printed, ValueText text, ReportBands::FieldIndex index,
                       Paginator paginator, std::vector<PrintedLine> pageHeader, int fieldCount,
                       RowSource rows, bool restarts)
    : m_def(std::move(printed)), m_text(std::move(text)), m_index(std::move(index)),
      m_prototype(std::move(paginator)), m_fieldCount(fieldCount), m_rows(std::move(rows)),
      m_spool(std::make_unique<Spool>()), m_keepRestarts(restarts)
{
    m_shape.width = m_def.pageWidth;
    m_shape.length = m_def.pageLength;
    m_prototype.streamTo({}, 0);
    for (const PrintedLine& l : pageHeader)
        m_scan.line(l);
    // Each of these three holds a reference to the one made before it: bands feed the scanner,
    // which feeds the paginator.
    m_counting = std::make_unique<Paginator>(m_prototype);
    m_scanning = std::make_unique<ScanningSink>(*m_counting, m_scan);
    m_countingBands = std::make_unique<ReportBands>(m_def, m_index, m_text, *m_scanning);
    // The start of the report is always a restart point, so run() finds one at or before any page.
    m_restarts.push_back({0, 0, 0, *m_counting, m_countingBands->state()});
}

PageStream::~PageStream() = default;

int PageStream::pageCount() const
{
    if (m_counted)
        return m_total;
    return m_counting ? m_counting->pageCount() : 0;
}

void PageStream::keepRestart(const Paginator& pages, const ReportBands& bands)
{
    if (m_restarts.size() >= MostRestarts) {
        // keep every other one: the work to reach a page at most doubles
        std::vector<Restart> kept;
        kept.reserve(MostRestarts);
        // Index 0 survives each thinning, as run() relies on. With points at pages 0 to 511 and
        // 512 pages finished, 0, 2, ... 510 stay, the spacing becomes 2, and page 512 is added
        // below.
        for (size_t i = 0; i < m_restarts.size(); i += 2)
            kept.push_back(std::move(m_restarts[i]));
        m_restarts = std::move(kept);
        m_restartEvery *= 2;
        if (pages.finishedPages() < m_restarts.back().page + m_restartEvery)
            return;
    }
    // The current row is already in the file and in the bands' state, so the offset is that of the
    // next row.
    m_restarts.push_back(
        {pages.finishedPages(), m_spool->offset(), m_rowsRead, pages, bands.state()});
}

bool PageStream::count(int budgetMs)
{
    if (m_counted)
        return true;
    QElapsedTimer clock;
    clock.start();
    std::vector<QVariant> row(static_cast<size_t>(m_fieldCount));
    for (int n = 0;; ++n) {
        // The clock is read once in 64 rounds, first after 63 rows, so even a budget of 0 makes
        // progress.
        if (budgetMs >= 0 && (n & 63) == 63 && clock.elapsed() >= budgetMs)
            return false;
        if (!m_rows(row))
            break;
        m_spool->write(row);
        m_countingBands->row(row);
        ++m_rowsRead;
        if (m_keepRestarts &&
            m_counting->finishedPages() >= m_restarts.back().page + m_restartEvery)
            keepRestart(*m_counting, *m_countingBands);
    }
    m_countingBands->finish();
    m_counting->finish();
    m_total = m_counting->pageCount();
    // Released in the reverse order of their references; the total was taken first because
    // pageCount() can no longer ask the paginator.
    m_countingBands.reset();
    m_scanning.reset();
    m_counting.reset();
    m_rows = {}; // lets the data file go
    m_counted = true;
    return true;
}

void PageStream::run(int first, const std::function<bool(const Page&, int)>& want)
{
    // Finds the first point past the wanted page and steps back one. With points at 0, 2 and 4 and
    // first = 3, the run starts at 2 and page 2 is laid out but not handed on.
    auto from = std::upper_bound(m_restarts.begin(), m_restarts.end(), first,
                                 [](int page, const Restart& r) { return page < r.page; });
    const Restart& start = *std::prev(from);
    // A copy, so that the kept point can serve later runs unchanged.
    Paginator pages = start.paginator;
    bool more = true;
    pages.streamTo(
        [&](const Page& page, int index) {
            // Tested here as well as in the row loop, since a single row may complete several
            // pages after want has declined.
            if (more && index >= first)
                more = want(page, index);
        },
        m_total);
    ReportBands bands(m_def, m_index, m_text, pages);
    bands.restore(start.bands);
    m_spool->seek(start.offset);
    std::vector<QVariant> row(static_cast<size_t>(m_fieldCount));
    while (more && m_spool->read(row))
        bands.row(row);
    // Only a run that reached the last row closes the report; one stopped early has its pages
    // already.
    if (more) {
        bands.finish();
        pages.finish();
    }
}

const Page& PageStream::page(int index)
{
    if (!m_counted)
        throw ReportError(tr("The pages of the report are still being counted."));
    // Out-of-range requests get the nearest page: with 10 pages, -1 gives 0 and 15 gives 9.
    index = std::clamp(index, 0, std::max(0, m_total - 1));
    if (auto found = m_cache.find(index); found != m_cache.end())
        return found->second;
    // the pages just before it come for free: scrolling back needs them next
    const int first = std::max(0, index - int(CachedPages) / 3);
    // Asking for page 20 lays out and stores 16 to 20, then stops.
    run(first, [&](const Page& page, int i) {
        m_cache[i] = page;
        return i < index;
    });
    while (m_cache.size() > CachedPages) {
        // drop the page farthest from this one
        auto lowest = m_cache.begin();
        auto highest = std::prev(m_cache.end());
        // With page 20 asked for, 3 lowest and 25 highest, the distances are 17 and 5, so 3 goes.
        // The page asked for is never the farther end, so it stays. The returned reference holds
        // until a later call drops or replaces that page.
        m_cache.erase(index - lowest->first >= highest->first - index ? lowest : highest);
    }
    if (auto found = m_cache.find(index); found != m_cache.end())
        return found->second;
    static const Page none;
    return none;
}

void PageStream::pages(const PageSink& sink)
{
    if (!m_counted)
        throw ReportError(tr("The pages of the report are still being counted."));
    // Starts at page 0, so the point made in the constructor is enough.
    run(0, [&](const Page& page, int index) {
        sink(page, index);
        return true;
    });
}

} // namespace reports::engine
