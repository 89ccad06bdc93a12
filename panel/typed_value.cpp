/*
 * Normalises typed text and reads its leading number. Full-width characters become ASCII first,
 * then a hand scan finds the longest sign, digits, point and exponent prefix, and only that prefix
 * is converted.
 */
#include "panel/typed_value.h"

#include <QString>
#include <cctype>
#include <charconv>
#include <limits>

std::string remove_spaces(const std::string& utf8) {
    QString s = QString::fromStdString(utf8);
    s.remove(QChar(u' '));
    s.remove(QChar(u'\u3000'));
    return s.toStdString();
}

std::string to_half_width(const std::string& utf8) {
    QString s = QString::fromStdString(utf8);
    for (QChar& ch : s) {
        const char16_t u = ch.unicode();
        // Full-width 0xFF01..0xFF5E map onto ASCII 0x21..0x7E by a fixed offset.
        if (u >= 0xFF01 && u <= 0xFF5E) ch = QChar(static_cast<char16_t>(u - 0xFEE0));
        else if (u == 0x3000) ch = QChar(u' ');
    }
    return s.toStdString();
}

double leading_number(const std::string& utf8) {
    const std::string s = to_half_width(utf8);
    size_t i = 0;
    auto digits = [&] {
        size_t n = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++n;
        return n;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // A sign or point without digits is no number: "." and "-e5" give 0.
    if (mantissa == 0) return 0.0;
    size_t end = i;
    bool negative_exponent = false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative_exponent = s[i++] == '-';
        // An exponent without digits is left out, so "3e" reads as 3, while "2.5e3x" reads as
        // 2500.
        if (digits() > 0) end = i;
        else negative_exponent = false;
    }
    // Only the scanned prefix is converted, so "inf", "nan" and hex forms are never read, and
    // from_chars ignores the locale.
    size_t start = 0;
    bool negative = false;
    // s is non-empty here because digits were found. The sign is stripped because from_chars
    // rejects a leading plus.
    if (s[0] == '+' || s[0] == '-') negative = s[0] == '-', start = 1;
    double v = 0.0;
    const auto r = std::from_chars(s.data() + start, s.data() + end, v);
    if (r.ec == std::errc::result_out_of_range)
        v = negative_exponent ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -v : v;
}
