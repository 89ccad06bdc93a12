#pragma once
// Qt's own texts (standard buttons, file dialogs, context menus) in Chinese.
#include <QString>

// Loads Qt's Simplified Chinese translations from Qt's translations folder into the running
// application. Returns false when they are not installed (texts stay in English).
bool install_qt_chinese_translations();
