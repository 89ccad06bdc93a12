// Qt's own dialogs and menus speak Chinese once the translations are loaded.
#include <QCoreApplication>

#include "app/qt_translations.h"
#include "frame_fixture.h"

TEST(QtTranslations, StandardButtonsDialogsAndMenusAreInChinese) {
    // The application object must exist before translators can be installed.
    ensure_application();
    ASSERT_TRUE(install_qt_chinese_translations()) << "qt6-translations-l10n is not installed";
    // Installing a second time must still report success.
    EXPECT_TRUE(install_qt_chinese_translations()) << "a second call keeps the one translator";
    struct Text {
        const char* context;
        const char* english;
    };
    // Each pair is a translation context and its English source from Qt's own catalogues.
    const Text texts[] = {{"QPlatformTheme", "Cancel"}, {"QPlatformTheme", "&Yes"}, {"QFileDialog", "Look in:"},
                          {"QWidgetTextControl", "Select All"}, {"QLineEdit", "&Copy"}};
    for (const Text& t : texts) {
        const QString shown = QCoreApplication::translate(t.context, t.english);
        // translate() returns the source text unchanged when no translation is loaded, so a result
        // equal to the English means nothing was translated.
        EXPECT_NE(shown, QString::fromUtf8(t.english)) << t.context << " " << t.english;
        bool chinese = false;
        // The result must contain at least one character in the CJK Unified Ideographs block,
        // U+4E00 to U+9FFF.
        for (QChar c : shown) chinese = chinese || (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff);
        EXPECT_TRUE(chinese) << shown.toStdString();
    }
}
