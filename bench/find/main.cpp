// kestrova-bench-find: the time from a keystroke to the first results and to the whole result
// list of the Find window's search, on generated catalogues of several sizes, beside the same
// search as one SQL LIKE query over the joined tables; and what the index costs in memory and
// build time. Prints markdown; progress goes to standard error.

#include "catalog/Database.h"
#include "catalog/EngineError.h"
#include "find/FindIndex.h"
#include "find/Words.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <malloc.h>

namespace {

// What a user types, one keystroke at a time: words of titles, a surname that only the
// authors' and artists' lists hold, a year, and a word nothing has.
const char* const Typed[] = {"moon garden", "petrov 1987", "bronte", "zzqx"};

// Adds the bytes in use inside malloc's arenas to those in blocks mapped one by one from the
// system. Both are needed, because glibc maps large blocks separately and uordblks alone would
// miss them. mallinfo2 has size_t fields, so totals above 2 GB do not wrap.
size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Starts from nanoseconds because a fast search can take well under a millisecond, which elapsed()
// would round down to 0.
double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// Takes a copy, since it sorts. With an even count it returns the upper of the two middle values:
// of 4, 1, 3, 2 it gives 3. An empty vector gives 0, which main relies on when --reference-runs is
// 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Doubles each apostrophe so that the text stays one SQL string: O'Brien becomes 'O''Brien'.
QString sqlText(const QString& s) { return "'" + QString(s).replace("'", "''") + "'"; }

// The reference: the whole search as one query, every word a LIKE on the joined texts.
QString likeQuery(const QString& text)
{
    // The three SELECTs are matched by column position, and the names used in the WHERE come from
    // the first one, so a column added to one must be added to all. Words begins with a space so
    // that its first word also follows a space. The coalesce calls are needed because || with a
    // NULL gives NULL, and one missing author would lose the whole text. The LEFT JOINs keep items
    // whose lookup fields are empty.
    static const char* const kinds =
        "SELECT b.Name AS Name, 'Book' AS Kind, m.MediaType AS MediaType, a.Author AS Person,"
        " ' ' || b.Name || ' ' || coalesce(b.Memo, '') || ' ' || coalesce(a.Author, '') || ' ' ||"
        " coalesce(c.Category, '') || ' ' || coalesce(p.PublisherName, '') AS Words,"
        " b.CopyrightDate AS Y1, b.PublishDate AS Y2, substr(b.PurchaseDate, 1, 4) AS Y3"
        " FROM Book b JOIN MediaType m ON m.MediaID = b.MediaID"
        " LEFT JOIN Author a ON a.AuthorID = b.AuthorID"
        " LEFT JOIN Category c ON c.CategoryID = b.CategoryID"
        " LEFT JOIN Publisher p ON p.PublisherID = b.PublisherID"
        " UNION ALL "
        "SELECT v.Name, 'Movie', m.MediaType, d.Director,"
        " ' ' || v.Name || ' ' || coalesce(v.Memo, '') || ' ' || coalesce(d.Director, '') || ' ' ||"
        " coalesce(c.Category, '') || ' ' || coalesce(f.Format, '') || ' ' ||"
        " coalesce(r.CompanyName, ''), v.CopyrightDate, v.ReleaseDate, substr(v.PurchaseDate, 1, 4)"
        " FROM Movie v JOIN MediaType m ON m.MediaID = v.MediaID"
        " LEFT JOIN Director d ON d.DirectorID = v.DirectorID"
        " LEFT JOIN Category c ON c.CategoryID = v.CategoryID"
        " LEFT JOIN Format f ON f.FormatID = v.FormatID"
        " LEFT JOIN ReleaseCompany r ON r.CompanyID = v.ReleaseID"
        " UNION ALL "
        "SELECT u.Name, 'Music', m.MediaType, g.GroupName,"
        " ' ' || u.Name || ' ' || coalesce(u.Memo, '') || ' ' || coalesce(g.GroupName, '') || ' ' ||"
        " coalesce(c.Category, '') || ' ' || coalesce(p.PublisherName, '') || ' ' ||"
        " coalesce(r.CompanyName, ''), u.ReleaseDate, NULL, substr(u.PurchaseDate, 1, 4)"
        " FROM Music u JOIN MediaType m ON m.MediaID = u.MediaID"
        " LEFT JOIN \"Group\" g ON g.GroupID = u.GroupID"
        " LEFT JOIN Category c ON c.CategoryID = u.CategoryID"
        " LEFT JOIN Publisher p ON p.PublisherID = u.ProducerID"
        " LEFT JOIN ReleaseCompany r ON r.CompanyID = u.ReleaseID";
    QStringList where;
    // Every word must match, each at the start of a word in the text. "petrov 1987" becomes (Words
    // LIKE '% petrov%') AND (Words LIKE '% 1987%' OR Y1 = 1987 OR Y2 = 1987 OR Y3 = '1987'). Y3 is
    // compared as text because substr returns text.
    for (const QString& w : text.split(' ', Qt::SkipEmptyParts)) {
        QString c = "Words LIKE " + sqlText("% " + w + "%");
        if (find::isYearWord(w.toUtf8()))
            c += QString(" OR Y1 = %1 OR Y2 = %1 OR Y3 = '%1'").arg(w);
        where << "(" + c + ")";
    }
    // Both texts go in through a single arg call, which does not look for place markers inside
    // what it has just inserted.
    return QString("SELECT Name, Kind, MediaType, Person FROM (%1) WHERE %2 ORDER BY Name")
        .arg(kinds, where.join(" AND "));
}

// Milliseconds from the start of the search to the first results and to its end, and the number of
// items found.
struct Timing {
    double first = 0, whole = 0;
    qint64 count = 0;
};

Timing timeIndex(const find::FindIndex& index, const QString& text)
{
    Timing t;
    find::FindRequest rq;
    rq.text = text;
    find::FindResult r;
    QElapsedTimer clock;
    clock.start();
    // The callback notes the time when the search hands over results before it has finished.
    index.search(rq, r, {}, [&](const find::FindResult&) { t.first = ms(clock); });
    t.whole = ms(clock);
    // With no early results, the first ones the user sees are the whole list, so both times are
    // the same.
    if (t.first == 0)
        t.first = t.whole;
    t.count = r.count;
    return t;
}

// Mirrors timeIndex for the reference query. The clock also covers building the SQL text, as it
// covers all of the index's search.
Timing timeLike(catalog::Database& db, const QString& text)
{
    Timing t;
    QElapsedTimer clock;
    clock.start();
    auto q = db.query(likeQuery(text));
    std::vector<QString> rows;
    // Reads to the last row, because the query may still be working while rows are fetched, and
    // the count needs them all.
    while (q.next()) {
        if (t.count == 0)
            t.first = ms(clock);
        // Builds the texts of the first 1000 rows only, so that the reference pays for a list to
        // show but not for the memory of a huge result.
        if (rows.size() < 1000)
            rows.push_back(q.value(0).toString() + q.value(2).toString() + q.value(3).toString());
        ++t.count;
    }
    t.whole = ms(clock);
    if (t.count == 0)
        t.first = t.whole;
    return t;
}

// Returns the catalogue with n items per kind, generating it on first use. A file of that name is
// taken as it is, so after changing the generator's options the old files have to be deleted by
// hand.
QString catalogueOf(const QString& work, const QString& bin, int n)
{
    const QString path = QDir(work).filePath(QString("find-%1.mdb").arg(n));
    if (QFileInfo::exists(path))
        return path;
    std::fprintf(stderr, "generating %d items per kind...\n", n);
    // People grow with the catalogue but never fall below 100: 1000 items give 100 and 100,000
    // give 10,000.
    const int people = std::max(100, n / 10);
    const int rc = QProcess::execute(bin + "/kestrova-generate",
                                     {"--items", QString::number(n), "--max-tracks", "1",
                                      "--no-empty", "--people", QString::number(people), path});
    // QProcess::execute returns a negative number when the program cannot start or crashes, so
    // this test covers those cases too.
    if (rc != 0)
        throw std::runtime_error("kestrova-generate failed");
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription("Times the Find search per keystroke beside one SQL LIKE query.");
    p.addHelpOption();
    p.addOptions({
        {"work", "folder for the generated catalogues", "dir"},
        {"sizes", "items per kind, comma-separated", "list", "1000,10000,100000,1000000"},
        {"runs", "runs of each keystroke (the median is shown)", "n", "5"},
        {"reference-runs", "runs of each LIKE query (0: none)", "n", "1"},
    });
    p.process(app);
    const QString bin = QCoreApplication::applicationDirPath();
    const QString work = p.isSet("work") ? p.value("work") : bin + "/../bench-work";
    QDir().mkpath(work);
    // Text that is not a number reads as 0, which becomes one run here and no reference run below.
    const int runs = std::max(1, p.value("runs").toInt());
    const int refRuns = std::max(0, p.value("reference-runs").toInt());

    // One line of the summary table. buildS and catchUpS are in seconds and the later times in
    // milliseconds. Those are taken over the medians of the single keystrokes, so firstMax is the
    // slowest keystroke's median, not the slowest run.
    struct Row {
        int n;
        double buildS, catchUpS, bytes, first, firstMax, whole, wholeMax, likeFirst, likeWhole;
    };
    std::vector<Row> summary;
    QStringList detail;
    try {
        for (const QString& size : p.value("sizes").split(',', Qt::SkipEmptyParts)) {
            const int n = size.toInt();
            const QString file = catalogueOf(work, bin, n);
            auto db = catalog::Database::open(file);
            std::fprintf(stderr, "%d items per kind: building the index...\n", n);
            // Read after the catalogue is open, so that opening it does not count towards the
            // index.
            const size_t heapBefore = heapInUse();
            QElapsedTimer clock;
            clock.start();
            auto index = std::make_unique<find::FindIndex>();
            index->build(*db);
            const double buildS = ms(clock) / 1000;
            // Has to be read before catchUp, so that the figure is for the build alone.
            const double bytes = double(heapInUse() - heapBefore);
            // what another program's write costs: every row compared with the index
            clock.restart();
            index->catchUp(*db);
            const double catchUpS = ms(clock) / 1000;
            std::vector<double> firsts, wholes, likeFirsts, likeWholes;
            for (const char* typed : Typed) {
                const QString all = QString::fromUtf8(typed);
                // Each prefix stands for one keystroke. "moon garden" has 11, of which "moon " is
                // skipped, so it gives 10 timings.
                for (int k = 1; k <= all.size(); ++k) {
                    const QString text = all.left(k);
                    if (text.endsWith(' '))
                        continue; // the same words as the keystroke before
                    std::vector<double> f, w;
                    Timing t;
                    for (int r = 0; r < runs; ++r) {
                        // t and l keep the last run. Their counts serve for all runs, since
                        // neither the index nor the catalogue changes between them.
                        t = timeIndex(*index, text);
                        f.push_back(t.first);
                        w.push_back(t.whole);
                    }
                    std::vector<double> lf, lw;
                    Timing l;
                    for (int r = 0; r < refRuns; ++r) {
                        l = timeLike(*db, text);
                        lf.push_back(l.first);
                        lw.push_back(l.whole);
                    }
                    std::fprintf(stderr, "  \"%s\": %lld found, %.2f / %.2f ms; LIKE %.1f / %.1f ms\n",
                                 qPrintable(text), t.count, median(f), median(w), median(lf),
                                 median(lw));
                    // Each later arg call scans the text put in before it, so the entries of Typed
                    // must not hold a percent sign followed by a digit. Without reference runs the
                    // LIKE columns show 0. The floor of 0.001 ms keeps the ratio from dividing by
                    // zero.
                    detail << QString("| %1 | \"%2\" | %3 | %4 | %5 | %6 | %7 | %8 | %9 |")
                                  .arg(n)
                                  .arg(text)
                                  .arg(t.count)
                                  .arg(median(f), 0, 'f', 2)
                                  .arg(median(w), 0, 'f', 2)
                                  .arg(l.count)
                                  .arg(median(lf), 0, 'f', 1)
                                  .arg(median(lw), 0, 'f', 1)
                                  .arg(median(lw) / std::max(0.001, median(w)), 0, 'f', 0);
                    firsts.push_back(median(f));
                    wholes.push_back(median(w));
                    likeFirsts.push_back(median(lf));
                    likeWholes.push_back(median(lw));
                }
            }
            // The values must follow the order of Row's fields. max_element is dereferenced
            // directly, so Typed needs at least one entry that is not blank.
            summary.push_back({n, buildS, catchUpS, bytes, median(firsts),
                               *std::max_element(firsts.begin(), firsts.end()), median(wholes),
                               *std::max_element(wholes.begin(), wholes.end()),
                               median(likeFirsts), median(likeWholes)});
        }
    } catch (const catalog::EngineError& e) {
        std::fprintf(stderr, "kestrova-bench-find: %s\n", qPrintable(e.text()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kestrova-bench-find: %s\n", e.what());
        return 1;
    }

    // The tables are printed only after every size has run, so a failure leaves no half-finished
    // report on standard output.
    std::printf("## Find: per keystroke, index beside one LIKE query\n\n");
    std::printf("Medians over the keystrokes of");
    for (const char* t : Typed)
        std::printf(" \"%s\"", t);
    std::printf(" (%d runs each; LIKE %d).\n\n", runs, refRuns);
    std::printf("| items per kind | index build (s) | catch-up after another program (s) "
                "| index memory (MB) | per 100,000 items (MB) "
                "| first results (ms) | slowest first (ms) | whole list (ms) | slowest whole (ms) "
                "| LIKE first row (ms) | LIKE whole (ms) | LIKE / index, whole |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    // The catalogue is counted as 3 * n items, one n for each kind. At n = 1000 that is 0.03 of
    // 100,000, so an index of 1.5 MB shows as 50 MB per 100,000.
    for (const Row& r : summary)
        std::printf("| %d | %.2f | %.2f | %.1f | %.2f | %.2f | %.2f | %.2f | %.2f | %.1f | %.1f | %.0fx |\n",
                    r.n, r.buildS, r.catchUpS, r.bytes / 1e6, r.bytes / 1e6 / (3.0 * r.n / 100000.0), r.first,
                    r.firstMax, r.whole, r.wholeMax, r.likeFirst, r.likeWhole,
                    r.likeWhole / std::max(0.001, r.whole));
    std::printf("\n| items per kind | typed | found | first (ms) | whole (ms) | LIKE found "
                "| LIKE first (ms) | LIKE whole (ms) | LIKE / index |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (const QString& line : detail)
        std::printf("%s\n", qPrintable(line));
    return 0;
}
