#include "model/drawing_file.h"

#include <QFileInfo>

#include "model/cipher.h"
#include "model/experiment_text.h"
#include "platform/atomic_file.h"
#include "platform/regular_file.h"
#include "platform/settings_store.h"
#include "platform/text.h"

namespace {

// A drawing is a few kilobytes; anything this large is not one of ours (see DECISIONS).
constexpr qint64 kMaxDrawingFileBytes = 16 * 1024 * 1024;

const char* const kCorrupt = "文件已损坏或不是本程序的文件，无法打开。";

QString file_name(const std::string& path) { return QFileInfo(QString::fromStdString(path)).fileName(); }

std::string message_with_name(const char* pattern, const std::string& path) {
    return QString::fromUtf8(pattern).arg(file_name(path)).toStdString();
}

}  // namespace

std::string file_pass_phrase() {
    return SettingsStore::read(QString::fromLatin1(kPassPhraseKey), QString::fromUtf8(kDefaultPassPhrase))
        .toStdString();
}

bool read_drawing_file(const std::string& path, Surface surface, std::string& text_out, std::string& message_out) {
    QByteArray bytes;
    switch (read_regular_file(QString::fromStdString(path), kMaxDrawingFileBytes, bytes)) {
    case ReadOutcome::Read:
        break;
    case ReadOutcome::NotRegular:
        message_out = message_with_name("“%1”不是普通文件，无法打开。", path);
        return false;
    case ReadOutcome::TooLarge:
        message_out = message_with_name("文件“%1”超过16 MB，不是本程序能打开的文件。", path);
        return false;
    case ReadOutcome::Missing:
    case ReadOutcome::Failed:
        message_out = message_with_name("无法读取文件“%1”。", path);
        return false;
    }
    std::string plain, text;
    // The decoded text must encode back to the same bytes: this also refuses a multi-byte
    // character cut off at the end, which the decoder keeps pending without an error.
    if (!decipher(std::string(bytes.constData(), static_cast<size_t>(bytes.size())), file_pass_phrase(), plain) ||
        !gb18030_to_utf8(plain, text) || utf8_to_gb18030(text) != plain) {
        message_out = kCorrupt;
        return false;
    }
    std::string identifier;
    const TextFault fault = circuit_text_fault(text, surface, &identifier);
    // A drawing of the other surface under this surface's name ("x.aie" holding a hand drawing)
    // is named for what it is rather than read as something else or called damaged.
    const bool experiment = surface == Surface::ExperimentArea;
    if ((fault != TextFault::None || experiment) &&
        circuit_text_is_for(text, experiment ? Surface::Board : Surface::ExperimentArea)) {
        message_out = message_with_name(experiment ? "“%1”是电路手绘文件，不是电路实验文件，请在手绘板中打开。"
                                                   : "“%1”是电路实验文件，不是电路手绘文件，请在主窗口中打开。",
                                        path);
        return false;
    }
    switch (fault) {
    case TextFault::None:
        break;
    case TextFault::TooLarge:
        message_out = QStringLiteral("文件“%1”中有导线的点太多（超过%2个），无法打开。")
                          .arg(file_name(path))
                          .arg(max_wire_points(surface))
                          .toStdString();
        return false;
    case TextFault::SharedIdentifier:
        message_out = QStringLiteral("文件已损坏：有两个元件的标识都是“%1”，无法打开。")
                          .arg(QString::fromStdString(identifier))
                          .toStdString();
        return false;
    case TextFault::Invalid:
        message_out = kCorrupt;
        return false;
    }
    text_out = std::move(text);
    return true;
}

bool write_drawing_file(const std::string& path, Surface surface, std::string& message_out) {
    const std::string sealed = encipher(utf8_to_gb18030(serialise_circuit_text(surface)), file_pass_phrase());
    QString reason;
    if (!write_file_atomically(QString::fromStdString(path),
                               QByteArray(sealed.data(), static_cast<qsizetype>(sealed.size())), &reason)) {
        message_out = QStringLiteral("无法保存文件“%1”：%2。").arg(file_name(path), reason).toStdString();
        return false;
    }
    return true;
}
