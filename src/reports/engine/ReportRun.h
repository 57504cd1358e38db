#pragma once

#include "reports/engine/FormulaCompiler.h"
#include "reports/engine/PageModel.h"
#include "reports/engine/Paginator.h"
#include "reports/engine/ReportDefinition.h"
#include "reports/engine/RunProgress.h"
#include "reports/engine/ValueText.h"
#include "catalog/Work.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace catalog {
class Database;
}

namespace reports::engine {

class PageStream;
class ReportQuery;

struct RunSettings {
    QString reportFile;
    QString dataFile;
    QString formula;
    QDate printDate;
    // Makes what shows the run's advance, given its first label; unset: nobody is told.
    std::function<std::unique_ptr<RunProgress>(const QString& label)> progress;
    bool rawCells = false; // disk files without the guard against spreadsheet formulas
};

// One run of a report: reads and checks the report file, compiles the formula, opens the data
// file, then reads the rows once and hands them to the destination: streamed to a data format,
// or laid out into pages for the preview, the printer, PDF and the text formats. Throws
// ReportError for every failure and ReportCancelled when the user cancels. The destinations
// that need windows (the preview, the printer) are added by WindowRun, above this library.
class ReportRun {
    Q_DECLARE_TR_FUNCTIONS(reports::engine::ReportRun)

public:
    explicit ReportRun(RunSettings settings);
    virtual ~ReportRun();

    void prepare();
    QString selectSql() const;

    void toDisk(int fileType, const QString& path);
    void toPdf(const QString& path);
    // The pages for a window that shows them as they are asked for; the first rows are read and
    // counted for up to budgetMs here, the rest by the window.
    std::unique_ptr<PageStream> toPageStream(int budgetMs);
    // After a run to the preview, printer or PDF: characters that no font could draw, or empty.
    QString warning() const { return m_warning; }

    static bool isFileType(int code);

protected:
    PagedReport layout(int from, int to);
    // Lays the report out twice, first only counting its pages, then handing each page to
    // sink as it fills, so that no more than one page is held.
    void streamPages(int from, int to, const PageSink& sink);
    // The grid of the printed pages without any page: what a painter of streamed pages needs.
    PagedReport pageShape() const;
    // The report as a PDF file in one pass over the rows: each page is painted as it fills,
    // its "Page N of M" once the last page has given the total (printing and PDF files).
    void writeOnePassPdf(const QString& file);

    RunSettings m_settings;
    ReportDefinition m_def;
    std::unique_ptr<RunProgress> m_progress;
    QString m_warning;

private:
    template <class RowFn> void forEachRow(RowFn&& fn, int from, int to);
    Paginator paginator() const;
    void runBands(Paginator& pages, int from, int to);
    std::vector<PrintedLine> titleLines() const;
    QString describeSelection() const;
    void checkTarget(const QString& path) const;
    void fitDates();
    // Reads the report's rows, once, for a stream of pages that may outlive this run.
    std::function<bool(std::vector<QVariant>&)> rowSource() const;
    std::unique_ptr<PageStream> pageStream(std::function<bool(std::vector<QVariant>&)> rows,
                                           bool restarts);

    ValueText m_text;
    ReportDefinition m_printed; // m_def with the widths of the printed pages
    CompiledFormula m_formula;
    std::shared_ptr<ReportQuery> m_query; // shared with the pages of a preview
    std::shared_ptr<catalog::Database> m_db;
    // While a window shows the run, the engine's long steps go through its progress, so that
    // its Cancel stops a sort or a count in the middle.
    catalog::WorkWatch m_watch{[this] { pollProgress(); }};
    std::optional<catalog::WatchedWork> m_watched;
    void pollProgress();
    QString m_subtitle;
    qint64 m_total = 0;
};

} // namespace reports::engine
