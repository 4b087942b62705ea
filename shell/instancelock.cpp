#include "shell/instancelock.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavimo {

namespace {

struct LockState {
    QString path;     // chosen by a test; empty: the usual place
    int fd = -1;      // the open lock file while this copy holds the lock
    QString heldPath;
};

LockState& state() {
    static LockState s;
    return s;
}

// A folder that belongs to this user alone: owned by the user, and neither
// group nor others may write to it.
bool isPrivateFolder(const QString& folder) {
    struct stat st {};
    if (folder.isEmpty() || ::stat(QFile::encodeName(folder).constData(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString lockFolder() {
    // The runtime folder the session made for this user (mode 0700).
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime)) return runtime;
    // Otherwise a folder in the user's own cache, made private to the user.
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty()) cache = QDir::homePath() + QStringLiteral("/.cache");
    const QString folder = QDir(cache).filePath(QStringLiteral("tavimo"));
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

// Whether the open file `fd` is still the file at `path` (a copy that ends
// removes its lock file; a lock on a file that is gone guards nothing).
bool isFileAt(int fd, const QByteArray& path) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

enum class Attempt { Taken, HeldElsewhere, Failed };

Attempt takeLock(const QString& path, int& fdOut) {
    const QByteArray name = QFile::encodeName(path);
    for (int tries = 0; tries < 5; ++tries) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) return Attempt::Failed;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Attempt::HeldElsewhere : Attempt::Failed;
        }
        if (isFileAt(fd, name)) {
            // For whoever looks: the process that holds the lock.
            const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
            if (::ftruncate(fd, 0) == 0) {
                [[maybe_unused]] const ssize_t written = ::write(fd, pid.constData(), static_cast<size_t>(pid.size()));
            }
            fdOut = fd;
            return Attempt::Taken;
        }
        // The file was removed between opening and locking it: try again.
        ::close(fd);
    }
    return Attempt::Failed;
}

}  // namespace

QString instanceLockPath() {
    if (!state().path.isEmpty()) return state().path;
    return QDir(lockFolder()).filePath(QStringLiteral("tavimo.lock"));
}

void setInstanceLockPath(const QString& path) {
    releaseInstanceLock();
    state().path = path;
}

bool anotherCopyRunning() {
    LockState& s = state();
    if (s.fd >= 0) return false;
    const QString path = instanceLockPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    int fd = -1;
    switch (takeLock(path, fd)) {
    case Attempt::Taken:
        s.fd = fd;
        s.heldPath = path;
        return false;
    case Attempt::HeldElsewhere: return true;
    case Attempt::Failed: return false;
    }
    return false;
}

void releaseInstanceLock() {
    LockState& s = state();
    if (s.fd < 0) return;
    // Removed while still locked, so no other copy can lock the old file.
    const QByteArray name = QFile::encodeName(s.heldPath);
    if (isFileAt(s.fd, name)) ::unlink(name.constData());
    ::close(s.fd);
    s.fd = -1;
    s.heldPath.clear();
}

}  // namespace tavimo
