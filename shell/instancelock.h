#pragma once
// One running copy per user. The first copy holds an exclusive lock on a file
// in a folder of the user's own for as long as it runs; the system gives the
// lock up when the process ends, however it ends. What the file holds does not
// matter: a file left behind by a copy that died, an empty one or one with
// anything else in it never stops a start.
#include <QString>

namespace tavimo {

// True when another copy of the program holds the lock now. Otherwise this
// copy takes the lock (once) and keeps it until it ends or releases it. A lock
// that cannot be made at all (no writable folder) does not stop the program.
bool anotherCopyRunning();

// The lock file: "tavimo.lock" in the per-user runtime folder
// (XDG_RUNTIME_DIR), or where there is none, in the user's own cache folder;
// unless a test chose another path.
QString instanceLockPath();
void setInstanceLockPath(const QString& path);
// Gives the lock up (tests, shut-down).
void releaseInstanceLock();

}  // namespace tavimo
