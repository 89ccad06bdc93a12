/*
 * Writes the help page, which is embedded as a Qt resource, out to a real file so that the desktop
 * viewer can open it, and shows the About box. ensure_help_file compares any existing copy with
 * the built-in bytes by MD5 and rewrites it atomically when they differ. It tries the program
 * folder before the fallback folder.
 */
#include "app/help_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/regular_file.h"
#include "platform/shell.h"

#ifndef EL_VERSION
// Used when the build defines no version of its own.
#define EL_VERSION "0.1"
#endif

namespace {

QByteArray md5(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex(); }

// Any outcome other than a full read counts as a mismatch, so a missing or unreadable copy is
// written again.
bool file_has_digest(const QString& path, const QByteArray& digest, qint64 size) {
    QByteArray bytes;
    return read_regular_file(path, size, bytes) == ReadOutcome::Read && md5(bytes) == digest;
}

}  // namespace

QByteArray builtin_help_bytes() {
    QFile f(QStringLiteral(":/help/") + QString::fromUtf8(kHelpFileName));
    // A missing resource gives empty bytes, and ensure_help_file then returns empty without
    // touching either folder.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString ensure_help_file(const QString& program_folder, const QString& fallback_folder) {
    const QByteArray bytes = builtin_help_bytes();
    if (bytes.isEmpty()) return {};
    const QByteArray digest = md5(bytes);
    // An empty folder, such as an empty writable location, is skipped. When the program folder can
    // neither be matched nor written, the fallback is tried.
    for (const QString& folder : {program_folder, fallback_folder}) {
        if (folder.isEmpty()) continue;
        const QString path = QDir(folder).filePath(QString::fromUtf8(kHelpFileName));
        if (file_has_digest(path, digest, bytes.size())) return path;
        if (QDir().mkpath(folder) && write_file_atomically(path, bytes)) return path;
    }
    return {};
}

void open_help_file() {
    const QString path = ensure_help_file(QCoreApplication::applicationDirPath(),
                                          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (path.isEmpty()) {
        show_message(QStringLiteral("无法写出帮助文件，请检查程序所在文件夹和用户数据文件夹是否可写。"),
                     QStringLiteral("提示"), MsgIcon::Warning);
        return;
    }
    // When the viewer cannot be started, the path is shown with native separators so that the user
    // can open it by hand.
    if (!shell_open(path))
        show_message(QStringLiteral("无法打开帮助文件：\n%1\n请用浏览器打开它。").arg(QDir::toNativeSeparators(path)),
                     QStringLiteral("提示"), MsgIcon::Warning);
}

void show_about_box() {
    dialogs().message_box(
        QStringLiteral("Ampelora 电学实验室\n版本 %1\n\n"
                       "为中学物理课设计的电学实验室：用实物图搭建电路、连接导线，观察电表读数、"
                       "灯泡发光、电铃响、电动机转动；也可以在手绘板上画电路图，并生成简化电路图。")
            .arg(QStringLiteral(EL_VERSION)),
        QStringLiteral("关于"), MsgIcon::Information, MsgButtons::Ok);
}
