/*
 * Turns a canvas into an image and writes it to a file the user picks. canvas_widget finds a
 * canvas by object name across all top-level windows. canvas_picture takes a CanvasWidget's own
 * picture, or a screen grab of any other widget. write_picture_file chooses the encoder from the
 * suffix, encodes in memory and hands the bytes to write_file_atomically; save_canvas_picture
 * chains the dialog, the write and an offer to open the file.
 */
#include "app/picture_export.h"

#include <QApplication>
#include <QFileInfo>
#include <QBuffer>
#include <QWidget>
#include <array>

#include "model/names/one_based.h"
#include "platform/atomic_file.h"
#include "platform/canvas_widget.h"
#include "platform/dialogs.h"
#include "platform/gif_image.h"
#include "platform/shell.h"

namespace {

// A top-level window's own name is checked before its children, and the first match wins. Null
// means no open window holds that name.
QWidget* find_in_windows(const QString& name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name) return top;
        if (auto* w = top->findChild<QWidget*>(name)) return w;
    }
    return nullptr;
}

// The canvas of the experiment area (1), the board (2) or the diagram (3).
QWidget* canvas_widget(int which) {
    static constexpr std::array<const char*, 3> names = {"显示画板", "前绘画板", "电路图画板"};
    // Only 1 to 3 are looked up; any other number gives null.
    return which >= 1 && which <= 3 ? find_in_windows(QString::fromUtf8(at1(names, which))) : nullptr;
}

}  // namespace

QImage canvas_picture(int which) {
    QWidget* w = canvas_widget(which);
    if (!w) return {};
    // A CanvasWidget gives its stored picture at canvas size, not what is visible on screen.
    if (auto* c = qobject_cast<CanvasWidget*>(w)) return c->canvas().current_picture();
    return w->grab().toImage();
}

bool write_picture_file(const QImage& picture, const QString& path, QString& message) {
    // The suffix is compared in lower case, so "a.PNG" is accepted and "a.tif" is rejected.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const char* format = nullptr;
    if (suffix == QStringLiteral("bmp")) format = "BMP";
    else if (suffix == QStringLiteral("jpg") || suffix == QStringLiteral("jpeg")) format = "JPG";
    else if (suffix == QStringLiteral("png")) format = "PNG";
    else if (suffix == QStringLiteral("gif")) format = "GIF";
    if (!format) {
        message = QStringLiteral("不支持这种图片格式。请用.bmp、.jpg、.png或.gif作文件名的后缀。");
        return false;
    }
    if (picture.isNull()) {
        message = QStringLiteral("没有可保存的图片。");
        return false;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QString reason = QStringLiteral("图片无法编码");
    // Qt writes no GIF; giflib does.
    const bool encoded = format[0] == 'G' ? !(bytes = encode_gif(picture)).isEmpty()
                                          : buffer.open(QIODevice::WriteOnly) &&
                                                picture.save(&buffer, format, format[0] == 'J' ? 95 : -1);
    // When encoding fails, the write is skipped and the reason stays "图片无法编码".
    if (!encoded || !write_file_atomically(path, bytes, &reason)) {
        message = QStringLiteral("无法写入图片文件：\n%1\n%2。").arg(path, reason);
        return false;
    }
    return true;
}

void save_canvas_picture(int which) {
    // The picture is taken before any dialog opens, so the file holds the canvas as it was when
    // the command ran.
    const QImage picture = canvas_picture(which);
    // The dialogs open over the window that shows the canvas, which stays in front.
    const DialogOwner owner(canvas_widget(which));
    FileDialogRequest r;
    r.title = QStringLiteral("保存当前图片：");
    r.default_extension = QStringLiteral("bmp");
    r.filter = QStringLiteral(
        "图片文件(*.BMP)|*.BMP|支持的图象文件(JPG,BMP,GIF,PNG)|*.jpg;*.bmp;*.gif;*.png|所有文件(*.*)|*.*");
    const QString path = dialogs().save_file(r);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    QString message;
    if (!write_picture_file(picture, path, message)) {
        show_message(message, QStringLiteral("提示"), MsgIcon::Warning);
        return;
    }
    if (dialogs().message_box(QStringLiteral("成功保存图片，是否查看？"), QStringLiteral("提示"), MsgIcon::Question,
                              MsgButtons::YesNo) == MsgAnswer::Yes)
        shell_open(path);
}
