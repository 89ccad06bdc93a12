#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Widgets need an application object; gtest's own main runs the tests. The windows are placed
// for a 1600-pixel screen and kept inside the screen's area, so the offscreen screen is that wide.
namespace {
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "test_instruments";
        static char* argv[] = {name, nullptr};
        if (QApplication::instance()) return;
        static QTemporaryDir dir;
        if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && dir.isValid()) {
            QFile config(dir.filePath(QStringLiteral("screen.json")));
            if (config.open(QIODevice::WriteOnly)) {
                config.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1600, "height": 1000,)"
                             R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
                config.close();
                qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toUtf8());
            }
        }
        app_ = new QApplication(argc, argv);
    }
    QApplication* app_ = nullptr;
};
const auto* const env = ::testing::AddGlobalTestEnvironment(new QtEnvironment);
}  // namespace
