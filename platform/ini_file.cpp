/*
 * Reads and edits INI files line by line. Both functions load the whole file through read_lines,
 * recognise a section by its "[name]" line and a key by the text before the first '=', and compare
 * names without regard to case. Writing replaces the key's line in place or inserts a new one,
 * then saves every line through write_file_atomically. escaped and unescaped are inverses, so a
 * value reads back as it was written.
 */
#include "platform/ini_file.h"

#include "platform/atomic_file.h"
#include "platform/regular_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

namespace {

// A settings file is a few hundred bytes; this only keeps a stray huge file from being read.
constexpr qint64 kMaxIniBytes = 16 * 1024 * 1024;

QStringList read_lines(const QString& path) {
    QByteArray bytes;
    // A pipe or device of that name is not waited on.
    if (read_regular_file(path, kMaxIniBytes, bytes) != ReadOutcome::Read) return {};
    // The UTF-8 byte order mark is dropped so the first line still parses as a section.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // Any invalid UTF-8 sends the whole file, decoded again from the original bytes, to GB18030.
    if (utf8.hasError()) text = QStringDecoder("GB18030").decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final newline leaves one empty element after the split. Dropping it stops ini_write from
    // adding a blank line on each save.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The section name of a "[name]" line, or nothing.
std::optional<QString> section_of(const QString& line) {
    const QString t = line.trimmed();
    if (t.size() >= 2 && t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2).trimmed();
    return std::nullopt;
}

bool same_name(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The key of a "key=value" line (empty for comments and other lines).
QString key_of(const QString& line) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // A line without '=', one that starts with '=', or a ';' comment has no key.
    if (eq <= 0 || line.trimmed().startsWith(QLatin1Char(';'))) return {};
    return line.left(eq).trimmed();
}

QString escaped(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (QChar c : value) {
        if (c == QLatin1Char('\\')) out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n')) out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r')) out += QStringLiteral("\\r");
        else out += c;
    }
    // Readers trim blanks and strip one pair of outer quotes, so such values are quoted.
    const bool needs_quotes = !out.isEmpty() && (out.front().isSpace() || out.back().isSpace() ||
                                                 (out.size() >= 2 && out.front() == QLatin1Char('"') &&
                                                  out.back() == QLatin1Char('"')));
    // For example, a value with a leading blank, or one already wrapped in quotes such as "x",
    // gets one more pair of quotes, which unescaped strips again.
    return needs_quotes ? QLatin1Char('"') + out + QLatin1Char('"') : out;
}

QString unescaped(QString raw) {
    raw = raw.trimmed();
    // Only one outer pair is removed, matching the single pair that escaped adds.
    if (raw.size() >= 2 && raw.front() == QLatin1Char('"') && raw.back() == QLatin1Char('"'))
        raw = raw.mid(1, raw.size() - 2);
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        // A backslash before any other character, or at the end, is kept as it stands.
        if (raw[i] == QLatin1Char('\\') && i + 1 < raw.size()) {
            const QChar n = raw[i + 1];
            if (n == QLatin1Char('\\')) { out += n; ++i; continue; }
            if (n == QLatin1Char('n')) { out += QLatin1Char('\n'); ++i; continue; }
            if (n == QLatin1Char('r')) { out += QLatin1Char('\r'); ++i; continue; }
        }
        out += raw[i];
    }
    return out;
}

}  // namespace

std::optional<QString> ini_read(const QString& path, const QString& section, const QString& key) {
    bool inside = false;
    for (const QString& line : read_lines(path)) {
        if (auto s = section_of(line)) {
            inside = same_name(*s, section);
            continue;
        }
        // The value is everything after the first '=', so an '=' inside a value survives. The
        // first match in a matching section wins.
        if (inside && same_name(key_of(line), key)) return unescaped(line.mid(line.indexOf(QLatin1Char('=')) + 1));
    }
    return std::nullopt;
}

bool ini_write(const QString& path, const QString& section, const QString& key, const QString& value,
               QString* reason) {
    QStringList lines = read_lines(path);
    const QString entry = key + QLatin1Char('=') + escaped(value);
    bool inside = false;
    qsizetype section_end = -1;  // line after the last line of our section
    bool done = false;
    for (qsizetype i = 0; i < lines.size() && !done; ++i) {
        if (auto s = section_of(lines[i])) {
            inside = same_name(*s, section);
            // A matching header points the insertion just below itself, so a section with no
            // entries gets the key as its first line.
            if (inside) section_end = i + 1;
            continue;
        }
        if (!inside) continue;
        if (same_name(key_of(lines[i]), key)) {
            lines[i] = entry;
            done = true;
        } else if (!lines[i].trimmed().isEmpty()) {
            // Each non-blank line moves the insertion point past it, so a new key lands after the
            // section's last entry and before any blank lines that separate it from the next
            // section.
            section_end = i + 1;
        }
    }
    if (!done) {
        // When the section does not exist, a new one is appended at the end, after a blank line
        // unless the file already ends with one.
        if (section_end < 0) {
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << QString();
            lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
        } else {
            lines.insert(section_end, entry);
        }
    }
    // Creates the parent folder so that a first write into a new location has somewhere to go.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Lines are joined with "\n" alone, so CRLF files are written back with LF endings.
    return write_file_atomically(path, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), reason);
}
