// For test programs whose every test may draw or touch widgets: one QApplication for the whole
// program, named after the program.
#include <gtest/gtest.h>

#include <QApplication>

namespace {
int argc = 1;
char arg0[] = EL_TEST_PROGRAM;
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
