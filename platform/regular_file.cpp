#include "platform/regular_file.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ReadOutcome read_regular_file(const QString& path, qint64 max_bytes, QByteArray& bytes) {
    // O_NONBLOCK: opening a pipe without a writer must not wait for one.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadOutcome::NotRegular;
    }
    if (st.st_size > max_bytes) {
        ::close(fd);
        return ReadOutcome::TooLarge;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return ReadOutcome::Failed;
    }
    // The file may have grown since fstat: read one byte past its size to see it, then on up to one
    // byte past the limit. Asking for the limit at once would allocate all of it on every read.
    QByteArray read = file.read(st.st_size + 1);
    if (read.size() > st.st_size) read += file.read(max_bytes + 1 - read.size());
    if (file.error() != QFileDevice::NoError) return ReadOutcome::Failed;
    if (read.size() > max_bytes) return ReadOutcome::TooLarge;
    bytes = std::move(read);
    return ReadOutcome::Read;
}
