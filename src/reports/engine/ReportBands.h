#pragma once

#include "reports/engine/PageModel.h"
#include "reports/engine/ValueText.h"

#include <QCoreApplication>
#include <QVariant>
#include <functional>
#include <vector>

namespace reports::engine {

// Turns the selected rows, in order, into the report's printed lines: group headers, details
// (one line per record in a table layout, a block of labelled fields in a form layout), group
// footers with counts and totals, and the summary. Knows nothing about pages.
class ReportBands {
    Q_DECLARE_TR_FUNCTIONS(reports::engine::ReportBands)

public:
    using FieldIndex = std::function<int(const FieldRef&)>; // position of a field in a row

    ReportBands(const ReportDefinition& def, FieldIndex index, const ValueText& text,
                LineSink& sink);

    // The column headings (table layout) that head every page; empty for a form layout.
    static std::vector<PrintedLine> headingLines(const ReportDefinition& def);
    // The characters the report's lines use: its columns in a table, the page in a form.
    static int usedWidth(const ReportDefinition& def);
    static std::vector<int> columnStarts(const ReportDefinition& def);
    void row(const std::vector<QVariant>& values);
    void finish();
    qint64 rowCount() const { return m_rows; }

private:
    struct Totals {
        qint64 count = 0;
        std::vector<qint64> sums;   // per total: units, seconds or plain numbers
        std::vector<qint64> counts; // values that took part, for averages
        std::vector<char> overflow; // the sum left the 64-bit range
    };

public:
    // What the bands remember between rows: taken and put back to lay a report out again
    // from a row in its middle.
    struct State {
        bool lastBlank = true;
        qint64 rows = 0;
        std::vector<std::vector<QVariant>> groupRows;
        std::vector<Totals> groupTotals;
        Totals grand;
    };
    State state() const { return {m_lastBlank, m_rows, m_groupRows, m_groupTotals, m_grand}; }
    void restore(const State& s)
    {
        m_lastBlank = s.lastBlank;
        m_rows = s.rows;
        m_groupRows = s.groupRows;
        m_groupTotals = s.groupTotals;
        m_grand = s.grand;
    }

private:

    void send(PrintedLine&& line);
    void blank();
    bool sameKey(const QVariant& a, const QVariant& b, const FieldRef& key) const;
    QString render(const TextTemplate& t, const std::vector<QVariant>& row, qint64 count) const;
    QString fieldText(const FieldRef& f, const std::vector<QVariant>& row) const;
    void header(size_t level, const std::vector<QVariant>& row);
    void footer(size_t level);
    void totalLines(const QString& label, const Totals& t, PrintedLine::Kind kind);
    QString totalText(size_t total, const Totals& t) const;
    void add(Totals& t, const std::vector<QVariant>& row) const;
    void tableDetail(const std::vector<QVariant>& row);
    void formDetail(const std::vector<QVariant>& row);
    static QStringList wrapText(const QString& text, int width);

    const ReportDefinition& m_def;
    FieldIndex m_index;
    const ValueText& m_text;
    LineSink& m_sink;
    std::vector<int> m_x;          // start cell of each column (table layout)
    std::vector<int> m_fieldPos;   // row position of each column's field
    int m_usedWidth = 0;
    bool m_lastBlank = true; // nothing printed yet counts as a blank line
    qint64 m_rows = 0;
    std::vector<std::vector<QVariant>> m_groupRows; // first row of each open group
    std::vector<Totals> m_groupTotals;
    Totals m_grand;
};

} // namespace reports::engine
