// Every test here may draw or touch widgets: one QApplication for the whole program.
#include <gtest/gtest.h>

#include <QApplication>

namespace {
int argc = 1;
char arg0[] = "test_kinds";
char* argv[] = {arg0, nullptr};

class QtApplication : public ::testing::Environment {
public:
    void SetUp() override {
        if (!QApplication::instance()) app_ = new QApplication(argc, argv);
    }

private:
    QApplication* app_ = nullptr;
};

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new QtApplication);
}  // namespace
