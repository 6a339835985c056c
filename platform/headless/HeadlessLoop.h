#pragma once
// The headless frame loop: no window, a fixed frame step, driven by the automation console.
#include <csignal>
#include <functional>

namespace lw {

class Console;
class Engine;

struct HeadlessSettings {
    // Real seconds per frame.
    float dt = 1.0f / 60.0f;
    // Stop after this many frames (negative: no limit).
    long maxFrames = -1;
    // True once a frame is one the player could use (past the splash): the first such frame closes the
    // start-up timeline.
    std::function<bool(const Engine&)> interactive;
};

// Runs frames until the console ends (script over, "quit", a failure), the game asks to quit, the frame limit
// is reached or SIGINT/SIGTERM arrives. With no console it runs until one of the others. Returns the exit
// code: the console's, 0 when the game quit or the frame limit ended the run, 128 + signal number after a
// signal. The engine is left running; the caller shuts it down (which commits the saved data).
int RunHeadless(Engine& engine, Console* console, const HeadlessSettings& settings);

// Signal that stopped the last RunHeadless, 0 if none.
int HeadlessStopSignal();

}  // namespace lw
