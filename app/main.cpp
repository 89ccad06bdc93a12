#include <QApplication>

#include "app/main_window.h"
#include "model/model_state.h"

int main(int argc, char** argv) {
    reset_model_state();
    QApplication app(argc, argv);
    MainWindow window;
    window.start(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    return app.exec();
}
