#pragma once
// Where the time goes from launch to the first interactive frame of the main menu: named steps stamped
// with the milliseconds since the process began. With the timeline switched on, the first call of
// Finish() writes one log line per step ("Start-up: 41.2 ms (+3.0) window opened") and a closing line.
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class StartupTimeline {
  public:
    struct Step {
        std::string name;
        double ms = 0;  // since Begin()
    };
    // Sets the zero of the clock (the start of main); later calls move it.
    static void Begin();
    static void SetEnabled(bool on);
    static bool enabled();
    // Stamps a step; steps after Finish() are not kept.
    static void Mark(std::string_view name);
    // Stamps the last step and, the first time and when enabled, logs the timeline. True the first time.
    static bool Finish(std::string_view name);
    static bool finished();
    static double MsSinceBegin();
    static const std::vector<Step>& Steps();
    // Back to a fresh start (tests, a relaunch in the same process).
    static void Reset();
};

}  // namespace lw
