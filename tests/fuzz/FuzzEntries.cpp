/*
 * Turns raw fuzzer bytes into calls on the parsers and checks properties of what comes back, such
 * as bound values staying out of the SQL or a written value reading back as the same one. Several
 * entry points spend the first byte on choosing a table, report, locale or separator and decode
 * the rest as UTF-8 text. A property that fails goes through require to broken, which prints the
 * input and aborts the process. Callers reach the entry points through targets or findTarget;
 * between runs the entry points share only tables that are built on first use and then read.
 */
#include "FuzzEntries.h"

#include "catalog/Collation.h"
#include "catalog/Criteria.h"
#include "catalog/Database.h"
#include "catalog/Schema.h"
#include "values/TrackTime.h"
#include "reports/engine/FormulaCompiler.h"
#include "reports/engine/ReportControl.h"
#include "reports/engine/ReportFileParser.h"
#include "values/FieldText.h"

#include <QDir>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzz {
namespace {

[[noreturn]] void broken(const char* what, const QString& input)
{
    // The %s stops at the first zero character, so an input with an embedded one is printed cut
    // short.
    std::fprintf(stderr, "invariant broken: %s\ninput: %s\n", what, qPrintable(input));
    std::abort();
}

// An ordinary function rather than assert, so the checks stay active in builds that define NDEBUG.
void require(bool ok, const char* what, const QString& input)
{
    if (!ok)
        broken(what, input);
}

QString text(const uint8_t* data, size_t size)
{
    // Malformed bytes become U+FFFD instead of failing, and the explicit size keeps embedded zero
    // characters in the text.
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Every value of a compiled condition must travel as a parameter, never as SQL text.
void requireParametersOnly(const QString& where, qsizetype parameters, const QString& input)
{
    // Counts characters rather than parsing SQL: two parameters need exactly two question marks,
    // so a ? inside an identifier would also trip this.
    require(where.count('?') == parameters, "one ? per bound value", input);
    require(!where.contains('\'') && !where.contains(';') && !where.contains("--"),
            "no literal, statement separator or comment in the SQL", input);
}

// The seventeen shipped report definitions, read once; the formula fuzzer picks one per input.
const std::vector<reports::engine::ReportDefinition>& shippedReports()
{
    static const std::vector<reports::engine::ReportDefinition> defs = [] {
        std::vector<reports::engine::ReportDefinition> out;
        const QDir dir(QStringLiteral(KESTROVA_SOURCE_DATA_DIR));
        // Sorting by name keeps the selector byte pointing at the same report from run to run,
        // which saved inputs depend on.
        for (const QString& f : dir.entryList({"*.rpt"}, QDir::Files, QDir::Name))
            out.push_back(reports::engine::ReportFileParser::parseFile(dir.filePath(f)));
        // An empty list would make the modulo in formula divide by zero.
        if (out.empty()) {
            std::fprintf(stderr, "no report files in %s\n", KESTROVA_SOURCE_DATA_DIR);
            std::abort();
        }
        return out;
    }();
    return defs;
}

void formula(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    // Loaded outside the try block, so a shipped report that fails to parse is not mistaken for a
    // refused formula.
    const auto& defs = shippedReports();
    // With seventeen reports, a first byte of 20 picks index 3.
    const auto& def = defs[data[0] % defs.size()];
    const QString input = text(data + 1, size - 1);
    try {
        const auto compiled = reports::engine::FormulaCompiler::compile(input, def);
        requireParametersOnly(compiled.where, compiled.parameters.size(), input);
    } catch (const reports::engine::ReportError& e) {
        require(!e.text().isEmpty(), "a refusal says why", input);
    }
}

void reportFile(const uint8_t* data, size_t size)
{
    const QString input = text(data, size);
    try {
        const auto def = reports::engine::ReportFileParser::parseText(input, "fuzz.rpt");
        // a definition that parses must also take the empty formula (every record)
        const auto compiled = reports::engine::FormulaCompiler::compile(QString(), def);
        require(compiled.where.isEmpty(), "empty formula selects everything", input);
        require(!def.tablesRead().isEmpty(), "a report reads a table", input);
    } catch (const reports::engine::ReportError& e) {
        require(!e.text().isEmpty(), "a refusal says why", input);
    }
}

void criteria(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    const auto& schema = catalog::catalogSchema();
    const catalog::TableDef& table = schema[data[0] % schema.size()];
    const QString input = text(data + 1, size - 1);
    try {
        const auto c = catalog::compileCriteria(table, input);
        requireParametersOnly(c.where, c.values.size(), input);
    } catch (const catalog::EngineError& e) {
        // An EngineError with another number counts as a broken invariant, not as a refusal.
        require(e.number() == catalog::ErrBadCriteria, "criteria refused as bad criteria", input);
        require(!e.text().isEmpty(), "a refusal says why", input);
    }
}

// A price that parses must come back unchanged through its own text.
void currency(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    // The lowest bit chooses the separator: 1 gives a comma, 2 a point.
    const QChar point = (data[0] & 1) ? QChar(',') : QChar('.');
    const QString input = text(data + 1, size - 1);
    const auto value = catalog::Currency::parse(input, point);
    if (!value)
        return;
    const QString written = value->toString(point);
    const auto again = catalog::Currency::parse(written, point);
    // Compares values, not texts, so the written form may differ from what was typed.
    require(again && *again == *value, "price round trip", input + " -> " + written);
}

// Reduces a comparison result to -1, 0 or 1, because only its direction matters: 5 becomes 1 and
// -3 becomes -1.
int sign(int v) { return (v > 0) - (v < 0); }

// The name order must be a consistent order, or the unique indexes and walks break.
void names(const uint8_t* data, size_t size)
{
    // The first zero byte separates the two names, so "ab", zero, "c" gives lengths 2 and 1.
    // Without one the input is halved, and five bytes split into 2 and 3.
    const void* sep = std::memchr(data, 0, size);
    const size_t aLen = sep ? size_t(static_cast<const uint8_t*>(sep) - data) : size / 2;
    const size_t bStart = sep ? aLen + 1 : aLen;
    const char* a = reinterpret_cast<const char*>(data);
    const char* b = reinterpret_cast<const char*>(data + bStart);
    const int bLen = int(size - bStart);
    const QString input = text(data, size);
    const int ab = catalog::compareNamesUtf8(a, int(aLen), b, bLen);
    const int ba = catalog::compareNamesUtf8(b, bLen, a, int(aLen));
    require(sign(ab) == -sign(ba), "name order is antisymmetric", input);
    require(catalog::compareNamesUtf8(a, int(aLen), a, int(aLen)) == 0, "a name equals itself",
            input);
    const QString qa = QString::fromUtf8(a, qsizetype(aLen));
    const QString qb = QString::fromUtf8(b, bLen);
    // The byte version sees the raw input while fromUtf8 replaces malformed sequences, so the two
    // orders have to agree on broken UTF-8 as well.
    require(sign(catalog::compareNames(qa, qb)) == sign(ab), "UTF-8 and UTF-16 orders agree",
            input);
}

// A track time as typed in the grid: the stored form must be one that the check accepts again
// unchanged, and must fit the field when minutes and seconds have at most two digits.
void trackTime(const uint8_t* data, size_t size)
{
    const QString input = text(data, size);
    // NormalizePlayingTime edits its argument in place, so the original is kept for comparison.
    QString t = input;
    const bool valid = items::NormalizePlayingTime(t);
    if (!valid) {
        require(t == input, "an invalid time stays as typed", input);
        return;
    }
    if (t.isEmpty() || t.contains('-'))
        return;
    QString again = t;
    require(items::NormalizePlayingTime(again) && again == t, "the stored form is stable", input);
    const qint64 minutes = items::leadingNumber(t);
    // For "12:34" this passes "34" on. Without a colon indexOf gives -1, mid starts at 0 and the
    // whole text is read again.
    const qint64 seconds = items::leadingNumber(t.mid(t.indexOf(':') + 1));
    if (minutes < 100 && seconds < 100)
        require(t.size() == items::TrackTimeLength, "a two-digit time fits Time", input);
    // The factor drives the total far beyond typed values: 12:34 asks for 12000 minutes and 34000
    // seconds. An empty result skips the length check.
    if (const auto total = items::AlbumPlayingTime(minutes * 1000, seconds * 1000))
        require(total->size() == items::AlbumTimeLength, "an album time has eight characters",
                input);
}

const QLocale& localeOf(uint8_t selector)
{
    static const QLocale locales[] = {QLocale::c(),     QLocale("en_US"), QLocale("de_DE"),
                                      QLocale("fr_FR"), QLocale("ja_JP"), QLocale("ar_EG")};
    // Byte 8 modulo six picks index 2, de_DE. Reordering the array changes which locale a saved
    // input exercises.
    return locales[selector % std::size(locales)];
}

// A date the purchase date check accepts is written back in the short date form; reading that
// text again must give the same day while a two-digit year can stand for it.
void dates(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    const QLocale& locale = localeOf(data[0]);
    const QString input = text(data + 1, size - 1);
    const auto date = toolkit::parseDateText(input, locale);
    if (!date)
        return;
    require(date->isValid(), "an accepted date is a date", input);
    const QDate today = QDate::currentDate();
    // The window touches at most 99 calendar years, for example 1951 to 2049 when today is in
    // 2030, so no two-digit year in it is ambiguous. It moves with the clock, so an input near an
    // edge may be checked one day and skipped another.
    if (*date < today.addYears(-79) || *date > today.addYears(19))
        return;
    const QString shown = toolkit::shortDateText(*date, locale);
    const auto back = toolkit::parseDateText(shown, locale);
    require(back && *back == *date, "the short date form reads back as the same day",
            input + " -> " + shown);
}

// A price the check accepts is written back as plain digits; reading them gives the amount.
void prices(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    const QLocale& locale = localeOf(data[0]);
    const QString input = text(data + 1, size - 1);
    const auto amount = toolkit::parsePriceText(input, locale);
    if (!amount)
        return;
    const QString shown = toolkit::priceText(*amount, locale);
    const auto back = toolkit::parsePriceText(shown, locale);
    // The same locale must write and read the text, since separators differ between locales.
    require(back && *back == *amount, "the price reads back as the same amount",
            input + " -> " + shown);
}

} // namespace

const std::vector<Target>& targets()
{
    // Built once and never changed, which keeps the pointers returned by findTarget valid.
    static const std::vector<Target> all = {
        {"formula", formula},   {"reportfile", reportFile}, {"criteria", criteria},
        {"currency", currency}, {"names", names},           {"tracktime", trackTime},
        {"dates", dates},       {"prices", prices},
    };
    return all;
}

const Target* findTarget(const char* name)
{
    // The match is exact and case-sensitive, and name must not be null.
    for (const auto& t : targets())
        if (std::strcmp(t.name, name) == 0)
            return &t;
    // An unknown name gives null, which callers must test before using run.
    return nullptr;
}

} // namespace fuzz
