/*
 * Wraps a QFileSystemModel in an identity proxy that rewrites the size, type and date cells and
 * the four horizontal headings as Chinese text, passing everything else through to the source
 * model. The three formatting functions also work on their own. make_chinese_file_list returns the
 * proxy without a source, so the caller must set the file system model on it.
 */
#include "platform/file_list_texts.h"

#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <array>

namespace {

// Name, size, type, date modified: the file system model's four columns.
constexpr std::array<const char*, 4> kHeadings = {"名称", "大小", "类型", "修改日期"};

class ChineseFileList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Column 0 (the name), other roles and any non-file-system source pass through untouched,
        // so icons and names stay the source model's own.
        if (!files || role != Qt::DisplayRole || index.column() < 1 || index.column() > 3)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        switch (index.column()) {
        // Folders get an empty size cell rather than a byte count.
        case 1: return info.isDir() ? QString() : chinese_file_size(info.size());
        case 2: return chinese_file_type(info);
        default: return chinese_file_date(info.lastModified());
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // Only horizontal display headings are replaced; section 4 and beyond keep the source's
        // text.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < static_cast<int>(kHeadings.size()))
            return QString::fromUtf8(kHeadings[static_cast<size_t>(section)]);
        return QIdentityProxyModel::headerData(section, orientation, role);
    }
};

}  // namespace

QString chinese_file_size(qint64 bytes) {
    if (bytes < 1024) return QStringLiteral("%1 字节").arg(bytes);
    static const char* const kUnits[] = {"KB", "MB", "GB", "TB"};
    double value = static_cast<double>(bytes) / 1024.0;
    size_t unit = 0;
    // Divides until the value is below 1024 or the units run out at TB. For 1,572,864 bytes: 1536,
    // then 1.5, unit MB, giving "1.5 MB"; 2048 bytes gives "2.0", chopped to "2 KB".
    while (value >= 1024.0 && unit + 1 < std::size(kUnits)) {
        value /= 1024.0;
        ++unit;
    }
    // One decimal below 100, none above, and never a trailing ".0".
    QString number = QString::number(value, 'f', value < 100.0 ? 1 : 0);
    if (number.endsWith(QStringLiteral(".0"))) number.chop(2);
    return number + QLatin1Char(' ') + QLatin1String(kUnits[unit]);
}

QString chinese_file_type(const QFileInfo& info) {
    if (info.isDir()) return QStringLiteral("文件夹");
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? QStringLiteral("文件") : suffix.toUpper() + QStringLiteral(" 文件");
}

QString chinese_file_date(const QDateTime& when) {
    return when.isValid() ? when.toLocalTime().toString(QStringLiteral("yyyy/M/d H:mm")) : QString();
}

QAbstractProxyModel* make_chinese_file_list(QObject* parent) { return new ChineseFileList(parent); }
