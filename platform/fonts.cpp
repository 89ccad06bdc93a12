/*
 * Maps the program's Chinese face names to installed families and builds the list of faces offered
 * for a note, both through Qt's font database.
 */
#include "platform/fonts.h"

#include <QFontDatabase>

namespace {
QString first_installed(const QStringList& candidates) {
    const QStringList fams = QFontDatabase::families();
    // Candidates are tried in order, so the earliest installed one wins, and the database's own
    // spelling of it is returned.
    for (const QString& c : candidates)
        for (const QString& f : fams)
            if (f.compare(c, Qt::CaseInsensitive) == 0) return f;
    return {};
}
}  // namespace

QString substitute_font_family(const QString& face_name) {
    // Both lookups run once, on the first call. When no candidate is installed, the requested name
    // is returned unchanged.
    static const QString song = first_installed({"AR PL UMing CN", "AR PL SungtiL GB", "AR PL UMing TW",
                                                 "WenQuanYi Zen Hei", "Noto Serif CJK SC"});
    static const QString hei = first_installed({"WenQuanYi Zen Hei", "AR PL UMing CN", "Noto Sans CJK SC"});
    if (face_name == QStringLiteral("宋体") || face_name.isEmpty()) return song.isEmpty() ? face_name : song;
    if (face_name == QStringLiteral("华文中宋") || face_name == QStringLiteral("黑体"))
        return hei.isEmpty() ? face_name : hei;
    return face_name;
}

QStringList installed_font_families() { return QFontDatabase::families(); }

QStringList font_choices(const QString& current) {
    QStringList out;
    auto add = [&out](const QString& name) {
        if (!name.isEmpty() && !out.contains(name)) out << name;
    };
    add(current);
    for (const char* own : {"宋体", "黑体", "华文中宋"}) add(QString::fromUtf8(own));
    for (const QString& f : installed_font_families()) add(f);
    return out;
}
