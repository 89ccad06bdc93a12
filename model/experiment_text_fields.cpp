/*
 * Turns drawing values into field text and back, and splits records and lists at their marks.
 * escape_text swaps every mark found inside a text for the escape character and a digit, and
 * doubles the escape character, so a text field never holds a raw mark; read_text undoes this and
 * refuses a field that still holds one. read_int and read_double accept a field only when the
 * whole of it is one number. record_fields splits a record at its own marker and refuses any other
 * record mark, each_item walks the item marks inside a field, and is_valid_utf8 checks the whole
 * text before any of it is read.
 */
#include "model/experiment_text_fields.h"

#include <array>
#include <charconv>
#include <cmath>

#include "model/model_state.h"
#include "model/names/circuit_numbers.h"

namespace experiment_text_fields {

namespace {
// Escape code k + '1' stands for kEscapable[k]; the escape character itself is doubled.
constexpr std::array<std::string_view, 7> kEscapable = {kRecordEnd, kComponent, kWire, kJunction,
                                                        kAnnotation, kArrow, kItem};
// kItem is not among these, so record_fields lets item marks pass inside a field.
constexpr std::array<std::string_view, 6> kRecordMarks = {kRecordEnd, kComponent, kWire,
                                                          kJunction, kAnnotation, kArrow};

// The first bytes of the marks: a byte that is none of them starts no mark, which spares most
// bytes of a text the comparison with every mark.
template <size_t N>
constexpr std::array<bool, 256> first_bytes(const std::array<std::string_view, N>& marks) {
    std::array<bool, 256> first{};
    for (std::string_view mark : marks) first[static_cast<unsigned char>(mark.front())] = true;
    return first;
}
// Built at compile time: a byte whose entry is false can start none of the marks.
constexpr std::array<bool, 256> kEscapableFirst = first_bytes(kEscapable);
constexpr std::array<bool, 256> kRecordMarkFirst = first_bytes(kRecordMarks);

// A mark is a few bytes: compared in line, not by a library call per candidate byte.
bool mark_at(std::string_view text, size_t pos, std::string_view mark) {
    // Callers pass pos below text.size(), so this never wraps, and a mark that would run past the
    // end does not match.
    if (text.size() - pos < mark.size()) return false;
    for (size_t k = 0; k < mark.size(); ++k)
        if (text[pos + k] != mark[k]) return false;
    return true;
}

// On true, which holds the index of the first mark, in kEscapable order, that starts at pos; on
// false it is left as it was.
bool starts_with_any(std::string_view text, size_t pos, size_t& which) {
    if (!kEscapableFirst[static_cast<unsigned char>(text[pos])]) return false;
    for (size_t k = 0; k < kEscapable.size(); ++k)
        if (mark_at(text, pos, kEscapable[k])) {
            which = k;
            return true;
        }
    return false;
}
}  // namespace

// For example kItem, at index 6 of kEscapable, is written as the escape character followed by '7'.
std::string escape_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        size_t which = 0;
        if (text[pos] == kEscape) {
            out += kEscape;
            out += kEscape;
            ++pos;
        } else if (starts_with_any(text, pos, which)) {
            out += kEscape;
            out += static_cast<char>('1' + which);
            pos += kEscapable[which].size();
        } else {
            out += text[pos++];
        }
    }
    return out;
}

bool read_text(std::string_view field, std::string& out) {
    std::string s;
    s.reserve(field.size());
    for (size_t pos = 0; pos < field.size();) {
        size_t which = 0;
        // A raw mark inside a field means it was never written by escape_text, so the whole field
        // is refused.
        if (starts_with_any(field, pos, which)) return false;
        char c = field[pos];
        char next = pos + 1 < field.size() ? field[pos + 1] : '\0';
        if (c == kEscape && next == kEscape) {
            s += kEscape;
            pos += 2;
        } else if (c == kEscape && next >= '1' && next < static_cast<char>('1' + kEscapable.size())) {
            s += kEscapable[static_cast<size_t>(next - '1')];
            pos += 2;
        } else {
            // A lone escape character (from a text written without escapes) stays as it is.
            s += c;
            ++pos;
        }
    }
    // out is only written here, so a refused field leaves the caller's string unchanged.
    out = std::move(s);
    return true;
}

