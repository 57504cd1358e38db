#pragma once

#include "ChildProcess.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace bench {

struct BenchOptions {
    QString workDir;      // generated catalogues and scratch directories
    QString binDir;       // kestrova-generate, kestrova-report, kestrova-bench
    QString libDir;       // the collation extension for the sqlite3 shell
    QString dataDir;      // report files
    int runs = 5;
    std::vector<int> sizes{1000, 10000, 100000};
    QStringList only; // groups to measure (main-window, media-lists, ...); empty: all
};

// One line of the result table.
struct Figure {
    QString name;
    QString items;
    std::optional<double> programMs, referenceMs, programMb, referenceMb;
    QString note;
    std::optional<double> programBestMs; // fastest run: steadier than the median on a busy host
};

// The records of a CSV file one by one (RFC 4180: quoted fields, doubled quotes, line breaks
// inside quotes).
class CsvReader {
public:
    explicit CsvReader(const QString& path);
    bool isOpen() const { return m_open; }
    bool next(QStringList& record); // false at the end
private:
    QFile m_file;
    bool m_open = false;
};

// One performance target, checked against the figures.
struct Target {
    QString text;
    QString measured;
    std::optional<bool> met; // empty: could not be measured in this build
};

// The whole benchmark: generates the catalogues it needs (once; they are kept in the work
// directory), runs every figure in child processes (median of several runs; peak memory from
// the kernel's accounting of each child), and prints the tables in markdown.
class BenchPlan {
public:
    explicit BenchPlan(BenchOptions options);
    int run();

private:
    struct Measured {
        std::optional<double> ms, mb;
        QString note;
        std::optional<double> bestMs;
    };

    QString catalogue(const QString& name, const QStringList& generatorArgs);
    QString itemsCatalogue(int items);
    // A scratch directory holding the catalogue as Media.mdb (a copy when the case writes).
    QString scratch(const QString& name, const QString& catalogue, bool copy);
    Measured child(const QString& caseName, const QString& side, const QString& dir,
                   const QString& source = {});
    Measured process(const QString& program, const QStringList& args, const QString& dir,
                     const QString& stdoutFile = {}, const QString& stdinText = {},
                     const std::function<void()>& before = {});
    Figure windowFigure(const QString& title, const QString& caseName, int items,
                        const QString& catalogue, bool copy = false);

    // Adds the target that a figure grows no faster than linearly from 10,000 to 100,000 items.
    // Empty when the figure's output holds the reference query's rows; otherwise how not.
    QString sameRows(const QString& figure, const QString& dir) const;
    void growth(const QString& what, const std::optional<Figure>& ten,
                const std::optional<Figure>& big);
    void mainWindow();
    void mediaLists();
    void editors();
    void lookups();
    void trackList();
    void reports();
    void previews();
    void printFigure(const QString& dir, const QString& formula, const Figure& pdf);
    void pdfOutsideReferences(int items, const QString& dir, const QString& formula,
                              const Figure& pdf);
    void repairs();
    void hardening();
    void print() const;
    void printGrowth() const;

    BenchOptions m_o;
    std::vector<Figure> m_figures;
    std::vector<Target> m_targets;
    QStringList m_failures; // figures whose work differs from their reference's
};

double median(std::vector<double> values);

} // namespace bench
