#include "platform/block_device.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool block_device_is_removable(const QString& sys_root, unsigned major, unsigned minor) {
    const QString link = sys_root + QStringLiteral("/dev/block/%1:%2").arg(major).arg(minor);
    QString dir = QFileInfo(link).canonicalFilePath();
    if (dir.isEmpty()) return false;
    const QString stop = QFileInfo(sys_root).canonicalFilePath();
    // A partition has no flag of its own; the disk above it has. Stop at the first flag found.
    for (int depth = 0; depth < 4 && dir.startsWith(stop) && dir != stop; ++depth) {
        QFile flag(dir + QStringLiteral("/removable"));
        if (flag.open(QIODevice::ReadOnly)) return flag.readAll().trimmed() == "1";
        dir = QFileInfo(dir).path();
    }
    return false;
}
