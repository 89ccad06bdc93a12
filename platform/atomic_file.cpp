/*
 * Writes a whole file through QSaveFile, checking open, write, flush, sync and commit in turn. At
 * the first failure it cancels the temporary file, so the target stays as it was. A static test
 * hook can force a failure at any step, and each failure reports a reason that also tells whether
 * an old file was kept.
 */
#include "platform/atomic_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <cerrno>
#include <unistd.h>

namespace {

WriteFault& injected() {
    static WriteFault fault = WriteFault::None;
    return fault;
}

// fsync on a file system that cannot sync (or a read-only one) is no fault of the data.
bool synced(int fd) {
    if (fd < 0 || ::fsync(fd) == 0) return true;
    return errno == EINVAL || errno == EROFS || errno == ENOTSUP;
}

QString write_reason(const QString& path, qint64 size) {
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    // Fewer free bytes than the file's size plus 4096 is reported as a full disk.
    if (storage.isValid() && storage.bytesAvailable() < size + 4096) return QStringLiteral("磁盘空间不足");
    return QStringLiteral("写入时出错");
}

QString open_reason(const QString& path) {
    const QFileInfo info(path);
    if (!info.absoluteDir().exists()) return QStringLiteral("文件夹不存在");
    if (info.isDir()) return QStringLiteral("同名的文件夹已经存在");
    return QStringLiteral("该位置不允许写入");
}

}  // namespace

void inject_write_fault(WriteFault fault) { injected() = fault; }

bool write_file_atomically(const QString& path, const QByteArray& bytes, QString* reason) {
    // Checked before anything is written, so the reason can say whether an old file was kept.
    const bool existed = QFileInfo::exists(path);
    const WriteFault fault = injected();
    QSaveFile file(path);
    auto fail = [&](const QString& why) {
        if (file.isOpen()) file.cancelWriting();
        if (reason) *reason = existed ? why + QStringLiteral("，原来的文件没有改动") : why;
        return false;
    };
    // An injected fault short-circuits the real step it stands for, so nothing is opened, written
    // or committed.
    if (QFileInfo(path).isDir() || fault == WriteFault::Open || !file.open(QIODevice::WriteOnly))
        return fail(open_reason(path));
    if (fault == WriteFault::Write || file.write(bytes) != bytes.size()) return fail(write_reason(path, bytes.size()));
    if (fault == WriteFault::Flush || !file.flush() || file.error() != QFileDevice::NoError ||
        !synced(file.handle()))
        return fail(write_reason(path, bytes.size()));
    // An injected commit fault returns before commit, so the temporary file is discarded as on a
    // real failure.
    if (fault == WriteFault::Commit) return fail(QStringLiteral("写入时出错"));
    if (!file.commit()) return fail(write_reason(path, bytes.size()));
    return true;
}
