#include "import/Importer.h"

#include <QTextStream>

namespace import {
namespace {

QString count(qint64 n, const char* one, const char* many)
{
    return QString("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

QString noteText(const Note& n)
{
    return QString("    %1:%2: %3 of \"%4\": %5")
        .arg(n.file)
        .arg(n.line)
        .arg(n.heading.trimmed(), n.title, n.text);
}

} // namespace

QString summaryText(const ImportOptions& options, const ImportResult& r, bool forWindow)
{
    QString text;
    QTextStream out(&text);
    const char* verb = r.stored ? "imported" : "would be imported";
    if (!r.stored)
        out << "Dry run: everything was checked and nothing stored.\n";
    for (const QString& l : r.layouts)
        out << QString("Read as a known layout: %1\n").arg(l);
    std::map<QString, qint64> media = r.perMediaType;
    if (media.empty() && !r.mediaType.isEmpty())
        media[r.mediaType] = 0;
    bool first = true;
    for (const auto& [name, n] : media) {
        out << QString("Media type \"%1\" (%2)%3 of %4:\n")
                   .arg(name, r.mediaTypeKinds.count(name) ? r.mediaTypeKinds.at(name) : r.kind,
                        r.createdMediaTypes.contains(name) ? ", new," : "",
                        options.dataFile);
        out << QString("  %1: %2 %3, %4 skipped as already there\n")
                   .arg(r.mediaTypeKinds.count(name) ? r.mediaTypeKinds.at(name) : r.kind,
                        count(n, "item", "items"), verb)
                   .arg(first ? r.skipped : 0);
        first = false;
    }
    if (r.tracks > 0)
        out << QString("  Tracks: %1\n").arg(count(r.tracks, "track", "tracks"));
    if (r.tracksFilled > 0)
        out << QString("  Tracks: %1 of the albums' empty track rows filled in\n")
                   .arg(r.tracksFilled);
    for (const auto& [list, n] : r.created)
        out << QString("  %1: %2 %3\n").arg(list).arg(n).arg(r.stored ? "new" : "would be new");
    if (r.created.empty())
        out << "  no new lookup values\n";
    if (r.shortenedCount > 0) {
        out << QString("%1 shortened with \"…\", the full text kept in the Memo where it fits:\n")
                   .arg(count(r.shortenedCount, "value", "values"));
        for (const auto& n : r.shortened)
            out << noteText(n) << "\n";
        if (r.shortenedCount > qint64(r.shortened.size()))
            out << QString("    ... and %1 more\n")
                       .arg(r.shortenedCount - qint64(r.shortened.size()));
    }
    if (r.extraNameCount > 0) {
        out << QString("%1 several names; the first was taken, the others kept in the Memo:\n")
                   .arg(count(r.extraNameCount, "cell holds", "cells hold"));
        for (const auto& n : r.extraNames)
            out << noteText(n) << "\n";
        if (r.extraNameCount > qint64(r.extraNames.size()))
            out << QString("    ... and %1 more\n")
                       .arg(r.extraNameCount - qint64(r.extraNames.size()));
    }
    if (!r.leftOut.empty()) {
        out << (forWindow ? "Columns left out (no field here; choose one in Columns to read it):\n"
                          : "Columns left out (no field here; --map HEADING=FIELD reads one):\n");
        for (const auto& [heading, n] : r.leftOut)
            out << QString("  \"%1\": %2\n").arg(heading.trimmed(), count(n, "value", "values"));
    }
    if (!r.ignored.empty()) {
        QStringList names;
        for (const auto& [heading, n] : r.ignored)
            names << QString("\"%1\" (%2)").arg(heading.trimmed(), count(n, "value", "values"));
        out << (forWindow ? "Columns left out as chosen: " : "Columns left out by --ignore: ")
            << names.join(", ") << "\n";
    }
    if (r.createdCatalog && r.stored)
        out << QString("The catalogue %1 was created.\n").arg(options.dataFile);
    out.flush();
    return text;
}

QString problemsText(const ImportResult& result)
{
    QString text;
    for (const auto& p : result.problems)
        text += p.text() + "\n";
    if (result.problemCount > qint64(result.problems.size()))
        text += QString("... and %1 more problems\n")
                    .arg(result.problemCount - qint64(result.problems.size()));
    return text;
}


} // namespace import
