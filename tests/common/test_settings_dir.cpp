// Every test process keeps its settings in a folder of its own, so tests running in parallel
// never read each other's values and never touch the user's settings.
#include <QByteArray>
#include <QTemporaryDir>

namespace {
struct IsolatedSettings {
    QTemporaryDir dir;
    IsolatedSettings() { qputenv("EL_SETTINGS_DIR", dir.path().toUtf8()); }
};
const IsolatedSettings isolated_settings;
}  // namespace
