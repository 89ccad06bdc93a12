#pragma once
// The file list of the program's file dialogs in Chinese: Qt's own catalogue names the columns
// but leaves the folder type, the size units and the dates to the system's language.
#include <QDateTime>
#include <QFileInfo>
#include <QString>

class QAbstractProxyModel;
class QObject;

// "1.5 KB", "320 字节"; sizes count in steps of 1024 as the system's own file lists do.
QString chinese_file_size(qint64 bytes);
// "文件夹", "PNG 文件", or "文件" for a name without an extension.
QString chinese_file_type(const QFileInfo& info);
// Year, month, day and time: "2024/3/5 9:07".
QString chinese_file_date(const QDateTime& when);
// A view of a file dialog's file list that shows the columns above and Chinese headings.
QAbstractProxyModel* make_chinese_file_list(QObject* parent);
