#pragma once
// The one clock every time of day in the engine and the game comes from.
// Windowed: real time. Headless: simulated time that only moves when the frame loop advances it
// by fixed steps, starting from a fixed epoch, so a headless run is exactly repeatable.
#include <cstdint>

namespace engine {

class Clock {
public:
    enum class Mode { Real, Simulated };

    // The process-wide clock (real time until setMode says otherwise).
    static Clock& instance();

    void setMode(Mode mode);
    Mode mode() const { return mode_; }

    // Time of day: whole seconds and microseconds (like gettimeofday).
    void timeOfDay(int64_t* seconds, int64_t* microseconds) const;
    // Time of day in seconds, as a double.
    double now() const;

    // Simulated mode only: moves the clock on by `seconds` (the frame loop calls it once a frame).
    void advance(double seconds);
    // Simulated mode only: sets the time of day, in microseconds since the epoch (tests; default start below).
    void setSimulatedMicros(int64_t micros);
    int64_t simulatedMicros() const { return simulatedMicros_; }

    // Where simulated time starts: 2026-01-01 00:00:00 UTC.
    static constexpr int64_t kSimulatedEpochMicros = 1767225600LL * 1000000LL;

private:
    Mode mode_ = Mode::Real;
    int64_t simulatedMicros_ = kSimulatedEpochMicros;
    double fractionalMicros_ = 0;  // keeps 1/60 s steps exact over long runs
};

}  // namespace engine
