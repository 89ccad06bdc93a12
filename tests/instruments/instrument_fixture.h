#pragma once
// A main window with the controls the instrument windows talk to: the experiment canvas
// "显示画板" and the panel's two resistance boxes. The screen is fixed at 1600 pixels.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "render/render_hooks.h"
#include "model/model_state.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"
#include "render/instruments/dial_slots.h"
#include "render/instruments/dial_window.h"
#include "render/instruments/instrument_state.h"
#include "render/instruments/instrument_windows.h"
#include "render/instruments/multimeter_window.h"
#include "render/instruments/resistance_box_window.h"

inline constexpr int kScreenWidth = 1600;
inline constexpr int kHalf = kScreenWidth / 2;

// A multimeter at selector `position` with these readings and ohm-zero knob angle, its needle
// zeroed at 225 degrees.
inline Component multimeter_showing(int position, double measured_resistance, double voltage, double current,
                                    double knob) {
    Component m;
    m.kind = "多用表";
    m.state = position;
    m.emf_or_zero_angle = 225.0;
    m.measured_resistance = measured_resistance;
    m.voltage = voltage;
    m.current = current;
    m.resistance = knob;
    return m;
}

class InstrumentWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model_state();
        set_instrument_screen_width(kScreenWidth);
        main_ = std::make_unique<QWidget>();
        main_->setObjectName("主窗体");
        main_->setGeometry(0, 0, 1000, 700);
        canvas_ = new CanvasWidget("显示画板", main_.get());
        canvas_->setGeometry(100, 40, 820, 600);
        small_box_ = new QLineEdit(main_.get());
        small_box_->setObjectName("电阻值编辑框小");
        large_box_ = new QLineEdit(main_.get());
        large_box_->setObjectName("电阻值编辑框大");
        // The panel's part: its resistance boxes, written and read through the render hooks.
        render_hooks().set_panel_resistance_text = [this](const QString& text) {
            small_box_->setText(text);
            large_box_->setText(text);
        };
        render_hooks().panel_resistance_value = [this]() -> std::optional<double> {
            bool ok = false;
            const double v = small_box_->text().trimmed().toDouble(&ok);
            return ok ? std::optional<double>(v) : std::nullopt;
        };
        set_main_window(main_.get());
        main_->show();
    }
    void TearDown() override {
        close_all_instrument_windows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        set_main_window(nullptr);
        reset_render_hooks();
        main_.reset();
        set_instrument_screen_width(0);
    }

    // Appends a component and returns its 1-based index.
    int add(const std::string& kind, const std::string& id, const std::string& label) {
        Component c;
        c.kind = kind;
        c.id_name = id;
        c.display_name = label;
        model().components.push_back(c);
        return static_cast<int>(model().components.size());
    }
    Component& comp(int index) { return at1(model().components, index); }
    // Components 1 and 2: the double-range ammeter A1 and voltmeter V1 on their large ranges.
    void add_two_meters() {
        add("流表双", "理想电流表1", "A1");
        add("压表双", "理想电压表1", "V1");
        comp(1).rated_current_or_range = 3.0;
        comp(2).rated_voltage_or_range = 15.0;
    }

    // Left press at a, moves through the points, release at the last.
    static void drag(QWidget* w, const std::vector<QPoint>& path) {
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, path.front());
        for (size_t i = 1; i < path.size(); ++i) {
            QMouseEvent move(QEvent::MouseMove, QPointF(path[i]), w->mapToGlobal(QPointF(path[i])), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w, &move);
        }
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, path.back());
    }
    // Two quick clicks as the window system delivers them: the second press arrives as a
    // double click.
    static void quick_double_click(QWidget* w, QPoint p) {
        const QPointF at(p), global(w->mapToGlobal(QPointF(p)));
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            const bool down = type != QEvent::MouseButtonRelease;
            QMouseEvent e(type, at, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        }
    }
    static void hover(QWidget* w, QPoint p) {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

    std::unique_ptr<QWidget> main_;
    CanvasWidget* canvas_ = nullptr;
    QLineEdit* small_box_ = nullptr;
    QLineEdit* large_box_ = nullptr;
};
