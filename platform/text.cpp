/*
 * Converts between UTF-8 and GB18030 with Qt's codecs, and counts code page 936 widths straight
 * from the UTF-8 bytes.
 */
#include "platform/text.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

int gbk_byte_length(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8) {
        // Counts only lead bytes: ASCII gives 1, any other lead byte 2, and continuation bytes
        // (10xxxxxx) nothing, so "a中" (61 E4 B8 AD) gives 3.
        if (c < 0x80) n += 1;
        else if ((c & 0xC0) != 0x80) n += 2;
    }
    return n;
}

int is_single_byte_text(const std::string& utf8) {
    return std::all_of(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; }) ? 1 : 0;
}

std::string utf8_to_gb18030(const std::string& utf8) {
    QStringEncoder enc("GB18030");
    QByteArray out = enc.encode(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    return std::string(out.constData(), static_cast<size_t>(out.size()));
}

bool gb18030_to_utf8(const std::string& bytes, std::string& utf8) {
    // Stateless, so that a character cut off at the end counts as an error instead of waiting
    // for more bytes.
    QStringDecoder dec("GB18030", QStringDecoder::Flag::Stateless);
    QString s = dec.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // Any invalid or cut-off sequence returns false and leaves utf8 as it was.
    if (dec.hasError()) return false;
    QByteArray u = s.toUtf8();
    utf8.assign(u.constData(), static_cast<size_t>(u.size()));
    return true;
}
