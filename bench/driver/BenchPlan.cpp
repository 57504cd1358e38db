/*
 * Runs the benchmark's groups of cases, sets the program's times and peak memory beside those of
 * reference work, and prints the results as tables. Catalogues are generated once and kept; a
 * scratch directory is built from them for a measurement, and child() or process() turns child
 * processes into a Measured. The groups turn those into figures and targets, gathered in m_figures
 * and m_targets, while rows that differ from the reference go to m_failures. run() calls the
 * chosen groups in a fixed order and prints last, because the tables are made from what the groups
 * have gathered. Some steps depend on files or figures left by an earlier step in the same group,
 * so their order matters.
 */
#include "BenchPlan.h"

#include "Cases.h"

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace bench {

namespace {

// Goes to stderr because the result tables go to stdout: redirecting stdout then gives the tables
// alone.
void progress(const QString& text)
{
    std::fprintf(stderr, "kestrova-bench: %s\n", qPrintable(text));
}

// An absent value prints as n/a and so stays apart from a measured zero.
QString fmt(const std::optional<double>& v, int decimals = 1)
{
    return v ? QString::number(*v, 'f', decimals) : QString("n/a");
}

// The label must turn back into the number once its spaces are removed, because printGrowth()
// parses it that way. reports() also compares labels for equality to find the CSV figure of the
// same size.
QString sizeLabel(int items) { return QLocale::c().toString(items).replace(',', ' '); }

} // namespace

// Takes its argument by value because it sorts it. An even count gives the mean of the two middle
// values: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and gives 2.5. An empty list gives 0, which a caller
// can't tell from a real zero.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

BenchPlan::BenchPlan(BenchOptions options) : m_o(std::move(options)) {}

// Returns the path of a cached catalogue, generating it on first use. Only the name is looked up,
// not the arguments: after a change of generatorArgs the old file is still returned, unless the
// name changes too or the file is deleted. An empty result means that generation failed, and the
// figure functions test for it.
QString BenchPlan::catalogue(const QString& name, const QStringList& generatorArgs)
{
    const QString dir = m_o.workDir + "/catalogues";
    QDir().mkpath(dir);
    const QString path = dir + "/" + name + ".mdb";
    if (QFile::exists(path))
        return path;
    progress("generating " + name);
    const QString part = path + ".part";
    // A run that was interrupted may have left its partial file here.
    QFile::remove(part);
    const ChildResult r = runChild(m_o.binDir + "/kestrova-generate",
                                   QStringList{part} + generatorArgs);
    // The final name appears only after the generator has succeeded. The exists() test above can
    // therefore take a file of that name as complete, even when an earlier generation was broken
    // off halfway.
    if (r.exitCode != 0 || !QFile::rename(part, path)) {
        progress("generation failed: " + r.errors.trimmed());
        return {};
    }
    return path;
}

// Only the number of items differs between these catalogues. The other arguments are the same at
// each size, so the growth of a figure from one size to the next comes from the items.
QString BenchPlan::itemsCatalogue(int items)
{
    return catalogue(QString("items-%1").arg(items),
                     {"--items", QString::number(items), "--people", "10000", "--long-album",
                      "999"});
}

// Builds an empty working directory with the catalogue as Media.mdb and the data files beside it,
// and returns its path. Calling it again with the same name deletes what the earlier figure left
// there. Without copy the catalogue is a hard link, which costs no time or space but shares its
// bytes with the cached file: a case that changes its database in place must ask for a copy.
QString BenchPlan::scratch(const QString& name, const QString& catalogue, bool copy)
{
    const QString dir = m_o.workDir + "/scratch/" + name;
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    const QString target = dir + "/Media.mdb";
    if (copy) {
        QFile::copy(catalogue, target);
        // on disk before any figure: the first commit must not pay for flushing the copy
        QFile f(target);
        if (f.open(QIODevice::ReadWrite))
            ::fsync(f.handle());
    } else if (::link(QFile::encodeName(catalogue).constData(),
                      QFile::encodeName(target).constData()) != 0) {
        QFile::copy(catalogue, target); // another file system
    }
    // QFile::copy doesn't overwrite, so a data file that is also called Media.mdb can't replace
    // the catalogue placed above.
    const QDir data(m_o.dataDir);
    for (const QString& f : data.entryList(QDir::Files))
        QFile::copy(data.filePath(f), dir + "/" + f);
    return dir;
}

// Measures one side of a case by starting this same executable with --child in the given directory
// and reading the times it prints. On failure the result has a note and no ms, so ratios and
// targets built on it come out as not measured.
BenchPlan::Measured BenchPlan::child(const QString& caseName, const QString& side,
                                     const QString& dir, const QString& source)
{
    // A first opening happens once in a process: each run, program and reference alike, is
    // the first of a process of its own, so both sides meet the same cold caches.
    const bool firstOfProcess = caseName.endsWith("-first");
    // With 5 runs, a case ending in -first gets 5 processes of one run each, and another case gets
    // one process that does 5 runs. Both ways give 5 times for the median.
    const int processes = firstOfProcess ? m_o.runs : 1;
    QStringList args{"--child", caseName, "--side", side, "--runs",
                     QString::number(firstOfProcess ? 1 : m_o.runs)};
    if (!source.isEmpty())
        args << "--source" << source;
    Measured m;
    std::vector<double> times;
    for (int p = 0; p < processes; ++p) {
        const ChildResult r = runChild(QCoreApplication::applicationFilePath(), args, dir);
        // Kept apart from a failure: the note says that the window isn't there, and no failure is
        // reported as progress.
        if (r.exitCode == CaseUnavailable) {
            m.note = "window not in this build: " + r.errors.trimmed();
            return m;
        }
        if (r.exitCode != CaseDone) {
            m.note = "failed: " + r.errors.trimmed().left(160);
            progress(caseName + " " + side + " failed: " + r.errors.trimmed());
            return m;
        }
        // The child reports its times on lines such as "ms 12.5 11.9", which adds two values here.
        // Lines that start otherwise are ignored, so the child may print other text as well.
        for (const QString& line : r.output.split('\n'))
            if (line.startsWith("ms "))
                for (const QString& t : line.mid(3).split(' ', Qt::SkipEmptyParts))
                    times.push_back(t.toDouble());
        // The highest peak of the processes counts, since memory is judged by its worst case and
        // time by its median.
        m.mb = std::max(m.mb.value_or(0), r.peakMb);
    }
    m.ms = median(times);
    // min_element() on an empty list returns end(), which must not be dereferenced; bestMs then
    // stays unset.
    if (!times.empty())
        m.bestMs = *std::min_element(times.begin(), times.end());
    return m;
}

// Measures an outside command by its whole wall time, one process per run, so its start-up is part
// of each figure. It leaves bestMs unset. One failing run ends the measurement with a note and
// drops the times taken so far.
BenchPlan::Measured BenchPlan::process(const QString& program, const QStringList& args,
                                       const QString& dir, const QString& stdoutFile,
                                       const QString& stdinText,
                                       const std::function<void()>& before)
{
    std::vector<double> times;
    Measured m;
    double peak = 0;
    for (int r = 0; r < m_o.runs; ++r) {
        // Runs ahead of the child process and outside its wall time, so a case can restore its
        // input files here without paying for it in the figure.
        if (before)
            before();
        const ChildResult c = runChild(program, args, dir, stdoutFile, stdinText);
        if (c.exitCode != 0) {
            m.note = QString("%1 failed (%2): %3")
                         .arg(QFileInfo(program).fileName())
                         .arg(c.exitCode)
                         .arg(c.errors.trimmed().left(160));
            progress(m.note);
            return m;
        }
        times.push_back(c.wallMs);
        peak = std::max(peak, c.peakMb);
    }
    m.ms = median(times);
    m.mb = peak;
    return m;
}

// Measures the program and then the reference in one shared scratch directory. The figure is
// stored in m_figures and a copy is returned, so a caller that wants another label or note in the
// printed table has to change m_figures.back(), not the returned value.
Figure BenchPlan::windowFigure(const QString& title, const QString& caseName, int items,
                               const QString& catalogue, bool copy)
{
    progress(QString("%1, %2 items").arg(title).arg(items));
    Figure f{title, sizeLabel(items), {}, {}, {}, {}, {}, {}};
    if (catalogue.isEmpty()) {
        f.note = "no catalogue";
        return f;
    }
    const QString dir = scratch(caseName + "-" + QString::number(items), catalogue, copy);
    const Measured p = child(caseName, "program", dir);
    const Measured r = child(caseName, "reference", dir);
    f.programMs = p.ms;
    f.programBestMs = p.bestMs;
    f.programMb = p.mb;
    f.referenceMs = r.ms;
    f.referenceMb = r.mb;
    // The program's own note comes first; the reference's is shown only when the program had
    // nothing to say.
    f.note = p.note.isEmpty() ? r.note : p.note;
    // the raw reading beside these is not the same work (one row of the editor, the window's
    // empty fill, the start-up of a window): a time with a note, never a ratio
    if ((caseName == "editor-reopen" || caseName == "media-list-empty" ||
         caseName == "main-window") &&
        f.referenceMs) {
        f.note = QString("no reference (its raw reads alone: %1 ms)%2")
                     .arg(*f.referenceMs, 0, 'f', 2)
                     .arg(f.note.isEmpty() ? QString() : "; " + f.note);
        // The note above still needs the raw time, so the reset comes after it. With the reference
        // gone, ratio() gives nothing and the table shows n/a in its place.
        f.referenceMs.reset();
        f.referenceMb.reset();
    }
    m_figures.push_back(f);
    return f;
}

// Returns 1 only when the program's rows differ from the reference's. A missed target is printed
// as such but leaves the exit code at 0, because times depend on the machine.
int BenchPlan::run()
{
    QDir().mkpath(m_o.workDir);
    // The figures' copies and links of the catalogues are worth nothing after the run (over
    // 500 MB with the 100,000-item catalogues): removed at its end, and an interrupted run's
    // at the start of the next. The generated catalogues stay for reuse.
    const QString scratchRoot = m_o.workDir + "/scratch";
    QDir(scratchRoot).removeRecursively();
    const auto tidy = qScopeGuard([&] { QDir(scratchRoot).removeRecursively(); });
    // The order of this table is the order of the runs and so of the printed figures. The names
    // are what the only option is matched against.
    const std::pair<const char*, void (BenchPlan::*)()> groups[] = {
        {"main-window", &BenchPlan::mainWindow}, {"media-lists", &BenchPlan::mediaLists},
        {"editors", &BenchPlan::editors},        {"lookups", &BenchPlan::lookups},
        {"track-list", &BenchPlan::trackList},   {"reports", &BenchPlan::reports},
        {"previews", &BenchPlan::previews},      {"repairs", &BenchPlan::repairs},
        {"hardening", &BenchPlan::hardening},
    };
    // An empty only list selects all groups.
    for (const auto& [name, group] : groups)
        if (m_o.only.isEmpty() || m_o.only.contains(QLatin1String(name)))
            (this->*group)();
    // The tables come before the check for failures, so that a run with differing rows still shows
    // its figures.
    print();
    if (!m_failures.isEmpty()) {
        std::fprintf(stderr, "kestrova-bench: the program's work differs from its reference's:\n"
                             "  %s\n",
                     qPrintable(m_failures.join("\n  ")));
        return 1;
    }
    return 0;
}

namespace {
// Carries a missing measurement through instead of judging it: an absent value gives an absent
// verdict, printed as "not measured" and not as a missed target. The limit itself still counts as
// met.
std::optional<bool> atMost(const std::optional<double>& v, double limit)
{
    return v ? std::optional<bool>(*v <= limit) : std::nullopt;
}

// The program's time in multiples of the reference's: 30 ms against 20 ms gives 1.5, and less than
// 1 means the program was faster. A reference of 0 gives no ratio, which also covers the 0 that
// median() returns for an empty list.
std::optional<double> ratio(const Figure& f)
{
    if (!f.programMs || !f.referenceMs || *f.referenceMs <= 0)
        return std::nullopt;
    return *f.programMs / *f.referenceMs;
}
} // namespace

// Adds exactly one target, whichever figures are there. The step is meant to be tenfold, from 10
// 000 to 100 000 items, and the fixed limit of 12 below rests on that.
void BenchPlan::growth(const QString& what, const std::optional<Figure>& ten,
                       const std::optional<Figure>& big)
{
    // against the engine's own growth on the same work: its page cache makes the floor itself
    // grow faster than the items at some sizes, and a figure must not grow faster than that
    if (!ten || !big || !ten->programMs || !big->programMs) {
        m_targets.push_back({what + " grows no faster than the engine's own figure (within 1.2x "
                                    "per tenfold)",
                             "n/a", std::nullopt});
        return;
    }
    const double g = *big->programMs / *ten->programMs;
    QString measured = QString("program %1x").arg(g, 0, 'f', 1);
    if (ten->referenceMs && big->referenceMs && *ten->referenceMs > 0) {
        const double rg = *big->referenceMs / *ten->referenceMs;
        measured += QString(", engine %1x").arg(rg, 0, 'f', 1);
        // If the program goes from 10 to 90 ms it grows 9.0x. With the engine going from 5 to 40
        // ms, or 8.0x, the limit is 1.2 * 8 = 9.6 and the target is met, although 9.0x alone says
        // little.
        m_targets.push_back({what + " grows no faster than the engine's own figure (within 1.2x "
                                    "per tenfold)",
                             measured, g <= 1.2 * rg});
        return;
    }
    // no engine figure beside it: the figure is its own reference, and grows linearly
    m_targets.push_back({what + " grows linearly (no reference: 10x the items in at most 12x "
                                "the time)",
                         measured, g <= 12});
}

// A file that can't be opened leaves m_open false; next() then returns false at once, as it does
// for an empty file. Callers that need to tell the two apart ask isOpen().
CsvReader::CsvReader(const QString& path) : m_file(path) { m_open = m_file.open(QIODevice::ReadOnly); }

// Reads the next record, or returns false at the end of the file with the record left empty. The
// characters "a ""b""",2 give two fields: the doubled quotes each become one, the quote before the
// comma closes the field, and the comma then ends it. Commas and line breaks inside quotes are
// part of the field, and blank lines are skipped.
bool CsvReader::next(QStringList& record)
{
    // one record at a time, so that comparing a large export holds no more than a row: the
    // benchmark's own memory would show in the peak of every process it starts after
    record.clear();
    QByteArray field;
    // any remembers that the record has begun even though the field is still empty. Without it a
    // line holding only "" would pass for a blank line and be skipped, and the two readers in
    // sameRows() would fall out of step.
    bool quoted = false, any = false;
    char c = 0;
    while (m_open && m_file.getChar(&c)) {
        if (quoted) {
            // A quote inside a quoted field can be the first half of a doubled quote or the end of
            // the field; only the next character tells.
            if (c == '"') {
                char d = 0;
                if (m_file.getChar(&d) && d == '"') {
                    field += '"';
                    continue;
                }
                // d is still 0 when the file ended after the quote, and then there is nothing to
                // put back. Otherwise the character goes back, because it may be the comma or line
                // end that the code below has to see.
                if (d)
                    m_file.ungetChar(d);
                quoted = false;
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = any = true;
        } else if (c == ',') {
            record << QString::fromUtf8(field);
            field.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            // A carriage return with a line feed is one line end, and a carriage return alone
            // counts as one too. The character after a lone one belongs to the next record and is
            // put back.
            if (c == '\r') {
                char d = 0;
                if (m_file.getChar(&d) && d != '\n')
                    m_file.ungetChar(d);
            }
            if (any || !field.isEmpty()) {
                record << QString::fromUtf8(field);
                return true;
            }
        } else {
            field += c;
            any = true;
        }
    }
    // The last record may lack a line end. At the next call nothing is read and any is false, so
    // the loop of the caller stops.
    if (any || !field.isEmpty()) {
        record << QString::fromUtf8(field);
        return true;
    }
    return false;
}

namespace {
// A title as stored: the program's exports mark a cell that a spreadsheet would run.
QString unguarded(const QString& cell)
{
    // Only an apostrophe in front of one of these characters is taken off: '=1+1 becomes =1+1,
    // while 'Tis stays as it is. The size test keeps cell[1] within the string.
    if (cell.size() > 1 && cell[0] == '\'' && QStringLiteral("=+-@\t\r").contains(cell[1]))
        return cell.mid(1);
    return cell;
}
} // namespace

QString BenchPlan::sameRows(const QString& figure, const QString& dir) const
{
    // the reference query's rows, in order, as sqlite3 -csv wrote them
    CsvReader ref(dir + "/reference.csv");
    if (!ref.isOpen())
        return "no rows of the reference query to compare with";
    QStringList expected, written;
    qint64 rows = 0;
    if (figure.contains("CSV")) {
        CsvReader out(dir + "/out.csv");
        if (!out.isOpen() || !out.next(written)) // the heading
            return "the program wrote no CSV";
        for (;;) {
            // Both readers advance before either result is looked at. Joining the calls with &&
            // would skip the second one at the end of the first file, and extra rows there would
            // go unseen.
            const bool more = ref.next(expected);
            const bool wrote = out.next(written);
            if (!more && !wrote)
                break;
            // rows counts the pairs that matched so far, so the message gives the point where the
            // shorter side ended.
            if (more != wrote)
                return QString("the program wrote %1 rows than the reference query's %2")
                    .arg(wrote ? "more" : "fewer")
                    .arg(rows);
            ++rows;
            if (unguarded(written.value(0)) != expected.value(0))
                return QString("row %1 is \"%2\", the reference query's \"%3\"")
                    .arg(rows)
                    .arg(written.value(0), expected.value(0));
        }
        // Two empty files agree row by row, but they prove nothing, so no rows at all is reported
        // as a difference.
        return rows > 0 ? QString() : QString("the reference query gave no rows");
    }
    while (ref.next(expected))
        ++rows;
    if (rows == 0)
        return "the reference query gave no rows";
    // the page formats count their rows in the summary line, on the last page (only that is
    // read, for the same reason as above)
    QString pages;
    if (figure.contains("Text")) {
        QFile out(dir + "/out.txt");
        if (out.open(QIODevice::ReadOnly)) {
            // 1 << 16 is 65 536 bytes; a shorter file is read from its start. The seek may land
            // inside a multi-byte character, which spoils only the first characters read and not
            // the summary line near the end.
            out.seek(std::max<qint64>(0, out.size() - (1 << 16)));
            pages = QString::fromUtf8(out.readAll());
        }
    } else if (figure.contains("PDF")) {
        const QString info = runChild("pdfinfo", {"out.pdf"}, dir).output;
        // Takes the number after "Pages:" up to the end of its line, so "Pages:   42" gives "42".
        // pdftotext then gets it as both first and last page and extracts only that one.
        const QString last = info.section("Pages:", 1).section('\n', 0, 0).trimmed();
        if (last.isEmpty())
            return {}; // without the PDF tools the PDF cannot be read back here
        pages = runChild("pdftotext", {"-layout", "-f", last, "-l", last, "out.pdf", "-"}, dir)
                    .output;
    }
    const QString total = QString("Total books: %1").arg(rows);
    return pages.contains(total) ? QString() : QString("no \"%1\" in the pages").arg(total);
}

void BenchPlan::mainWindow()
{
    const QString cat = catalogue("media-types-1000",
                                  {"--media-types", "333", "--items", "3", "--people", "1000"});
    Figure f = windowFigure("Main window start-up and fill", "main-window", 1002, cat);
    // The label counts media types where windowFigure() had put the item count. With words in it,
    // it no longer parses as a number, and printGrowth() leaves the figure out.
    m_figures.back().items = "1 002 media types";
    (void)f;
}

// Fills the list at each chosen size and keeps the figures for 10 000, 100 000 and 1 000 000
// items, because the targets are set at those sizes. A size that isn't among the options leaves
// its optional empty, and the targets that need it are left out or shown as not measured.
void BenchPlan::mediaLists()
{
    std::optional<Figure> big, empty, ten, million;
    for (int n : m_o.sizes) {
        Figure f = windowFigure("Media list fill to first paint", "media-list", n,
                                itemsCatalogue(n));
        // beside the floor, what a table-type walk reading whole rows would cost
        const Measured rows = child("media-list-rows", "reference",
                                    m_o.workDir + QString("/scratch/media-list-%1").arg(n));
        // m_figures.back() is the figure just added for this size. A note already there, such as a
        // failure, matters more and is kept.
        if (rows.ms && m_figures.back().note.isEmpty())
            m_figures.back().note = QString("whole rows, as a table walk reads them: %1 ms")
                                        .arg(*rows.ms, 0, 'f', 2);
        if (n == 100000)
            big = f;
        if (n == 10000)
            ten = f;
        if (n == 1000000)
            million = f;
    }
    if (big) {
        // The same window on the same catalogue, but with a media type that has no entries: what
        // both figures share cancels out in the subtraction below.
        empty = windowFigure("Media list of an empty media type", "media-list-empty", 100000,
                             itemsCatalogue(100000));
        m_figures.back().items = "0 (of 100 000)";
        const auto r = ratio(*big);
        m_targets.push_back({"Media list fill at most 4x the raw query",
                             "ratio " + fmt(r, 2), atMost(r, 4)});
        std::optional<double> extra;
        // The difference of the two peaks is the memory the entries themselves take. A peak of 61
        // MB against 55 MB for the empty window gives 6 MB, within the limit of 8.
        if (big->programMb && empty->programMb)
            extra = *big->programMb - *empty->programMb;
        m_targets.push_back({"Media list peak memory at most 8 MB per 100 000 entries above an "
                             "empty window",
                             "+" + fmt(extra) + " MB",
                             atMost(extra, 8)});
    }
    if (million) {
        const auto r = ratio(*million);
        m_targets.push_back({"Media list fill of 1 000 000 items at most 2x the raw query",
                             "ratio " + fmt(r, 2), atMost(r, 2)});
    }
    growth("Media list", ten, big);
    // Save and Delete consume their books: each size gets a copy of its catalogue
    for (const char* what : {"save", "delete"}) {
        // Keeps copies of the figures, because m_figures can move its elements as it grows, and a
        // reference into it would then dangle.
        std::vector<Figure> figures;
        for (int n : m_o.sizes)
            figures.push_back(windowFigure(QString("Media list %1 of one book, to repaint")
                                               .arg(what == QString("save") ? "Save" : "Delete"),
                                           QString("media-list-") + what, n, itemsCatalogue(n),
                                           true));
        // Stays empty while no size has given a time, so the target reads n/a and not 0 ms. A size
        // without a time is left out of the text as well.
        std::optional<double> worst;
        QString sizes;
        for (const Figure& f : figures)
            if (f.programMs) {
                worst = std::max(worst.value_or(0), *f.programMs);
                sizes += (sizes.isEmpty() ? "" : ", ") + f.items + ": " + fmt(f.programMs, 2);
            }
        m_targets.push_back({QString("Media list %1 within 20 ms at every size").arg(what),
                             sizes.isEmpty() ? "n/a" : sizes + " ms", atMost(worst, 20)});
    }
}

// Always uses 100 and 100 000 items, whatever sizes the options list: the question is whether
// opening one book depends on how many there are, and two sizes far apart show that.
void BenchPlan::editors()
{
    std::optional<Figure> open100, open100k, re100, re100k;
    for (int n : {100, 100000}) {
        const QString cat = itemsCatalogue(n);
        Figure first = windowFigure("Book editor, first opening for Edit", "editor-open", n, cat);
        Figure again = windowFigure("Book editor, opening again for Edit", "editor-reopen", n,
                                    cat);
        (n == 100 ? open100 : open100k) = first;
        (n == 100 ? re100 : re100k) = again;
    }
    auto scaling = [this](const QString& what, const std::optional<Figure>& a,
                          const std::optional<Figure>& b) {
        // the same work at both sizes: compare the fastest runs, which other load on the
        // machine disturbs least
        if (!a || !b || !a->programBestMs || !b->programBestMs) {
            m_targets.push_back({what, "n/a", std::nullopt});
            return;
        }
        // 20 ms at 100 items and 28 ms at 100 000 give 1.40x, which is within 1.5. A cost in
        // proportion to the items would give about 1000x, so the limit leaves room for noise and
        // still catches a scan.
        const double g = *b->programBestMs / *a->programBestMs;
        m_targets.push_back({what,
                             QString("%1x (fastest runs: %2 ms and %3 ms)")
                                 .arg(g, 0, 'f', 2)
                                 .arg(*a->programBestMs, 0, 'f', 2)
                                 .arg(*b->programBestMs, 0, 'f', 2),
                             g <= 1.5});
    };
    scaling("Editor first opening: time at 100 000 items at most 1.5x the time at 100", open100,
            open100k);
    scaling("Editor opening again: time at 100 000 items at most 1.5x the time at 100", re100,
            re100k);
    const Figure combos = windowFigure("Book editor lookup lists reloaded (10 000 authors)",
                                       "book-combos", 100000, itemsCatalogue(100000));
    const auto r = ratio(combos);
    m_targets.push_back({"Book editor with 10 000 authors at most 3x the raw queries",
                         "ratio " + fmt(r, 2), atMost(r, 3)});
}

void BenchPlan::lookups()
{
    const Figure warm = windowFigure("Author editor, Load with 10 000 authors", "lookup-load",
                                     100000, itemsCatalogue(100000));
    // the first opening in a process of its own, as the user meets it after start-up
    const Figure first = windowFigure("Author editor, first Load with 10 000 authors",
                                      "lookup-load-first", 100000, itemsCatalogue(100000));
    m_targets.push_back({"Author editor Load with 10 000 authors at most 1.5x the raw queries",
                         "ratio " + fmt(ratio(warm), 2), atMost(ratio(warm), 1.5)});
    m_targets.push_back({"Author editor first Load with 10 000 authors at most 1.5x the raw "
                         "queries",
                         "ratio " + fmt(ratio(first), 2), atMost(ratio(first), 1.5)});
    std::optional<Figure> big, ten;
    for (int n : m_o.sizes) {
        Figure f = windowFigure("Author editor, Delete usage check (unused entry)",
                                "lookup-delete", n, itemsCatalogue(n));
        if (n == 100000)
            big = f;
        if (n == 10000)
            ten = f;
    }
    if (big) {
        const auto r = ratio(*big);
        m_targets.push_back({"Lookup usage check at most 2x the raw scan", "ratio " + fmt(r, 2),
                             atMost(r, 2)});
    }
    growth("Usage check", ten, big);
}

// Asks scratch() for a copy, not a link, so that the case works on its own database and the cached
// catalogue stays as generated for the other groups.
void BenchPlan::trackList()
{
    const Figure f = windowFigure("Track list OK, album of 999 tracks", "track-ok", 10000,
                                  itemsCatalogue(10000), true);
    m_figures.back().items = "999 tracks";
    const auto r = ratio(f);
    m_targets.push_back({"Track list OK of 999 tracks at most 3x the raw engine",
                         "ratio " + fmt(r, 2), atMost(r, 3)});
}

// At each size the report tool first gives its SQL, sqlite3 runs that as the reference and leaves
// reference.csv, and then the tool writes its three formats for sameRows() to check. Without the
// tool a single figure says so, and no targets are added.
void BenchPlan::reports()
{
    const QString tool = m_o.binDir + "/kestrova-report";
    if (!QFile::exists(tool)) {
        m_figures.push_back({"kestrova-report", "", {}, {}, {}, {}, "not in this build", {}});
        return;
    }
    const QString extension = m_o.libDir + "/kestrova_collation";
    std::optional<Figure> csvBig, csvTen, pdfBig, pdfTen, pdfMillion, textBig;
    for (int n : m_o.sizes) {
        const QString cat = itemsCatalogue(n);
        const QString dir = scratch(QString("report-%1").arg(n), cat, false);
        // the program's report command restricts the report to the open media type
        const QString formula = "{Book.MediaID} = 1";
        const ChildResult sql = runChild(tool, {"--sql", "--formula", formula, "rptBook1.rpt"},
                                         dir);
        // the tool prints the statement with its one parameter, the media type's id
        QString select = sql.output.trimmed();
        // The placeholder takes the same id, 1, as the formula, so both sides select the same
        // books. With no placeholder or more than one the statement isn't of the expected form; it
        // is cleared, and the reference gets a note in place of a time.
        if (select.count('?') == 1)
            select.replace('?', "1");
        else
            select.clear();
        progress(QString("reports, %1 books").arg(n));
        Measured reference, columns;
        if (sql.exitCode == 0 && !select.isEmpty()) {
            // Standard output goes into reference.csv, which sameRows() reads for all three
            // formats. The -cmd option has the shell load the extension before it runs the
            // statement.
            reference = process("sqlite3", {"-csv", "-cmd", ".load " + extension, "Media.mdb",
                                            select},
                                dir, dir + "/reference.csv");
            // fixed-width columns padded by the shell: the floor of a text report
            columns = process("sqlite3", {"-column", "-cmd", ".load " + extension, "Media.mdb",
                                          select},
                              dir, dir + "/reference.txt");
        } else {
            reference.note = columns.note = "no SQL from kestrova-report --sql";
        }
        // CSV has to come before PDF: the PDF takes the CSV figure of the same size as its
        // reference, and the LibreOffice comparison converts the out.csv left in the directory.
        // compare marks the formats that have a direct sqlite3 counterpart.
        const struct {
            const char* name;
            QStringList args;
            bool compare;
        } outputs[] = {
            {"Report to CSV (rptBook1)", {"--type", "4", "--out", "out.csv"}, true},
            {"Report to Text Format (rptBook1)", {"--type", "2", "--out", "out.txt"}, true},
            {"Report to PDF (rptBook1)", {"--pdf", "out.pdf"}, false},
        };
        for (const auto& o : outputs) {
            const Measured p = process(tool, o.args + QStringList{"--formula", formula,
                                                                  "rptBook1.rpt"},
                                       dir);
            Figure f{o.name, sizeLabel(n), p.ms, {}, p.mb, {}, p.note, {}};
            // Only a run that succeeded has output worth comparing. The check comes after the
            // timing, so reading the files back isn't part of the figure.
            if (p.ms) {
                const QString differs = sameRows(o.name, dir);
                if (!differs.isEmpty()) {
                    f.note = "ROWS DIFFER: " + differs;
                    m_failures << QString("%1, %2 books: %3").arg(o.name).arg(n).arg(differs);
                }
            }
            if (o.compare) {
                const bool text = QString(o.name).contains("Text");
                const Measured& ref = text ? columns : reference;
                f.referenceMs = ref.ms;
                f.referenceMb = ref.mb;
                if (f.note.isEmpty() || f.note.startsWith("ROWS"))
                    f.note = !ref.note.isEmpty() ? ref.note
                             : text             ? "reference: sqlite3 -column, same rows"
                                                : "reference: sqlite3 -csv, same rows";
            }
            // The search goes backwards through m_figures, so it finds the latest CSV figure with
            // this size's label. A PDF that already has a note, from a failure or from differing
            // rows, gets no reference and so no ratio.
            if (QString(o.name).contains("PDF")) {
                // the target compares the PDF with the same report to CSV
                const auto csv = std::find_if(m_figures.rbegin(), m_figures.rend(),
                                              [&](const Figure& g) {
                                                  return g.name.startsWith("Report to CSV") &&
                                                         g.items == sizeLabel(n);
                                              });
                if (csv != m_figures.rend() && f.note.isEmpty()) {
                    f.referenceMs = csv->programMs;
                    f.referenceMb = csv->programMb;
                    f.note = "reference: the program's CSV of the same report";
                }
            }
            m_figures.push_back(f);
            // Called after the figure has been stored, so its comparison rows follow it in the
            // table. They use its program time again and don't run the report once more.
            if (QString(o.name).contains("PDF"))
                pdfOutsideReferences(n, dir, formula, f);
            if (QString(o.name).contains("PDF") && n == 100000)
                printFigure(dir, formula, f);
            if (QString(o.name).contains("CSV") && n == 100000)
                csvBig = f;
            if (QString(o.name).contains("Text") && n == 100000)
                textBig = f;
            if (QString(o.name).contains("CSV") && n == 10000)
                csvTen = f;
            if (QString(o.name).contains("PDF") && n == 100000)
                pdfBig = f;
            if (QString(o.name).contains("PDF") && n == 10000)
                pdfTen = f;
            if (QString(o.name).contains("PDF") && n == 1000000)
                pdfMillion = f;
        }
    }
    if (csvBig) {
        const auto r = ratio(*csvBig);
        m_targets.push_back({"Report to CSV at most 2x sqlite3 -csv", "ratio " + fmt(r, 2),
                             atMost(r, 2)});
        m_targets.push_back({"Report to CSV peak memory at most 64 MB",
                             fmt(csvBig->programMb) + " MB",
                             atMost(csvBig->programMb, 64)});
    }
    if (pdfBig)
        m_targets.push_back({"PDF of 100 000 books finishes, peak memory at most 300 MB",
                             fmt(pdfBig->programMb) + " MB",
                             atMost(pdfBig->programMb, 300)});
    // Both peaks must be there, since a missing one would leave nothing to divide. Peaks of 50 MB
    // at 10 000 books and 60 MB at 100 000 give 1.20x and meet the target: ten times the books may
    // cost hardly more memory.
    if (pdfBig && pdfTen && pdfBig->programMb && pdfTen->programMb) {
        const double g = *pdfBig->programMb / *pdfTen->programMb;
        m_targets.push_back({"PDF peak memory at 100 000 books at most 1.3x that at 10 000",
                             QString("%1x").arg(g, 0, 'f', 2), g <= 1.3});
    }
    if (pdfMillion)
        m_targets.push_back({"PDF of 1 000 000 books, peak memory at most 100 MB",
                             fmt(pdfMillion->programMb) + " MB",
                             atMost(pdfMillion->programMb, 100)});
    if (textBig) {
        const auto r = ratio(*textBig);
        m_targets.push_back({"Report to Text Format at 100 000 books at most 2x sqlite3 -column",
                             "ratio " + fmt(r, 2), atMost(r, 2)});
    }
    // The braces hold copies of the two optionals, and a size that wasn't measured is skipped
    // here. The ratio is against the CSV export, because that is the reference the PDF figure was
    // given above.
    for (const auto& pdf : {pdfBig, pdfMillion})
        if (pdf) {
            const auto r = ratio(*pdf);
            m_targets.push_back({QString("PDF of %1 books at most 2x the same report to CSV")
                                     .arg(pdf->items),
                                 "ratio " + fmt(r, 2), atMost(r, 2)});
        }
    growth("Report to CSV", csvTen, csvBig);
}

// Adds two rows in which only the reference side is measured here; the program side is copied from
// the PDF figure. It expects out.csv of the same report in dir. No targets come from it, so a
// missing LibreOffice changes nothing but its row.
void BenchPlan::pdfOutsideReferences(int n, const QString& dir, const QString& formula,
                                     const Figure& pdf)
{
    // Qt's PDF engine drawing the same pages (in a process of its own, warm after its first
    // run), and LibreOffice turning the same report's CSV into a PDF
    const Measured qt = child("qt-pdf:rptBook1.rpt:" + formula, "reference", dir);
    m_figures.push_back({"PDF beside Qt's PDF engine (rptBook1)", sizeLabel(n), pdf.programMs,
                         qt.ms, pdf.programMb, qt.mb,
                         qt.note.isEmpty() ? "reference: QPdfWriter drawing the same pages"
                                           : qt.note,
                         {}});
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) {
        m_figures.push_back({"PDF beside LibreOffice from the CSV (rptBook1)", sizeLabel(n),
                             pdf.programMs, {}, pdf.programMb, {},
                             "skipped: soffice (LibreOffice) is not installed", {}});
        return;
    }
    // A profile of its own keeps the benchmark apart from the user's settings and from an instance
    // that is already running. It lies outside the scratch directory, so it stays for the next
    // size and the next run.
    const QString profile = m_o.workDir + "/libreoffice-profile";
    QDir().mkpath(profile);
    // its first start writes a profile: once, untimed
    runChild(soffice, {"-env:UserInstallation=file://" + profile, "--headless", "--version"},
             dir);
    // Each run starts soffice anew, so its start-up is part of the time, as the report tool's
    // start-up is part of the program's.
    const Measured lo = process(soffice,
                                {"-env:UserInstallation=file://" + profile, "--headless",
                                 "--convert-to", "pdf", "--outdir", dir + "/libreoffice",
                                 dir + "/out.csv"},
                                dir);
    m_figures.push_back({"PDF beside LibreOffice from the CSV (rptBook1)", sizeLabel(n),
                         pdf.programMs, lo.ms, pdf.programMb, lo.mb,
                         lo.note.isEmpty() ? "reference: soffice --headless --convert-to pdf "
                                             "of the report's CSV"
                                           : lo.note,
                         {}});
}

// Sets up a CUPS scheduler below the work directory, prints the report to its queue and takes
// everything down again. The reference side is filled from the PDF figure's program values at the
// start. If the scheduler can't be configured or started, the figure is still recorded, with a
// note and no target.
void BenchPlan::printFigure(const QString& dir, const QString& formula, const Figure& pdf)
{
    // a private CUPS scheduler whose queue writes a file, as the printer tests use; the figure
    // is the time until the scheduler has the job, beside the same report's PDF export
    Figure f{"Report to a CUPS queue (rptBook1)", pdf.items, {}, pdf.programMs, {},
             pdf.programMb, {}, {}};
    const QString cups = m_o.workDir + "/cups";
    QDir(cups).removeRecursively();
    for (const char* sub : {"out", "spool", "cache", "state", "tmp", "log"})
        QDir().mkpath(cups + "/" + sub);
    // The hexadecimal digits stand for owner, user, group and other, so 0x7755 is rwxr-xr-x and
    // 0x7777 lets everybody write. A scheduler started as root runs its filters under another
    // account, and those need to write to out and tmp.
    QFile::setPermissions(cups, QFileDevice::Permissions(0x7755));
    QFile::setPermissions(cups + "/out", QFileDevice::Permissions(0x7777));
    QFile::setPermissions(cups + "/tmp", QFileDevice::Permissions(0x7777));
    // Compares the count with the size of the UTF-8 bytes, not of the string, because a work
    // directory with accented letters takes more bytes than characters.
    const auto write = [](const QString& path, const QString& text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
    };
    // The chain stops at the first step that fails, so no file is written where cupsd is missing.
    // All paths lead into the private directory, including the socket, which keeps this scheduler
    // apart from the system's. FileDevice Yes is needed because the queue below prints to a file:
    // address, which CUPS refuses by default.
    const bool configured =
        QFile::exists("/usr/sbin/cupsd") &&
        write(cups + "/cupsd.conf",
              QString("Listen %1/cups.sock\nWebInterface No\nBrowsing No\nLogLevel warn\n"
                      "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                      "<Policy default>\n  <Limit All>\n  </Limit>\n</Policy>\n")
                  .arg(cups)) &&
        write(cups + "/cups-files.conf",
              QString("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                      "StateDir %1/state\nTempDir %1/tmp\nAccessLog %1/log/access\n"
                      "ErrorLog %1/log/error\nPageLog %1/log/page\nFileDevice Yes\n"
                      "SystemGroup root\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n")
                  .arg(cups));
    if (!configured) {
        f.note = "skipped: no CUPS scheduler (cupsd) here";
        m_figures.push_back(f);
        return;
    }
    QProcess cupsd;
    // With -f the scheduler stays in the foreground as this object's child, so that terminate()
    // below reaches it.
    cupsd.start("/usr/sbin/cupsd", {"-f", "-c", cups + "/cupsd.conf", "-s",
                                    cups + "/cups-files.conf"});
    // The CUPS tools and the printing child find the private scheduler through this variable,
    // which they inherit. The old value is kept to be put back, since later children would
    // otherwise look for a socket that is gone.
    const QByteArray before = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", (cups + "/cups.sock").toUtf8());
    bool up = false;
    // start() returns before the scheduler answers, so it is asked repeatedly: up to 200 times
    // with pauses of 100 ms, about 20 seconds plus the time lpstat itself takes.
    for (int i = 0; i < 200 && !up; ++i) {
        up = runChild("lpstat", {"-r"}).output.contains("scheduler is running");
        if (!up)
            QThread::msleep(100);
    }
    // Creates the queue and then makes it the default. Should either command fail, up becomes
    // false, and the figure is noted as skipped instead of being measured against no queue.
    if (up)
        up = runChild("/usr/sbin/lpadmin",
                      {"-p", "PDFFILE", "-v", "file://" + cups + "/out/last.pdf", "-E", "-m",
                       "lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd"})
                     .exitCode == 0 &&
             runChild("/usr/sbin/lpadmin", {"-d", "PDFFILE"}).exitCode == 0;
    if (up) {
        progress("report to a CUPS queue, 100000 books");
        const Measured p = child("print:rptBook1.rpt:" + formula, "program", dir);
        f.programMs = p.ms;
        f.programMb = p.mb;
        f.note = p.note.isEmpty() ? "reference: the same report's PDF export" : p.note;
        m_targets.push_back({"Report of 100 000 books handed to a CUPS queue within 1.3x the "
                             "PDF export",
                             "ratio " + fmt(ratio(f), 2), atMost(ratio(f), 1.3)});
        // Jobs may still be waiting once the figure is taken, as it ends when the scheduler has
        // them. They are cancelled before the scheduler is stopped.
        runChild("/usr/sbin/cancel", {"-a", "PDFFILE"});
    } else {
        f.note = "skipped: the private CUPS scheduler did not come up";
    }
    m_figures.push_back(f);
    // The scheduler gets up to 10 seconds to end, and its directory is removed only after that,
    // since it keeps its socket, logs and spool there.
    cupsd.terminate();
    cupsd.waitForFinished(10000);
    // isNull() tells a variable that wasn't set from one that was set but empty, so both states
    // are restored exactly.
    if (before.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", before);
    QDir(cups).removeRecursively();
}

void BenchPlan::previews()
{
    // the preview of a report as a report command opens it: the time until its first page is
    // on screen and the program's peak memory, and the step to the last page; the pages are
    // the program's own work, so these are times without a reference
    const auto previewFigure = [this](const QString& report, const QString& title,
                                      const QString& cat, const QString& label, bool last) {
        // The report's name follows the colon, so the case name doesn't end in -first and child()
        // does all runs in a single process.
        const QString caseName = QString(last ? "preview-last:" : "preview-first:") + report;
        progress(QString("preview %1 (%2), %3").arg(title, last ? "last page" : "first page",
                                                     label));
        Figure f{QString("Preview %1 (%2), %3").arg(last ? "to the last page" : "first page",
                                                    report, title),
                 label, {}, {}, {}, {}, {}, {}};
        if (cat.isEmpty()) {
            f.note = "no catalogue";
        } else {
            // The directory is named after the size label alone, so the reports of one size use
            // the same one in turn; scratch() rebuilds it for each figure.
            const QString dir = scratch("preview-" + label, cat, false);
            const Measured p = child(caseName, "program", dir);
            f.programMs = p.ms;
            f.programBestMs = p.bestMs;
            f.programMb = p.mb;
            f.note = p.note.isEmpty() ? QString("no reference") : p.note;
        }
        m_figures.push_back(f);
        return f;
    };
    // the catalogue of the music reports at collection size: 3 334 albums, 35 002 tracks
    const QString music = catalogue(
        "music-3334", {"--seed", "8", "--media-types", "1", "--items", "3334", "--people", "2000",
                       "--companies", "200", "--categories", "20", "--max-tracks", "20",
                       "--no-empty"});
    // Each report gets a limit on time and one on memory for its first page, and a limit on time
    // alone for the step to the last page.
    for (const auto& [report, title] : {std::pair{"rptMus2.rpt", "Music Detail"},
                                        std::pair{"rptMus6.rpt", "Album Tracks"},
                                        std::pair{"rptMus7.rpt", "Tracks List"}}) {
        const Figure first = previewFigure(report, title, music, "3 334 albums", false);
        m_targets.push_back({QString("Preview of the %1 at 3 334 albums: first page within 1 s")
                                 .arg(title),
                             fmt(first.programMs, 0) + " ms", atMost(first.programMs, 1000)});
        m_targets.push_back({QString("Preview of the %1 at 3 334 albums: peak memory below "
                                     "150 MB")
                                 .arg(title),
                             fmt(first.programMb) + " MB", atMost(first.programMb, 150)});
        const Figure last = previewFigure(report, title, music, "3 334 albums", true);
        m_targets.push_back({QString("Preview of the %1 at 3 334 albums: last page within 1 s")
                                 .arg(title),
                             fmt(last.programMs, 0) + " ms", atMost(last.programMs, 1000)});
    }
    for (int n : m_o.sizes) {
        const Figure first =
            previewFigure("rptBook2.rpt", "Book Detail", itemsCatalogue(n), sizeLabel(n), false);
        const Figure last =
            previewFigure("rptBook2.rpt", "Book Detail", itemsCatalogue(n), sizeLabel(n), true);
        // The limit appears twice, in the text and in the check, and the two must stay the same:
        // 200 MB from 1 000 000 books on, 150 MB below. Memory is judged on the first-page figure
        // and time on the last-page one.
        m_targets.push_back({QString("Preview of the Book Detail at %1 books: peak memory below "
                                     "%2 MB")
                                 .arg(sizeLabel(n))
                                 .arg(n >= 1000000 ? 200 : 150),
                             fmt(first.programMb) + " MB",
                             atMost(first.programMb, n >= 1000000 ? 200 : 150)});
        m_targets.push_back({QString("Preview of the Book Detail at %1 books: last page within "
                                     "1 s")
                                 .arg(sizeLabel(n)),
                             fmt(last.programMs, 0) + " ms", atMost(last.programMs, 1000)});
    }
}

// What the safe connections cost (defensive settings, the bounding progress handler and the
// schema check of every open): the same open and query on a hardened and on a plain
// connection, at 100 000 items.
void BenchPlan::hardening()
{
    const int n = 100000;
    // The figures and their limits are set for this one size, so the group is left out when the
    // options don't include it.
    if (std::find(m_o.sizes.begin(), m_o.sizes.end(), n) == m_o.sizes.end())
        return;
    const QString cat = itemsCatalogue(n);
    const QString dir = scratch("hardening-sql", cat, false);
    const ChildResult sql = runChild(m_o.binDir + "/kestrova-report",
                                     {"--sql", "--formula", "{Book.MediaID} = 1", "rptBook1.rpt"},
                                     dir);
    QString select = sql.output.trimmed();
    select.replace('?', "1");
    // The statement goes to the child processes through the environment, since child() has no
    // argument for it. It is set before the loop so that it is there for both sides of the cases.
    qputenv("KESTROVA_BENCH_REPORT_SQL", select.toUtf8());
    for (const auto& [title, name] :
         {std::pair{"Safe connection: open and list of 100 000 items", "hardening-list"},
          std::pair{"Safe connection: open and report query (rptBook1)", "hardening-report"}}) {
        // A fixed cost of a few milliseconds is what is looked for: the best run of each side
        // shows it where the medians of a shared machine's runs spread wider than that.
        progress(QString("%1, %2 items").arg(title).arg(n));
        const QString work = scratch(QString(name) + "-" + QString::number(n), cat, false);
        // the two sides take turns, so that a busy spell of the machine meets both
        std::optional<double> programBest, referenceBest, programMb, referenceMb;
        // Keeps the smaller of two values and skips absent ones, so a failed turn doesn't spoil
        // the others: 5.2, none and 4.9 give 4.9.
        auto keepBest = [](std::optional<double>& best, const std::optional<double>& v) {
            if (v && (!best || *v < *best))
                best = v;
        };
        // Each turn is a child of its own that does the full number of runs, so with 5 runs the
        // best is taken from 15 times per side.
        for (int round = 0; round < 3; ++round) {
            const Measured p = child(name, "program", work);
            const Measured r = child(name, "reference", work);
            keepBest(programBest, p.bestMs);
            keepBest(referenceBest, r.bestMs);
            // Memory isn't reduced to a best value; the peaks of the last turn stand.
            programMb = p.mb;
            referenceMb = r.mb;
        }
        // The best times fill the fields that hold medians in other figures, so ratio() and the
        // tables work on them unchanged. The note tells the reader of the table.
        Figure f{title, sizeLabel(n), programBest, referenceBest, programMb, referenceMb,
                 "best of three turns each; reference: the same on a plain connection",
                 programBest};
        m_figures.push_back(f);
        const auto q = ratio(f);
        // The limit is tight: against 10 ms on the plain connection the program may take 10.5 ms.
        // That is why the ratio is shown with three decimals.
        m_targets.push_back({QString("%1 at most 1.05x a plain connection").arg(title),
                             "ratio " + fmt(q, 3), atMost(q, 1.05)});
    }
}

// Times the program's repair against sqlite3 checking and compacting the same catalogue. The child
// gets the catalogue's path as its source, while the reference works on a copy that is made anew
// before each run.
void BenchPlan::repairs()
{
    const QString sqlite = "sqlite3";
    const QString extension = m_o.libDir + "/kestrova_collation";
    std::optional<Figure> big, ten;
    std::optional<double> worst;
    QString ratios;
    for (int n : m_o.sizes) {
        const QString cat = itemsCatalogue(n);
        progress(QString("repair and compaction, %1 items").arg(n));
        Figure f{"Repair and compaction", sizeLabel(n), {}, {}, {}, {}, {}, {}};
        const QString dir = scratch(QString("repair-%1").arg(n), cat, false);
        const Measured p = child("repair", "program", dir, cat);
        // Fed to the shell on standard input. The .load line has to come first, so that what the
        // extension registers is there for the check and the compaction.
        const QString script = QString(".load %1\nPRAGMA integrity_check;\n"
                                       "VACUUM INTO 'reference-compact.mdb';\n")
                                   .arg(extension);
        // The lambda restores the starting point before each run, outside the timing.
        // reference-compact.mdb must go because VACUUM INTO refuses a target file that already has
        // content; without this the second run would fail. reference.mdb must go because
        // QFile::copy doesn't overwrite.
        const Measured r = process(sqlite, {"reference.mdb"}, dir, dir + "/sqlite3.out", script,
                                   [&] {
                                       QFile::remove(dir + "/reference.mdb");
                                       QFile::remove(dir + "/reference-compact.mdb");
                                       QFile::copy(cat, dir + "/reference.mdb");
                                   });
        f.programMs = p.ms;
        f.programMb = p.mb;
        f.referenceMs = r.ms;
        f.referenceMb = r.mb;
        f.note = p.note.isEmpty() ? r.note : p.note;
        m_figures.push_back(f);
        // Only sizes that have a ratio enter the worst value and the text; with none, the target
        // reads n/a. Ratios of 1.10 and 1.25 give a worst of 1.25, which meets the limit of 1.3.
        if (const auto r = ratio(f)) {
            worst = std::max(worst.value_or(0), *r);
            ratios += (ratios.isEmpty() ? "" : ", ") + f.items + ": " + fmt(r, 2);
        }
        if (n == 100000)
            big = f;
        if (n == 10000)
            ten = f;
    }
    m_targets.push_back({"Repair and compaction within 1.3x sqlite3 at every size",
                         ratios.isEmpty() ? "n/a" : "ratio " + ratios, atMost(worst, 1.3)});
    if (big) {
        const auto r = ratio(*big);
        m_targets.push_back({"Repair and compaction at most 2x sqlite3 (integrity_check + "
                             "VACUUM INTO)",
                             "ratio " + fmt(r, 2), atMost(r, 2)});
    }
    growth("Repair", ten, big);
}

// How each figure grows from one catalogue size to the next, beside the raw engine's growth
// for the same step: a program figure that grows faster than the engine's own is work that
// scales with the catalogue where it need not.
void BenchPlan::printGrowth() const
{
    // Collects the names in the order of their first figure, so this table follows the order of
    // the main one.
    QStringList names;
    for (const Figure& f : m_figures)
        if (!names.contains(f.name))
            names << f.name;
    bool header = false;
    for (const QString& name : names) {
        // The pointers lead into m_figures, which stays valid because nothing is added to it while
        // printing.
        std::vector<std::pair<qlonglong, const Figure*>> sized;
        for (const Figure& f : m_figures) {
            bool ok = false;
            // "100 000" becomes 100000 and is used, while a label with words, such as "999
            // tracks", doesn't parse and drops out. Figures without a program time are left out
            // too, so the divisions below have a value on both sides.
            const qlonglong n = QString(f.items).remove(' ').toLongLong(&ok);
            if (f.name == name && ok && f.programMs)
                sized.push_back({n, &f});
        }
        if (sized.size() < 2)
            continue;
        // The heading waits for the first figure that has two sizes, so a run at a single size
        // prints no empty table.
        if (!header) {
            std::printf("\n| Growth | From | To | Items | Program | Reference |\n"
                        "|---|---:|---:|---:|---:|---:|\n");
            header = true;
        }
        // Compares neighbours in the order they were recorded, which is the order of the sizes in
        // the options. From 10 000 to 100 000 the Items column shows 10.0x, and a program growth
        // well above both that and the reference's stands out.
        for (size_t i = 1; i < sized.size(); ++i) {
            const Figure& a = *sized[i - 1].second;
            const Figure& b = *sized[i].second;
            std::optional<double> ref;
            if (a.referenceMs && b.referenceMs && *a.referenceMs > 0)
                ref = *b.referenceMs / *a.referenceMs;
            std::printf("| %s | %s | %s | %.1fx | %sx | %s |\n", qPrintable(name),
                        qPrintable(a.items), qPrintable(b.items),
                        double(sized[i].first) / double(sized[i - 1].first),
                        qPrintable(fmt(*b.programMs / *a.programMs, 1)),
                        qPrintable(ref ? fmt(ref, 1) + "x" : QString("n/a")));
        }
    }
}

// Writes the tables to stdout in Markdown, figures first, then targets, then growth. It changes
// nothing and can only show what the groups have stored before.
void BenchPlan::print() const
{
    std::printf("| Figure | Items | Program (ms) | Reference (ms) | Ratio | Program peak (MB) "
                "| Reference peak (MB) | Note |\n");
    std::printf("|---|---|---:|---:|---:|---:|---:|---|\n");
    for (const Figure& f : m_figures)
        std::printf("| %s | %s | %s | %s | %s | %s | %s | %s |\n", qPrintable(f.name),
                    qPrintable(f.items), qPrintable(fmt(f.programMs, 2)),
                    qPrintable(fmt(f.referenceMs, 2)), qPrintable(fmt(ratio(f), 2)),
                    qPrintable(fmt(f.programMb)), qPrintable(fmt(f.referenceMb)),
                    qPrintable(f.note));
    std::printf("\n| Target | Measured | Met |\n|---|---|---|\n");
    // met has three states: yes, no, and absent for a target whose figures are missing, so that a
    // skipped case doesn't look like a missed target.
    for (const Target& t : m_targets)
        std::printf("| %s | %s | %s |\n", qPrintable(t.text), qPrintable(t.measured),
                    t.met ? (*t.met ? "yes" : "**no**") : "not measured");
    printGrowth();
    std::printf("\nMedians of %d runs; times in milliseconds; peak memory is the kernel's "
                "ru_maxrss of the process that did the work.\n",
                m_o.runs);
}

} // namespace bench
