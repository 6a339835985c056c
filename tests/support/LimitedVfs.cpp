/*
 * Puts a thin layer over SQLite's default VFS so that a test can make the disk run full or refuse
 * writable opens. Install() registers a modified copy of the default VFS; a file opened through it
 * is a File, whose methods hand the call on to the real file stored right behind it. Write() alone
 * consults the byte budget and Open() alone the read-only switch. Both settings are shared by all
 * files opened this way, so a test can change them while a connection is open.
 */
#include "LimitedVfs.h"

#include <atomic>
#include <cstring>

namespace lw::testing {
namespace {

sqlite3_vfs* g_base = nullptr;  // stays set: files opened through the wrapper may outlive Remove()
sqlite3_vfs g_vfs;
bool g_installed = false;
std::atomic<std::int64_t> g_budget{-1};
std::atomic<bool> g_readOnly{false};

// SQLite passes a sqlite3_file pointer to each method, so base must stay the first member for the
// cast in Of() to reach the whole struct.
struct File {
    sqlite3_file base;   // our methods
    sqlite3_file* real;  // the default VFS's file, allocated after this struct
};

File* Of(sqlite3_file* f) {
    return reinterpret_cast<File*>(f);
}

int Close(sqlite3_file* f) {
    int rc = Of(f)->real->pMethods ? Of(f)->real->pMethods->xClose(Of(f)->real) : SQLITE_OK;
    return rc;
}
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 off) {
    return Of(f)->real->pMethods->xRead(Of(f)->real, p, n, off);
}
// A write that does not fit is refused whole and costs nothing: with a budget of 5000, a 4096-byte
// write leaves 904, the next 4096 bytes fail, and 512 bytes would still pass. Overwriting old
// bytes costs as much as appending, and Truncate() gives nothing back.
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
    std::int64_t budget = g_budget.load();
    if (budget >= 0) {
        if (budget < n) return SQLITE_FULL;
        g_budget.fetch_sub(n);
    }
    return Of(f)->real->pMethods->xWrite(Of(f)->real, p, n, off);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Of(f)->real->pMethods->xTruncate(Of(f)->real, size);
}
int Sync(sqlite3_file* f, int flags) {
    return Of(f)->real->pMethods->xSync(Of(f)->real, flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Of(f)->real->pMethods->xFileSize(Of(f)->real, size);
}
int Lock(sqlite3_file* f, int l) {
    return Of(f)->real->pMethods->xLock(Of(f)->real, l);
}
int Unlock(sqlite3_file* f, int l) {
    return Of(f)->real->pMethods->xUnlock(Of(f)->real, l);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Of(f)->real->pMethods->xCheckReservedLock(Of(f)->real, out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Of(f)->real->pMethods->xFileControl(Of(f)->real, op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Of(f)->real->pMethods->xSectorSize(Of(f)->real);
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Of(f)->real->pMethods->xDeviceCharacteristics(Of(f)->real);
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Of(f)->real->pMethods->xShmMap(Of(f)->real, region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Of(f)->real->pMethods->xShmLock(Of(f)->real, offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Of(f)->real->pMethods->xShmBarrier(Of(f)->real);
}
int ShmUnmap(sqlite3_file* f, int del) {
    return Of(f)->real->pMethods->xShmUnmap(Of(f)->real, del);
}

// Version 2 includes the shared-memory methods that WAL mode needs. The two null entries belong to
// version 3 (memory-mapped reads), which SQLite does not call at this version.
const sqlite3_io_methods kMethods = {2,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     nullptr,
                                     nullptr};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = Of(f);
    file->base.pMethods = nullptr;
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    std::memset(file->real, 0, g_base->szOsFile);
    // Only a main database opened for writing is refused; journals, WAL files and read-only opens
    // still go through.
    if (g_readOnly.load() && (flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE))
        return SQLITE_CANTOPEN;
    int rc = g_base->xOpen(g_base, name, file->real, flags, outFlags);
    // SQLite calls xClose after a failed open if pMethods is set, so a real file that set its own
    // methods despite the error still gets closed through ours.
    if (rc == SQLITE_OK || file->real->pMethods) file->base.pMethods = &kMethods;
    return rc;
}
int Delete(sqlite3_vfs*, const char* name, int sync) {
    return g_base->xDelete(g_base, name, sync);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return g_base->xAccess(g_base, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return g_base->xFullPathname(g_base, name, n, out);
}

}  // namespace

void LimitedVfs::Install() {
    if (g_installed) return;
    g_installed = true;
    if (!g_base) g_base = sqlite3_vfs_find(nullptr);
    g_vfs = *g_base;
    g_vfs.zName = "lw-limited";
    // SQLite allocates this many bytes per file, which must hold our struct and the real file
    // after it.
    g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_base->szOsFile;
    g_vfs.pNext = nullptr;
    g_vfs.xOpen = Open;
    g_vfs.xDelete = Delete;
    g_vfs.xAccess = Access;
    g_vfs.xFullPathname = FullPathname;
    sqlite3_vfs_register(&g_vfs, 1);
}

void LimitedVfs::Remove() {
    if (!g_installed) return;
    g_installed = false;
    sqlite3_vfs_unregister(&g_vfs);
    // Makes the base VFS the default again, whatever unregistering left in first place.
    sqlite3_vfs_register(g_base, 1);
    g_budget = -1;
    g_readOnly = false;
}

void LimitedVfs::SetBudget(std::int64_t bytes) {
    g_budget = bytes;
}

void LimitedVfs::SetReadOnly(bool on) {
    g_readOnly = on;
}

}  // namespace lw::testing
