// Runs one creation, or one repair with its compaction, of "Media.mdb" in the current folder,
// and kills itself with SIGKILL at the n-th write that SQLite asks for: a kill at a chosen
// moment, as a user's kill or a crash ends the program. Prints the number of writes when it is
// not killed.
//   kill_driver create|repair <nth write>
#include "FaultVfs.h"

#include "catalog/Database.h"
#include "catalog/Repair.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

using reliability::FaultVfs;

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "create") != 0 && std::strcmp(argv[1], "repair") != 0)) {
        std::fprintf(stderr, "usage: kill_driver create|repair <nth write>\n");
        return 2;
    }
    FaultVfs::install();
    FaultVfs::arm(FaultVfs::Write, std::atoi(argv[2]), FaultVfs::KillHere);
    try {
        if (std::strcmp(argv[1], "create") == 0) {
            catalog::Database::create("Media.mdb");
        } else {
            catalog::CatalogRepair repair("Media.mdb", "_MDBFIX_.MDB");
            repair.repair();
            repair.compact();
            if (!repair.replace())
                return 3;
        }
    } catch (const catalog::EngineError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    }
    std::printf("%d\n", FaultVfs::count(FaultVfs::Write));
    return 0;
}
