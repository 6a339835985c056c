#pragma once
// The game in a desktop window: SDL2 + OpenGL 3.3 core, the real-time frame loop, input, audio, haptics,
// text, the console on a key (backquote) and screenshots.
#include <functional>
#include <string>

namespace lw {

class Engine;

struct WindowOptions {
    int width = 1280, height = 720;
    bool fullscreen = false;
    // Frames to run before the window closes by itself; 0 runs until the player quits.
    long frames = 0;
    // Written as PNG after `frames` frames (or at the first frame when frames is 0).
    std::string screenshot;
    // A console script to run inside the window (its waits count real frames of the window).
    std::string script;
    // Runs one console line typed into the window's console; returns the text to show (empty: "ok").
    // Unset: only the window's own commands work (screenshot FILE, quality N, fps, quit).
    std::function<std::string(Engine&, const std::string& line)> runLine;
    // Called at the start of every frame, before Engine::Tick: a script runner steps here. Returning false
    // ends the loop; `exitCode` then is what RunWindowed returns.
    std::function<bool(Engine&, int& exitCode)> beforeFrame;
    // Called after each Engine::Tick (the app polls its web client here, for example).
    std::function<void(Engine&)> afterTick;
    // Prints frame-time figures to the log every few seconds.
    bool showStats = false;
};

// Opens the window and runs the game until it quits. Returns the process exit code (0 = normal quit,
// non-zero when the window or GL context cannot be made, or a script ended with a failure).
int RunWindowed(Engine& engine, const WindowOptions& options);

// True when a display is there to open a window on (SDL's video subsystem starts).
bool DisplayAvailable();

}  // namespace lw
