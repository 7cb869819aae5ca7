/*
 * Gives the time of day from the system or from a microsecond counter that moves only through
 * advance and setSimulatedMicros. now goes through timeOfDay, so both follow the same mode.
 */
#include "engine/platform/Clock.h"

#include <cmath>
#include <sys/time.h>

namespace engine {

Clock& Clock::instance() {
    static Clock clock;
    return clock;
}

void Clock::setMode(Mode mode) { mode_ = mode; }

void Clock::timeOfDay(int64_t* seconds, int64_t* microseconds) const {
    int64_t micros;
    if (mode_ == Mode::Simulated) {
        micros = simulatedMicros_;
    } else {
        timeval tv{};
        gettimeofday(&tv, nullptr);
        micros = static_cast<int64_t>(tv.tv_sec) * 1000000 + tv.tv_usec;
    }
    if (seconds) *seconds = micros / 1000000;
    if (microseconds) *microseconds = micros % 1000000;
}

double Clock::now() const {
    int64_t s = 0, us = 0;
    timeOfDay(&s, &us);
    return static_cast<double>(s) + static_cast<double>(us) * 1e-6;
}

void Clock::advance(double seconds) {
    if (mode_ != Mode::Simulated || seconds <= 0) return;
    // Carry the sub-microsecond remainder so that 60 steps of 1/60 s are exactly one second.
    double micros = seconds * 1e6 + fractionalMicros_;
    // Steps of 1/60 s are 16666.67 microseconds and add 16666, 16667, 16667, together 50000. The
    // nudge keeps a sum rounded just under a whole number from coming out one short.
    double whole = std::floor(micros + 1e-6);
    fractionalMicros_ = micros - whole;
    // The nudge can leave a tiny negative remainder, which is dropped.
    if (std::fabs(fractionalMicros_) < 1e-6) fractionalMicros_ = 0;
    simulatedMicros_ += static_cast<int64_t>(whole);
}

void Clock::setSimulatedMicros(int64_t micros) {
    simulatedMicros_ = micros;
    fractionalMicros_ = 0;
}

}  // namespace engine
