// Every test process keeps its settings and its picture cache in a folder of its own, so tests
// running in parallel never read each other's values and never touch the user's.
#include <QByteArray>
#include <QTemporaryDir>

namespace {
struct IsolatedSettings {
    QTemporaryDir dir;
    IsolatedSettings() {
        qputenv("EL_SETTINGS_DIR", dir.path().toUtf8());
        qputenv("EL_CACHE_DIR", dir.path().toUtf8());
    }
};
const IsolatedSettings isolated_settings;
}  // namespace
