#pragma once

#include "reports/engine/PagePainter.h"
#include "reports/engine/Paginator.h"
#include "reports/engine/ReportBands.h"
#include "reports/engine/ReportDefinition.h"
#include "reports/engine/ValueText.h"

#include <QCoreApplication>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QTemporaryFile;

namespace reports::engine {

// The pages of one report run for a window that shows them: laid out when they are asked for,
// never all held. The rows are read once, a slice at a time, into a spool file of their own
// (so the pages stay those of the moment the report ran) while the same bands and paginator as
// printing count the pages; every few pages the layout's state is kept, and any page is laid
// out again from the nearest kept state before it, with its "Page N of M" and the continued
// headers of its groups.
class PageStream {
    Q_DECLARE_TR_FUNCTIONS(reports::engine::PageStream)

public:
    // Fills row with the next row and returns true, or returns false at the end; may throw
    // ReportError.
    using RowSource = std::function<bool(std::vector<QVariant>& row)>;

    PageStream(ReportDefinition printed, ValueText text, ReportBands::FieldIndex index,
               Paginator paginator, std::vector<PrintedLine> pageHeader, int fieldCount,
               RowSource rows, bool restarts = true);
    ~PageStream();
    PageStream(const PageStream&) = delete;
    PageStream& operator=(const PageStream&) = delete;

    // Reads and counts rows for about budgetMs (all of them for a negative budget); true once
    // every row is read. Throws ReportError when the rows or the spool file fail.
    bool count(int budgetMs);
    bool counted() const { return m_counted; }
    // The pages counted so far; all of them once counted.
    int pageCount() const;
    qint64 rowsRead() const { return m_rowsRead; }
    // The grid of the pages, without any page.
    const PagedReport& shape() const { return m_shape; }
    // The page of this index (from 0); only once counted.
    const Page& page(int index);
    // Every page in order, one at a time: printing and PDF. A stream made without restarts
    // keeps no state between pages and serves only this.
    void pages(const PageSink& sink);
    // The characters of the report that no installed font can draw, once counted.
    const QString& undrawable() const { return m_scan.undrawable(); }
    // Kept states, for the benchmark and tests: their number stays bounded.
    int restartPoints() const { return int(m_restarts.size()); }

private:
    struct Restart {
        int page = 0;       // the first page a run from here hands on
        qint64 offset = 0;  // of the next row in the spool file
        qint64 row = 0;
        Paginator paginator;
        ReportBands::State bands;
    };
    class Spool;
    void keepRestart(const Paginator& pages, const ReportBands& bands);
    // Lays pages out from the last restart point at or before first, handing on each page
    // from first on until want returns false or the report ends.
    void run(int first, const std::function<bool(const Page&, int)>& want);

    ReportDefinition m_def;
    ValueText m_text;
    ReportBands::FieldIndex m_index;
    Paginator m_prototype;
    int m_fieldCount;
    RowSource m_rows;
    PagedReport m_shape;
    std::unique_ptr<Spool> m_spool;
    // counting
    std::unique_ptr<Paginator> m_counting;
    std::unique_ptr<ReportBands> m_countingBands;
    std::unique_ptr<LineSink> m_scanning;
    PagePainter::Scan m_scan;
    bool m_counted = false;
    qint64 m_rowsRead = 0;
    int m_total = 0;
    std::vector<Restart> m_restarts;
    int m_restartEvery = 1; // pages between restart points; doubles as they thin out
    bool m_keepRestarts = true;
    std::map<int, Page> m_cache; // a few pages around the last one asked for
};

} // namespace reports::engine
