/*
 * Records named steps with their time since a movable zero in one process-wide state, and logs
 * them once, on the first finish. Steps are kept even while logging is off, so they can still be
 * read back.
 */
#include "engine/core/StartupTimeline.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"

namespace lw {

namespace {

using Clock = std::chrono::steady_clock;

struct State {
    Clock::time_point zero = Clock::now();
    bool enabled = false;
    bool finished = false;
    std::vector<StartupTimeline::Step> steps;
};

// Built on first use, which also sets the zero if Begin has not run yet.
State& S() {
    static State state;
    return state;
}

std::string Fixed(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

}  // namespace

void StartupTimeline::Begin() {
    S().zero = Clock::now();
}

void StartupTimeline::SetEnabled(bool on) {
    S().enabled = on;
}

bool StartupTimeline::enabled() {
    return S().enabled;
}

double StartupTimeline::MsSinceBegin() {
    return std::chrono::duration<double, std::milli>(Clock::now() - S().zero).count();
}

void StartupTimeline::Mark(std::string_view name) {
    if (S().finished) return;
    S().steps.push_back({std::string(name), MsSinceBegin()});
}

bool StartupTimeline::Finish(std::string_view name) {
    State& s = S();
    if (s.finished) return false;
    // Must come before the finished flag is set, or Mark would drop this last step.
    Mark(name);
    s.finished = true;
    if (!s.enabled) return true;
    double before = 0;
    for (const Step& step : s.steps) {
        // Steps at 38.2 and 41.2 ms print the second as 41.2 ms (+3.0).
        Log::Info("Start-up: " + Fixed(step.ms) + " ms (+" + Fixed(step.ms - before) + ") " + step.name);
        before = step.ms;
    }
    Log::Info("Start-up: interactive after " + Fixed(before) + " ms");
    return true;
}

bool StartupTimeline::finished() {
    return S().finished;
}

const std::vector<StartupTimeline::Step>& StartupTimeline::Steps() {
    return S().steps;
}

// The enabled switch keeps its value.
void StartupTimeline::Reset() {
    State& s = S();
    s.steps.clear();
    s.finished = false;
    s.zero = Clock::now();
}

}  // namespace lw
