/*
 * Runs an import or previews how one file would be read, and turns the failures of the layers
 * below into ImportError. importFiles() hands the work to detail::Import, which fills the result.
 * planFile() opens a single source, settles its layout and kind, then builds the column plan from
 * both and collects the first rows.
 */
#include "import/Importer.h"

#include "import/ImportRun.h"

namespace import {

// Gives "books.csv:12: Title: reason", or "books.csv: Title: reason" when line is 0.
QString Problem::text() const
{
    const QString where = line > 0 ? QString("%1:%2").arg(file).arg(line) : file;
    return QString("%1: %2: %3").arg(where, field, reason);
}

ImportResult importFiles(const ImportOptions& options, const QStringList& files,
                         const std::function<void(qint64 rowsRead)>& progress)
{
    ImportResult result;
    try {
        detail::Import(options, result, progress).run(files);
    } catch (const catalog::EngineError& e) {
        throw ImportError{e.text()};
    }
    return result;
}

FilePlan planFile(const ImportOptions& options, const QString& file, int rows)
{
    FilePlan out;
    try {
        auto source = detail::openSource(file);
        out.headings = source->headings();
        // A layout the source itself names wins over one recognised from its headings.
        const Layout* layout = source->ownLayout();
        if (!layout)
            layout = recognizeLayout(out.headings);
        // The layout's kind comes first, then options.kind, then a guess from the headings, and
        // Book last.
        const ItemKind* kind = layout ? &importKind(layout->kind) : findKind(options.kind);
        if (!kind)
            kind = kindOfHeadings(out.headings);
        if (!kind)
            kind = &importKind(catalog::ItemKind::Book);
        out.layout = layout ? QLatin1String(layout->name) : QString();
        out.kind = kind->name;
        // The empty callback discards what makePlan() reports through it.
        const ColumnPlan plan = makePlan(out.headings, source->headingLine(), layout, *kind,
                                         options, [](int, const QString&, const QString&) {});
        for (const Column& c : plan.columns)
            out.fields << (c.role == Column::Value ? c.target->label()
                           : c.role == Column::TrackNumber ? QString("TrackNumber")
                           : c.role == Column::TrackName   ? QString("TrackName")
                           : c.role == Column::TrackTime   ? QString("Time")
                                                           : QString());
        while (int(out.rows.size()) < rows)
            if (auto r = source->next())
                out.rows.push_back(r->cells);
            else
                break;
    } catch (const Problem& p) {
        // Rebuilt with the file name the caller passed, whatever name the Problem carried.
        throw ImportError{Problem{file, p.line, p.field, p.reason}.text()};
    }
    return out;
}

} // namespace import
