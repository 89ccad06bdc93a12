#include "render/animation.h"

#include <QByteArray>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <cmath>

#include "model/kinds.h"
#include "model/model_state.h"
#include "model/names/circuit_numbers.h"
#include "platform/controls.h"
#include "platform/sound.h"
#include "render/apparatus_look.h"
#include "render/experiment_area.h"

namespace {

struct AnimationState {
    long long ticks = 0;
    bool bell_sounding = false;
};

AnimationState& animation_state() {
    static AnimationState state;
    return state;
}

const QByteArray& bell_wav() {
    static const QByteArray bytes = [] {
        QFile file(QStringLiteral(":/sound/bell.wav"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return bytes;
}

// A motor moves one frame every 3, 2 or 1 ticks at slow, medium and fast speed.
bool step_motor(Component& c, long long tick) {
    int band = motor_speed_band(c);
    if (band == 0) return false;
    int period = 4 - band;
    if (tick % period != 0) return false;
    int frame = c.frame_or_shape;
    if (!kMotorFrames.holds(frame)) frame = kMotorFrames.min;
    int step = motor_direction(c) < 0 ? -1 : 1;
    frame = kMotorFrames.min + ((frame - kMotorFrames.min + step + 4) % 4);
    c.frame_or_shape = frame;
    return true;
}

// Joule heating of the kerosene; without current it is back at room temperature at once.
bool heat_flask(Component& c) {
    double before = c.power_temperature_or_angle;
    double after = before;
    double i = c.current;
    if (c.flask_heating != 0 && std::isfinite(i) && std::fabs(i) > kTolerance && c.resistance > 0) {
        double joules = i * i * c.resistance * (kAnimationIntervalMs / 1000.0) * kFlaskTimeScale;
        after = std::min(kFlaskMaxTemperature, before + joules / (kFlaskKeroseneMass * kKeroseneSpecificHeat));
    } else {
        after = kFlaskRoomTemperature;
    }
    c.power_temperature_or_angle = after;
    // Redraw only when the tenth of a degree that the callout shows changes.
    return std::floor(after * 10) != std::floor(before * 10);
}

void tick_timer() { animation_tick(); }

}  // namespace

bool any_bell_ringing() {
    for (const Component& c : model().components)
        if (c.kind == "电铃" && bell_ringing(c)) return true;
    return false;
}

int animation_tick() {
    ModelState& m = model();
    if (m.solver_busy == 1) return 0;
    AnimationState& a = animation_state();
    ++a.ticks;
    bool changed = false;
    for (Component& c : m.components) {
        if (c.kind == "电动机") changed |= step_motor(c, a.ticks);
        else if (c.kind == "电热烧瓶") changed |= heat_flask(c);
    }
    bool ring = any_bell_ringing();
    if (ring && !a.bell_sounding) {
        if (!bell_wav().isEmpty()) sound::play_loop(bell_wav());
        a.bell_sounding = true;
    } else if (!ring && a.bell_sounding) {
        sound::stop();
        a.bell_sounding = false;
    }
    if (!changed) return 0;
    render_experiment_area(AreaCompose::RedrawOnly);
    return 1;
}

void start_animation_timer() {
    // Goes with the window that owns it; a later main window gets a timer of its own.
    static QPointer<QTimer> timer;
    if (timer) return;
    timer = new QTimer(main_window());
    timer->setInterval(kAnimationIntervalMs);
    QObject::connect(timer, &QTimer::timeout, tick_timer);
    timer->start();
}
