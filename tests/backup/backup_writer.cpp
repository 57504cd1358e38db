// Another client of a catalogue: stores one media type per transaction, as fast as it can, and
// prints the number of each after its commit, until it is killed.

#include "catalog/Database.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    auto db = catalog::Database::open(QString::fromLocal8Bit(argv[1]));
    for (long n = 1;; ++n) {
        for (;;) {
            try {
                catalog::Transaction transaction(*db);
                auto rs = db->openRecordset("MediaType");
                rs.addNew();
                rs.setField("MediaType", QString("Writer %1").arg(n));
                rs.setField("TypeID", 1);
                rs.update();
                rs.close();
                transaction.commit();
                break;
            } catch (const catalog::EngineError&) {
                // the catalogue was busy past the wait: try the same row again (the transaction
                // rolled back as it went)
            }
        }
        std::printf("%ld\n", n);
        std::fflush(stdout);
    }
}
