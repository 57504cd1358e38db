/*
 * Sits between SQLite and the platform's default VFS to count file operations, fail chosen ones
 * and hold back unsynced writes. vfsOpen places the real VFS's file object behind its own and
 * hands SQLite the method table below. Counted operations first ask tick(), which consults the one
 * process-wide state that arm() and disarm() set, and then go on to the real VFS. In power-loss
 * mode writes and truncations change a memory image instead, which a sync or an orderly close
 * carries to the real file. install() has to run before the connections under test are opened.
 */
#include "FaultVfs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <cstring>
#include <set>
#include <vector>

#include <csignal>
#include <unistd.h>

namespace reliability {
namespace {

// Granularity of the dirty list only; it need not match the database's page size, since xWrite
// marks each block its byte range touches.
constexpr sqlite3_int64 BlockSize = 4096;

struct State {
    sqlite3_vfs* real = nullptr;
    int counts[FaultVfs::OpCount] = {};
    int armedOp = -1;
    int armedAt = 0;
    int armedCode = SQLITE_OK;
    bool persistent = false;
    int fired = 0;
    bool powerLoss = false;
};
State state;

// Counts one operation and says whether it must fail, with which code.
int tick(FaultVfs::Op op)
{
    // Counted before the check, so failed operations count too and the first one is number 1.
    const int n = ++state.counts[op];
    // After arm(Write, 3, SQLITE_FULL) writes 1 and 2 pass, 3 fails and 4 passes again; with
    // persistent set, 4 and later ones fail as well.
    if (state.armedOp == op && (n == state.armedAt || (state.persistent && n > state.armedAt))) {
        ++state.fired;
        // KESTROVA_FAULT_TRACE=1 shows where each injected fault hit
        if (std::getenv("KESTROVA_FAULT_TRACE")) {
            void* frames[40];
            std::fprintf(stderr, "fault injected: %s #%d\n", FaultVfs::name(op), n);
            backtrace_symbols_fd(frames, backtrace(frames, 40), 2);
        }
        // SIGKILL cannot be caught, so no xClose runs and an unflushed image is gone with the
        // process memory.
        if (state.armedCode == FaultVfs::KillHere)
            ::kill(::getpid(), SIGKILL);
        return state.armedCode;
    }
    return SQLITE_OK;
}

// SQLite allocates this as raw bytes and runs no constructor or destructor, hence the plain
// pointers that vfsOpen sets by hand. base must stay the first member, because SQLite's
// sqlite3_file pointer is cast to File.
struct File {
    sqlite3_file base;
    sqlite3_file* real; // the real VFS's file, allocated right after this struct
    // power-loss mode: the file's content as the process sees it, ahead of what is on disk
    bool shadowed;
    std::vector<char>* image;
    std::set<sqlite3_int64>* dirty; // block numbers written since the last sync
};

File* file(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

// Copies the whole real file into memory when a change first has to be held back; later calls
// return at once until a flush drops the image.
int loadShadow(File* f)
{
    if (f->shadowed)
        return SQLITE_OK;
    sqlite3_int64 size = 0;
    int rc = f->real->pMethods->xFileSize(f->real, &size);
    if (rc != SQLITE_OK)
        return rc;
    f->image = new std::vector<char>(size_t(size));
    f->dirty = new std::set<sqlite3_int64>;
    if (size > 0) {
        rc = f->real->pMethods->xRead(f->real, f->image->data(), int(size), 0);
        if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
            return rc;
    }
    // Set last, since from here on reads and size queries are answered from the image.
    f->shadowed = true;
    return SQLITE_OK;
}

void dropShadow(File* f)
{
    delete f->image;
    delete f->dirty;
    f->image = nullptr;
    f->dirty = nullptr;
    f->shadowed = false;
}

// Writes what the shadow holds to the real file (without syncing it).
int flushShadow(File* f)
{
    if (!f->shadowed)
        return SQLITE_OK;
    const auto size = sqlite3_int64(f->image->size());
    // The size goes first: it carries over truncations, which leave no mark in dirty.
    int rc = f->real->pMethods->xTruncate(f->real, size);
    for (sqlite3_int64 block : *f->dirty) {
        if (rc != SQLITE_OK)
            break;
        const sqlite3_int64 at = block * BlockSize;
        // A block written earlier may lie past the end after a later truncation.
        if (at >= size)
            continue;
        // The last block may be partial: with size 5000, block 1 starts at 4096 and has 904 bytes.
        const int n = int(std::min(BlockSize, size - at));
        rc = f->real->pMethods->xWrite(f->real, f->image->data() + at, n, at);
    }
    dropShadow(f);
    return rc;
}

int xClose(sqlite3_file* pf)
{
    File* f = file(pf);
    // a process that closes its files in order keeps its data in the page cache
    flushShadow(f);
    int rc = SQLITE_OK;
    if (f->real->pMethods)
        rc = f->real->pMethods->xClose(f->real);
    return rc;
}

int xRead(sqlite3_file* pf, void* buf, int amount, sqlite3_int64 offset)
{
    if (const int rc = tick(FaultVfs::Read))
        return rc;
    File* f = file(pf);
    if (!f->shadowed)
        return f->real->pMethods->xRead(f->real, buf, amount, offset);
    const auto size = sqlite3_int64(f->image->size());
    // With size 5000, a read of 4096 bytes at 4096 gets 904 from the image; an offset past the end
    // gives 0.
    const sqlite3_int64 have = std::clamp<sqlite3_int64>(size - offset, 0, amount);
    if (have > 0)
        std::memcpy(buf, f->image->data() + offset, size_t(have));
    if (have < amount) {
        // SQLite expects the unread rest of the buffer to be zeroed on a short read.
        std::memset(static_cast<char*>(buf) + have, 0, size_t(amount - have));
        return SQLITE_IOERR_SHORT_READ;
    }
    return SQLITE_OK;
}

int xWrite(sqlite3_file* pf, const void* buf, int amount, sqlite3_int64 offset)
{
    if (const int rc = tick(FaultVfs::Write))
        return rc;
    File* f = file(pf);
    // A file that has an image stays on it even after setPowerLoss(false), because the real file
    // still lacks the earlier writes.
    if (!state.powerLoss && !f->shadowed)
        return f->real->pMethods->xWrite(f->real, buf, amount, offset);
    if (const int rc = loadShadow(f))
        return rc;
    if (sqlite3_int64(f->image->size()) < offset + amount)
        f->image->resize(size_t(offset + amount));
    std::memcpy(f->image->data() + offset, buf, size_t(amount));
    // 200 bytes at offset 4000 end at byte 4199, so blocks 0 and 1 are both marked.
    for (sqlite3_int64 b = offset / BlockSize; b <= (offset + amount - 1) / BlockSize; ++b)
        f->dirty->insert(b);
    return SQLITE_OK;
}

int xTruncate(sqlite3_file* pf, sqlite3_int64 size)
{
    if (const int rc = tick(FaultVfs::Truncate))
        return rc;
    File* f = file(pf);
    if (!state.powerLoss && !f->shadowed)
        return f->real->pMethods->xTruncate(f->real, size);
    if (const int rc = loadShadow(f))
        return rc;
    f->image->resize(size_t(size));
    return SQLITE_OK;
}

// The image is written out before the real sync, so that the sync covers it. An injected fault
// returns ahead of both and leaves the writes in memory.
int xSync(sqlite3_file* pf, int flags)
{
    if (const int rc = tick(FaultVfs::Sync))
        return rc;
    File* f = file(pf);
    if (const int rc = flushShadow(f))
        return rc;
    return f->real->pMethods->xSync(f->real, flags);
}

int xFileSize(sqlite3_file* pf, sqlite3_int64* size)
{
    File* f = file(pf);
    if (f->shadowed) {
        *size = sqlite3_int64(f->image->size());
        return SQLITE_OK;
    }
    return f->real->pMethods->xFileSize(f->real, size);
}

int xLock(sqlite3_file* f, int l) { return file(f)->real->pMethods->xLock(file(f)->real, l); }
int xUnlock(sqlite3_file* f, int l) { return file(f)->real->pMethods->xUnlock(file(f)->real, l); }
int xCheckReservedLock(sqlite3_file* f, int* out)
{
    return file(f)->real->pMethods->xCheckReservedLock(file(f)->real, out);
}
int xFileControl(sqlite3_file* f, int op, void* arg)
{
    return file(f)->real->pMethods->xFileControl(file(f)->real, op, arg);
}
int xSectorSize(sqlite3_file* f) { return file(f)->real->pMethods->xSectorSize(file(f)->real); }
int xDeviceCharacteristics(sqlite3_file* f)
{
    // nothing is atomic or safe-appended any more: writes may be lost until synced
    return file(f)->real->pMethods->xDeviceCharacteristics(file(f)->real)
           & ~(SQLITE_IOCAP_ATOMIC | SQLITE_IOCAP_SAFE_APPEND | SQLITE_IOCAP_SEQUENTIAL
               | SQLITE_IOCAP_POWERSAFE_OVERWRITE | SQLITE_IOCAP_BATCH_ATOMIC);
}

// Version 1 methods: no shared memory, so no WAL, and no memory mapping, so every read and
// write passes through the counters above.
const sqlite3_io_methods methods = {
    1,
    xClose,
    xRead,
    xWrite,
    xTruncate,
    xSync,
    xFileSize,
    xLock,
    xUnlock,
    xCheckReservedLock,
    xFileControl,
    xSectorSize,
    xDeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* pf, int flags, int* outFlags)
{
    File* f = file(pf);
    // SQLite calls xClose only when pMethods is set, so it stays null until the real open has
    // succeeded.
    f->base.pMethods = nullptr;
    // install() adds the real VFS's szOsFile to the size of File, which makes room for this second
    // object.
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->shadowed = false;
    f->image = nullptr;
    f->dirty = nullptr;
    if (std::getenv("KESTROVA_FAULT_TRACE"))
        std::fprintf(stderr, "open #%d %s\n", state.counts[FaultVfs::Open] + 1,
                     name ? name : "(temp)");
    if (const int rc = tick(FaultVfs::Open))
        return rc;
    const int rc = state.real->xOpen(state.real, name, f->real, flags, outFlags);
    if (rc == SQLITE_OK)
        f->base.pMethods = &methods;
    else if (f->real->pMethods)
        f->real->pMethods->xClose(f->real);
    return rc;
}

int vfsDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    if (const int rc = tick(FaultVfs::Delete))
        return rc;
    return state.real->xDelete(state.real, name, syncDir);
}

// The functions from here on are not counted. They pass state.real instead of their own first
// argument, since the real VFS expects its own object.
int vfsAccess(sqlite3_vfs*, const char* n, int f, int* out)
{
    return state.real->xAccess(state.real, n, f, out);
}
int vfsFullPathname(sqlite3_vfs*, const char* n, int size, char* out)
{
    return state.real->xFullPathname(state.real, n, size, out);
}
void* vfsDlOpen(sqlite3_vfs*, const char* n) { return state.real->xDlOpen(state.real, n); }
void vfsDlError(sqlite3_vfs*, int n, char* msg) { state.real->xDlError(state.real, n, msg); }
void (*vfsDlSym(sqlite3_vfs*, void* h, const char* s))(void)
{
    return state.real->xDlSym(state.real, h, s);
}
void vfsDlClose(sqlite3_vfs*, void* h) { state.real->xDlClose(state.real, h); }
int vfsRandomness(sqlite3_vfs*, int n, char* out)
{
    return state.real->xRandomness(state.real, n, out);
}
int vfsSleep(sqlite3_vfs*, int us) { return state.real->xSleep(state.real, us); }
int vfsCurrentTime(sqlite3_vfs*, double* t) { return state.real->xCurrentTime(state.real, t); }
int vfsGetLastError(sqlite3_vfs*, int n, char* msg)
{
    return state.real->xGetLastError ? state.real->xGetLastError(state.real, n, msg) : 0;
}
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t)
{
    return state.real->xCurrentTimeInt64(state.real, t);
}

// SQLite keeps a pointer to this object after registration, so it must live as long as the
// process.
sqlite3_vfs vfs;

} // namespace