std::string format_double(double v) {
    // read_double refuses non-finite values, so writing kOverflowSentinel in their place lets the
    // text read back.
    if (!std::isfinite(v)) v = kOverflowSentinel;
    char buf[64];
    // With no format given, to_chars writes the shortest text that reads back to the same double.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

bool read_int(std::string_view field, int& out) {
    int v = 0;
    // A sign of plus, spaces or trailing bytes fail the end check, and a value outside int gives
    // result_out_of_range; "" is refused by the empty check.
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
    if (field.empty() || ec != std::errc() || end != field.data() + field.size()) return false;
    out = v;
    return true;
}

bool read_double(std::string_view field, double& out) {
    double v = 0;
    // from_chars for double accepts "inf" and "nan", which the isfinite check refuses.
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
    if (field.empty() || ec != std::errc() || end != field.data() + field.size() || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

namespace {
// Calls visit(entry, last) on each entry of a list field in order: the texts before each item
// mark and, last, the text after the final one. Stops with false as soon as visit does.
template <class Visit>
bool each_item(std::string_view field, Visit visit) {
    // A field with n item marks gets n + 1 visits, the last being the text after the final mark,
    // flagged as last.
    for (size_t start = 0;;) {
        const size_t at = find_mark(field, kItem, start);
        if (at == std::string_view::npos) return visit(field.substr(start), true);
        if (!visit(field.substr(start, at - start), false)) return false;
        start = at + kItem.size();
    }
}
}  // namespace

bool read_int_list(std::string_view field, std::vector<int>& out, bool skip_empty) {
    std::vector<int> values;
    const bool ok = each_item(field, [&](std::string_view item, bool last) {
        // Without skip_empty every value must be closed by an item mark, so a final entry left
        // without its mark refuses the list; with skip_empty, empty entries anywhere, the tail
        // included, are passed over.
        if (last && !skip_empty) return item.empty();  // the last entry closed by its mark
        if (item.empty() && skip_empty) return true;
        int v = 0;
        if (!read_int(item, v)) return false;
        values.push_back(v);
        return true;
    });
    if (ok) out = std::move(values);
    return ok;
}

bool read_text_list(std::string_view field, std::vector<std::string>& out) {
    // Counted first: a list of many short names would otherwise grow to twice their room.
    size_t count = 0;
    // The counting pass ignores what read_text would say; it only sizes the reserve for the second
    // pass.
    each_item(field, [&](std::string_view item, bool) {
        count += item.empty() ? 0 : 1;
        return true;
    });
    std::vector<std::string> values;
    values.reserve(count);
    const bool ok = each_item(field, [&](std::string_view item, bool) {
        if (item.empty()) return true;
        std::string s;
        if (!read_text(item, s)) return false;
        values.push_back(std::move(s));
        return true;
    });
    if (ok) out = std::move(values);
    return ok;
}

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    // With a non-empty separator, a text of n bytes has at most n separators and so at most n + 1
    // parts, so this limit is never reached.
    split_at_most(text, separator, text.size() + 1, parts);
    return parts;
}

bool split_at_most(std::string_view text, std::string_view separator, size_t max_parts,
                   std::vector<std::string_view>& parts) {
    parts.clear();
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + separator.size()) {
        // Refuses rather than truncates: with max_parts 2, a text holding two separators fails
        // when the third part is due.
        if (parts.size() == max_parts) return false;
        parts.push_back(text.substr(start, at - start));
    }
    if (parts.size() == max_parts) return false;
    parts.push_back(text.substr(start));
    return true;
}

// The marker is the mark closing the record's last field, found at the record's end; empty when
// none closes it.
std::string_view record_marker(std::string_view record) {
    for (std::string_view mark : {kComponent, kWire, kJunction, kAnnotation, kArrow})
        if (record.size() >= mark.size() && record.substr(record.size() - mark.size()) == mark) return mark;
    return {};
}

// A from at or past the end returns npos; the first-byte test spares most positions the full
// comparison.
size_t find_mark(std::string_view text, std::string_view mark, size_t from) {
    for (size_t pos = from; pos < text.size(); ++pos)
        if (text[pos] == mark.front() && mark_at(text, pos, mark)) return pos;
    return std::string_view::npos;
}

bool holds_record_marker(std::string_view field) {
    // With no marker every record mark is a fault, in any bytes.
    std::vector<std::string_view> unused;
    // An empty marker with no room for fields makes record_fields fail on any record mark at all,
    // so this is true exactly when the field holds one.
    return !record_fields(field, {}, 0, unused);
}

bool record_fields(std::string_view record, std::string_view marker, size_t max_fields,
                   std::vector<std::string_view>& fields) {
    fields.clear();
    // The record marks other than this record's own marker; finding any of them inside the record
    // is a fault.
    std::array<std::string_view, kRecordMarks.size()> others;
    size_t count = 0;
    for (std::string_view mark : kRecordMarks)
        if (mark != marker) others[count++] = mark;
    size_t start = 0;
    for (size_t pos = 0; pos < record.size();) {
        if (!kRecordMarkFirst[static_cast<unsigned char>(record[pos])]) {
            ++pos;
            continue;
        }
        if (!marker.empty() && mark_at(record, pos, marker)) {
            // Capped so that a record of many marks is refused before its field list grows large.
            if (fields.size() == max_fields) return false;
            fields.push_back(record.substr(start, pos - start));
            // Bytes after the last marker are never added as a field; since record_marker found
            // the marker at the record's end, there are none.
            start = pos += marker.size();
            continue;
        }
        for (size_t k = 0; k < count; ++k)
            if (mark_at(record, pos, others[k])) return false;
        ++pos;
    }
    return true;
}

bool is_valid_utf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0xxxxxxx 1, 110xxxxx 2, 1110xxxx 3, 11110xxx 4; a
        // continuation byte or 11111xxx as a lead gives 0.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > text.size()) return false;
        unsigned cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (size_t k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        static constexpr unsigned kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms (C0 80 decodes to 0, below kMin[2] of 0x80), values above
        // U+10FFFF and UTF-16 surrogates.
        if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

}  // namespace experiment_text_fields
