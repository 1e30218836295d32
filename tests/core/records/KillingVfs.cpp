// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KillingVfs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace kubaro::testing_support {
namespace {

// Passes SQLite's file operations on to the platform's default VFS and counts the changing ones on
// the way, sending SIGKILL to the process at a chosen count. InstallKillingVfs copies the default
// VFS, swaps in its own open and delete and registers the copy as the new default. Open then gives
// a file a method table whose writes, truncations and syncs go through Change before they reach
// the real file. Target and counter belong to the whole process, so KillAtChange starts one new
// count for all connections together.
sqlite3_vfs* real = nullptr;
sqlite3_vfs killing{};
sqlite3_io_methods methods{};
int killAt = 0;
int changes = 0;

// The real file lies right behind ours.
struct KillingFile {
  sqlite3_file base;
};

// SQLite allocates szOsFile bytes for a file, and InstallKillingVfs sets that to both sizes added
// up, so the real file's structure fits right after one KillingFile.
sqlite3_file* Real(sqlite3_file* file) {
  return reinterpret_cast<sqlite3_file*>(reinterpret_cast<KillingFile*>(file) + 1);
}

void Change() {
  // While killAt is 0 the && stops before the increment, so unarmed changes are not counted. With
  // killAt 3, two changes are passed on and the third kills the process before its real call.
  if (killAt > 0 && ++changes == killAt) ::kill(::getpid(), SIGKILL);
}

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  Change();
  return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  Change();
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  Change();
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); }
int Unlock(sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  // SQLite calls xClose even after a failed open if pMethods is set, so it stays null until the
  // real open has succeeded.
  file->pMethods = nullptr;
  const int result = real->xOpen(real, name, Real(file), flags, outFlags);
  if (result != SQLITE_OK) return result;
  // Filled once, from the first file opened, and shared afterwards. Taking over the real iVersion
  // keeps SQLite from calling shared-memory or fetch methods that the real table does not claim to
  // have.
  if (methods.xClose == nullptr) {
    methods = {Real(file)->pMethods->iVersion,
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
               Fetch,
               Unfetch};
  }
  file->pMethods = Real(file)->pMethods != nullptr ? &methods : nullptr;
  return result;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  Change();
  return real->xDelete(real, name, syncDir);
}

}  // namespace

void InstallKillingVfs() {
  real = sqlite3_vfs_find(nullptr);
  // The entries not replaced below still point at the default VFS's own functions.
  killing = *real;
  killing.zName = "killing";
  killing.szOsFile = static_cast<int>(sizeof(KillingFile)) + real->szOsFile;
  killing.xOpen = Open;
  killing.xDelete = Delete;
  // The 1 makes this the default VFS, so connections that name none go through it.
  sqlite3_vfs_register(&killing, 1);
}

void KillAtChange(int n) {
  killAt = n;
  changes = 0;
}

}  // namespace kubaro::testing_support