void FaultVfs::install()
{
    // A second call would find the shim itself as the default and make it forward to itself.
    if (state.real)
        return;
    sqlite3_initialize();
    state.real = sqlite3_vfs_find(nullptr);
    vfs = {};
    // Version 2 is the first with xCurrentTimeInt64, which is set below.
    vfs.iVersion = 2;
    vfs.szOsFile = int(sizeof(File)) + state.real->szOsFile;
    vfs.mxPathname = state.real->mxPathname;
    vfs.zName = "kestrova-fault";
    vfs.xOpen = vfsOpen;
    vfs.xDelete = vfsDelete;
    vfs.xAccess = vfsAccess;
    vfs.xFullPathname = vfsFullPathname;
    vfs.xDlOpen = vfsDlOpen;
    vfs.xDlError = vfsDlError;
    vfs.xDlSym = vfsDlSym;
    vfs.xDlClose = vfsDlClose;
    vfs.xRandomness = vfsRandomness;
    vfs.xSleep = vfsSleep;
    vfs.xCurrentTime = vfsCurrentTime;
    vfs.xGetLastError = vfsGetLastError;
    vfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    sqlite3_vfs_register(&vfs, 1);
}

void FaultVfs::reset()
{
    std::fill(std::begin(state.counts), std::end(state.counts), 0);
    disarm();
}

void FaultVfs::arm(Op op, int nth, int errorCode, bool persistent)
{
    // Counters of all kinds restart, so nth is relative to this call.
    std::fill(std::begin(state.counts), std::end(state.counts), 0);
    state.armedOp = op;
    state.armedAt = nth;
    state.armedCode = errorCode;
    state.persistent = persistent;
    state.fired = 0;
}

// The counters keep running, but the fired count is cleared: ask fired() before calling this or
// reset().
void FaultVfs::disarm()
{
    state.armedOp = -1;
    state.fired = 0;
}

int FaultVfs::count(Op op) { return state.counts[op]; }
int FaultVfs::fired() { return state.fired; }
void FaultVfs::setPowerLoss(bool on) { state.powerLoss = on; }

const char* FaultVfs::name(Op op)
{
    // Must follow the order of Op; OpCount has no entry.
    static const char* names[] = {"open", "read", "write", "sync", "truncate", "delete"};
    return names[op];
}

} // namespace reliability
