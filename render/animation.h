#pragma once
// The main window's animation timer (100 ms): turns motors, heats flasks, loops the bell
// sound while a bell rings, and redraws the experiment area only when something changed.
// It does nothing while the solver runs.

inline constexpr int kAnimationIntervalMs = 100;
// Heating flask: 50 g of kerosene, specific heat 2100 J/(kg·K); simulated time runs
// kFlaskTimeScale times faster than real time so that a pupil sees the rise in seconds.
inline constexpr double kFlaskKeroseneMass = 0.05;
inline constexpr double kKeroseneSpecificHeat = 2100;
inline constexpr double kFlaskTimeScale = 20;
inline constexpr double kFlaskRoomTemperature = 20;
// The thermometer reads up to 80 °C; the kerosene stops rising there.
inline constexpr double kFlaskMaxTemperature = 80;

// Starts the timer once (the frame calls it at start-up).
void start_animation_timer();
// One tick of the timer: advances motors and flasks, starts or stops the bell sound,
// redraws when something visible changed. Returns 1 when it redrew.
int animation_tick();
// Whether the bell sound is wanted now (some bell rings).
bool any_bell_ringing();
