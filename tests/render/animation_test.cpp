// The animation timer's tick: motors, flasks, the bell sound, and redrawing only on change.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>
#include <memory>

#include "model/model_state.h"
#include "platform/controls.h"
#include "platform/sound.h"
#include "render/animation.h"
#include "test_app.h"

namespace {

// Each test starts from a reset model and a stopped sound, so parts, ringing bells or a playing
// loop from earlier tests cannot affect the ticks counted here.
class AnimationTick : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_app();
        reset_model_state();
        sound::stop();
    }
    // Returns a reference into model().components, valid only until that vector grows again. Each
    // test that keeps one adds a single part after a reset.
    Component& add(const char* kind) {
        Component c;
        c.kind = kind;
        c.id_name = std::string(kind) + "1";
        model().components.push_back(c);
        return model().components.back();
    }
};

TEST_F(AnimationTick, FastMotorsStepOneFrameInTheirDirection) {
    struct Case {
        int direction, start, expected;
    };
    // Frames run 16 to 19 and wrap: forward 19 goes to 16, backward 16 goes to 19. A start of 0,
    // outside the range, lands on 17. Speed 3 steps every tick, and a tick that changed something
    // returns 1.
    const Case cases[] = {{1, 16, 17}, {1, 19, 16}, {-1, 16, 19}, {-1, 18, 17}, {1, 0, 17}};
    for (const Case& c : cases) {
        reset_model_state();
        Component& motor = add("电动机");
        motor.motor_speed = 3;
        motor.motor_direction = c.direction;
        motor.frame_or_shape = c.start;
        EXPECT_EQ(animation_tick(), 1);
        EXPECT_EQ(motor.frame_or_shape, c.expected) << c.direction << " from " << c.start;
    }
}

TEST_F(AnimationTick, SlowerMotorsStepLessOften) {
    // Over 12 ticks, speed 0 never moves the frame, while speeds 1, 2 and 3 step it 4, 6 and 12
    // times.
    for (auto [speed, steps_in_12_ticks] : {std::pair{0, 0}, {1, 4}, {2, 6}, {3, 12}}) {
        reset_model_state();
        Component& motor = add("电动机");
        motor.motor_speed = speed;
        motor.motor_direction = 1;
        motor.frame_or_shape = 16;
        int steps = 0;
        for (int i = 0; i < 12; ++i) {
            int before = motor.frame_or_shape;
            animation_tick();
            steps += motor.frame_or_shape != before;
        }
        EXPECT_EQ(steps, steps_in_12_ticks) << "speed " << speed;
    }
}

TEST_F(AnimationTick, FlaskHeatsByJouleHeatAndCoolsAtOnceWithoutCurrent) {
    Component& flask = add("电热烧瓶");
    flask.resistance = 5;
    flask.current = 1;
    flask.flask_heating = 1;
    flask.power_temperature_or_angle = 20;
    for (int i = 0; i < 10; ++i) animation_tick();
    // 10 ticks × I²R × 0.1 s × time scale / (m c)
    double expected = 20 + 10 * 1.0 * 5 * 0.1 * kFlaskTimeScale / (kFlaskKeroseneMass * kKeroseneSpecificHeat);
    EXPECT_NEAR(flask.power_temperature_or_angle, expected, 1e-9);
    // A current of 100 would overshoot in one tick, so the tick clamps the temperature to
    // kFlaskMaxTemperature.
    flask.current = 100;  // far too much: the thermometer's top is the limit
    animation_tick();
    EXPECT_DOUBLE_EQ(flask.power_temperature_or_angle, kFlaskMaxTemperature);
    flask.current = 0;
    flask.flask_heating = 0;
    // With no current and heating off, one tick drops the temperature straight to room temperature
    // and reports the change with 1. The next tick finds nothing to change and returns 0, so no
    // redraw is asked for.
    EXPECT_EQ(animation_tick(), 1);
    EXPECT_DOUBLE_EQ(flask.power_temperature_or_angle, kFlaskRoomTemperature);
    EXPECT_EQ(animation_tick(), 0);  // nothing changed: no redraw
}

TEST_F(AnimationTick, BellSoundLoopsWhileABellRings) {
    Component& bell = add("电铃");
    bell.bell_ringing = 1;
    animation_tick();
    EXPECT_TRUE(sound::is_playing());
    // Once no part rings, the next tick stops the looping sound.
    model().components.front().bell_ringing = 0;
    animation_tick();
    EXPECT_FALSE(sound::is_playing());
}

TEST_F(AnimationTick, IdleWhileTheSolverRuns) {
    Component& motor = add("电动机");
    motor.motor_speed = 3;
    motor.frame_or_shape = 16;
    // While solver_busy is set, a tick does nothing: it returns 0 and the motor keeps frame 16.
    model().solver_busy = 1;
    EXPECT_EQ(animation_tick(), 0);
    EXPECT_EQ(model().components.front().frame_or_shape, 16);
}

}  // namespace

// Calling start_animation_timer twice for one window still leaves one QTimer child. After
// set_main_window(nullptr), a new window gets its own timer.
TEST(AnimationTimer, EachMainWindowGetsOneTimer) {
    ensure_app();
    for (int round = 0; round < 2; ++round) {
        auto window = std::make_unique<QWidget>();
        set_main_window(window.get());
        start_animation_timer();
        start_animation_timer();
        EXPECT_EQ(window->findChildren<QTimer*>().size(), 1) << "window " << round;
        set_main_window(nullptr);
    }
}
