#pragma once
// A small up-down control that reports a step of +1 (upper half) or -1 (lower half).
#include <QWidget>
#include <functional>

class Spinner : public QWidget {
    Q_OBJECT
public:
    explicit Spinner(const QString& name, QWidget* parent = nullptr);
    std::function<void(int step)> on_step;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
};
