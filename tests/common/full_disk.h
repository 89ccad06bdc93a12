#pragma once
// A real, small file system that is full: a 64 KB tmpfs mounted on a temporary folder, then
// filled to the last byte. Needs the right to mount (root in a container that allows it);
// `mounted()` is false otherwise and the test skips with the reason.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class FullDisk {
public:
    FullDisk() {
        if (!dir_.isValid()) return;
        mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~FullDisk() {
        if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return mounted_; }
    static const char* skip_reason() { return "mounting a small tmpfs is not allowed here (needs root)"; }
    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    // Puts a file there while there is room.
    bool put(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
    }
    // Takes every byte left.
    void fill() const {
        const int fd = ::open(QFile::encodeName(path(QStringLiteral("filler"))).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) return;
        const char block[512] = {};
        while (::write(fd, block, sizeof block) > 0) {
        }
        while (::write(fd, block, 1) > 0) {
        }
        ::close(fd);
    }
    // Names in the folder besides the filler (a failed write must leave no temporary file).
    QStringList names() const {
        QStringList all = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        all.removeAll(QStringLiteral("filler"));
        return all;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};
