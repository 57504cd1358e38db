/*
 * Turns the result of an import into translated text for the user. summaryText reports what was or
 * would be imported, problemsText lists the problems, and problemCountText gives the sentence that
 * sums them up. They only read the ImportResult and keep no state, so they can be called in any
 * order. Lists in the result may be shorter than their counts, and the text then ends with how
 * many more there are.
 */
#include "import/Importer.h"

#include <QCoreApplication>
#include <QTextStream>

namespace import {
namespace {

// One indented line for a shortened value or a cell with several names. Heading, title and text go
// in with a single arg call, which fills its places in one pass, so a "%1" inside a title stays as
// it is.
QString noteText(const Note& n)
{
    return "    "
        + QCoreApplication::translate("import::Summary", "%1:%2: %3 of \"%4\": %5")
              .arg(n.file)
              .arg(n.line)
              .arg(n.heading.trimmed(), n.title, n.text);
}

} // namespace

// Builds the text from top to bottom: layouts, media types, tracks, new lookup values, notes,
// columns left out. r.stored chooses between "imported" and "would be imported", and forWindow
// between wording for the window and wording that names command line options.
QString summaryText(const ImportOptions& options, const ImportResult& r, bool forWindow)
{
    QString text;
    QTextStream out(&text);
    if (!r.stored)
        out << QCoreApplication::translate("import::Summary",
                                           "Dry run: everything was checked and nothing "
                                           "stored.")
            << "\n";
    for (const QString& l : r.layouts)
        out << QCoreApplication::translate("import::Summary", "Read as a known layout: %1").arg(l)
            << "\n";
    // A copy, since an entry may have to be added. When no media type got an item, the chosen one
    // is still shown with 0, so that the user sees where the import went and how many rows were
    // skipped.
    std::map<QString, qint64> media = r.perMediaType;
    if (media.empty() && !r.mediaType.isEmpty())
        media[r.mediaType] = 0;
    bool first = true;
    for (const auto& [name, n] : media) {
        // Falls back to the kind of the whole import for a media type without an entry of its own,
        // as is the case for the one added above with 0.
        const QString kind =
            kindCaption(r.mediaTypeKinds.count(name) ? r.mediaTypeKinds.at(name) : r.kind);
        // Media types created by the import are marked as new; in a dry run too, since they are
        // created there before the rollback.
        out << (r.createdMediaTypes.contains(name)
                    ? QCoreApplication::translate("import::Summary",
                                                  "Media type \"%1\" (%2), new, of %3:")
                    : QCoreApplication::translate("import::Summary",
                                                  "Media type \"%1\" (%2) of %3:"))
                   .arg(name, kind, options.dataFile)
            << "\n  "
            << (r.stored
                    ? QCoreApplication::translate("import::Summary",
                                                  "%1: %n item(s) imported, %2 skipped as "
                                                  "already there",
                                                  nullptr, int(n))
                    : QCoreApplication::translate("import::Summary",
                                                  "%1: %n item(s) would be imported, %2 skipped "
                                                  "as already there",
                                                  nullptr, int(n)))
                   .arg(kind)
                   .arg(first ? r.skipped : 0)
            << "\n";
        first = false;
    }
    // The line is left out at zero, so an import without tracks does not mention them. The counts
    // are 64-bit, but translate takes an int to choose the plural form, hence the casts here and
    // below.
    if (r.tracks > 0)
        out << "  "
            << QCoreApplication::translate("import::Summary", "Tracks: %n track(s)", nullptr,
                                           int(r.tracks))
            << "\n";
    if (r.tracksFilled > 0)
        out << "  "
            << QCoreApplication::translate("import::Summary",
                                           "Tracks: %n of the albums' empty track rows filled in",
                                           nullptr, int(r.tracksFilled))
            << "\n";
    // translate fills in %n and leaves %1 for the arg call that follows, which puts in the caption
    // of the lookup list.
    for (const auto& [list, n] : r.created)
        out << "  "
            << (r.stored
                    ? QCoreApplication::translate("import::Summary", "%1: %n new", nullptr, int(n))
                    : QCoreApplication::translate("import::Summary", "%1: %n would be new", nullptr,
                                                  int(n)))
                   .arg(fieldCaption(list))
            << "\n";
    if (r.created.empty())
        out << "  " << QCoreApplication::translate("import::Summary", "no new lookup values")
            << "\n";
    if (r.shortenedCount > 0) {
        out << QCoreApplication::translate("import::Summary",
                                           "%n value(s) shortened with \"…\", the full text kept "
                                           "in the Memo where it fits:",
                                           nullptr, int(r.shortenedCount))
            << "\n";
        for (const auto& n : r.shortened)
            out << noteText(n) << "\n";
        // The list stops at a bound while the count goes on. With 130 values shortened and 100 of
        // them listed, the last line says that there are 30 more.
        if (r.shortenedCount > qint64(r.shortened.size()))
            out << "    "
                << QCoreApplication::translate("import::Summary", "... and %1 more")
                       .arg(r.shortenedCount - qint64(r.shortened.size()))
                << "\n";
    }
    // Same pattern as for the shortened values: a headline with the full count, the listed notes,
    // then the number of those not listed.
    if (r.extraNameCount > 0) {
        out << QCoreApplication::translate("import::Summary",
                                           "%n cell(s) hold(s) several names; the first was "
                                           "taken, the others kept in the Memo:",
                                           nullptr, int(r.extraNameCount))
            << "\n";
        for (const auto& n : r.extraNames)
            out << noteText(n) << "\n";
        if (r.extraNameCount > qint64(r.extraNames.size()))
            out << "    "
                << QCoreApplication::translate("import::Summary", "... and %1 more")
                       .arg(r.extraNameCount - qint64(r.extraNames.size()))
                << "\n";
    }
    // These columns had no field to go to, and each is shown with its number of values so that the
    // user can judge what is lost. The hint on how to read them has to fit the place: the Columns
    // choice in the window, --map on the command line.
    if (!r.leftOut.empty()) {
        out << (forWindow ? QCoreApplication::translate(
                    "import::Summary",
                    "Columns left out (no field here; choose one in Columns to read "
                    "it):")
                          : QCoreApplication::translate(
                              "import::Summary",
                              "Columns left out (no field here; --map HEADING=FIELD reads "
                              "one):"))
            << "\n";
        for (const auto& [heading, n] : r.leftOut)
            out << "  "
                << QCoreApplication::translate("import::Summary", "\"%1\": %n value(s)", nullptr,
                                               int(n))
                       .arg(heading.trimmed())
                << "\n";
    }
    // Kept apart from the columns above because the user chose to leave these out; one line with
    // all the names is enough and no hint is given.
    if (!r.ignored.empty()) {
        QStringList names;
        for (const auto& [heading, n] : r.ignored)
            names << QCoreApplication::translate("import::Summary", "\"%1\" (%n value(s))", nullptr,
                                                 int(n))
                         .arg(heading.trimmed());
        //: the list of the columns' headings follows, joined by commas
        out << (forWindow ? QCoreApplication::translate("import::Summary",
                                                        "Columns left out as chosen: %1")
                          : QCoreApplication::translate("import::Summary",
                                                        "Columns left out by --ignore: %1"))
                   .arg(names.join(", "))
            << "\n";
    }
    // Both are needed: createdCatalog is set as soon as the transaction is opened, and without a
    // commit the user must not be told that there is a new catalogue.
    if (r.createdCatalog && r.stored)
        out << QCoreApplication::translate("import::Summary", "The catalogue %1 was created.")
                   .arg(options.dataFile)
            << "\n";
    out.flush();
    return text;
}

QString problemsText(const ImportResult& result)
{
    QString text;
    for (const auto& p : result.problems)
        text += p.text() + "\n";
    // The difference is positive only if problems were counted beyond the bound of the list. With
    // 250 counted and 100 listed, the text ends with 150 more.
    if (result.problemCount > qint64(result.problems.size()))
        text +=
            QCoreApplication::translate("import::Summary", "... and %n more problem(s)", nullptr,
                                        int(result.problemCount - qint64(result.problems.size())))
            + "\n";
    return text;
}

QString problemCountText(const ImportResult& result, CountFor where)
{
    // Each count is translated by itself first, because a translated text has only one %n and so
    // can choose the plural for one number only. The finished parts then go into the sentence as
    // %1 and %2.
    const QString problems = QCoreApplication::translate("import::Summary", "%n problem(s)",
                                                         nullptr, int(result.problemCount));
    const QString rows = QCoreApplication::translate("import::Summary", "%n row(s) read", nullptr,
                                                     int(result.rowsRead));
    //: %1 is the count of the problems, %2 that of the rows read
    const char* text = QT_TRANSLATE_NOOP("import::Summary", "%1 in %2; nothing was stored.");
    // QT_TRANSLATE_NOOP only marks the text for the translators and returns it unchanged; the
    // translation happens in the return below. A new variant needs the mark as well, or it would
    // not be found for translating. The two window variants end with a colon because the problems
    // are shown after them, the default one with a full stop.
    if (where == CountFor::WindowCheck)
        //: %1 is the count of the problems, %2 that of the rows read; the problems follow
        text = QT_TRANSLATE_NOOP("import::Summary", "%1 in %2; nothing would be stored:");
    else if (where == CountFor::WindowImport)
        //: %1 is the count of the problems, %2 that of the rows read; the problems follow
        text = QT_TRANSLATE_NOOP("import::Summary", "%1 in %2; nothing was stored:");
    return QCoreApplication::translate("import::Summary", text).arg(problems, rows);
}

} // namespace import
