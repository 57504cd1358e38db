#pragma once

#include <sqlite3.h>

namespace reliability {

// A VFS shim over the system's own SQLite VFS, registered as the process's default so every
// connection the catalogue layer, repair and the report engine open goes through it. It counts
// the file operations SQLite asks for and can make the n-th one of a kind fail with a chosen
// error (I/O error, disk full), the way SQLite's own tests inject faults. In power-loss mode
// it keeps every write in memory until the file is synced: a process killed in that mode loses
// exactly what an operating system may lose in a power cut, the writes that were never synced.
class FaultVfs {
public:
    enum Op { Open, Read, Write, Sync, Truncate, Delete, OpCount };
    // As the error code of arm(): the process kills itself with SIGKILL at that operation,
    // before the operation is done (a kill at a chosen moment of a write sequence).
    static constexpr int KillHere = -9;

    // Registers the shim as the default VFS (once per process).
    static void install();
    // Clears the counters and disarms the fault; power-loss mode stays as set.
    static void reset();
    // The nth (1-based) operation of the kind, counted from now on, returns errorCode;
    // persistent: every later one of that kind fails too (a disk that stays full).
    static void arm(Op op, int nth, int errorCode, bool persistent = false);
    static void disarm();
    static int count(Op op);
    // How many operations the armed fault has failed so far.
    static int fired();
    static void setPowerLoss(bool on);
    static const char* name(Op op);
};

} // namespace reliability
