// A small driver for timing the catalogue repair (see time_repair.sh beside it):
//
//   repair_timing create FILE    writes a new, empty catalogue
//   repair_timing repair FILE    repairs and compacts FILE in place, printing each step's time
//
// Not a test: it prints figures for people to compare.

#include "catalog/Database.h"
#include "catalog/Repair.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || (args[1] != "create" && args[1] != "repair")) {
        std::fprintf(stderr, "usage: repair_timing create|repair FILE\n");
        return 2;
    }
    try {
        if (args[1] == "create") {
            catalog::Database::create(args[2]);
            return 0;
        }
        QElapsedTimer total, step;
        total.start();
        step.start();
        catalog::CatalogRepair repair(args[2], "_MDBFIX_.MDB");
        const bool rebuilt = repair.repair();
        const qint64 checked = step.restart();
        repair.compact();
        const qint64 compacted = step.restart();
        repair.replace();
        const qint64 replaced = step.restart();
        std::printf("repair (%s): %lld ms, compaction: %lld ms, replace: %lld ms, "
                    "total: %lld ms\n",
                    rebuilt ? "rebuilt from a damaged file" : "integrity check",
                    static_cast<long long>(checked), static_cast<long long>(compacted),
                    static_cast<long long>(replaced), static_cast<long long>(total.elapsed()));
    } catch (const catalog::EngineError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
