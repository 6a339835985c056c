#pragma once
// The game in a desktop window: SDL2 + OpenGL 3.3 core, the real-time frame loop, input, audio, haptics,
// text, the console on a key (backquote) and screenshots.
#include <functional>
#include <string>

namespace lw {

class Engine;
class HttpClient;

struct WindowOptions {
    int width = 1280, height = 720;
    bool fullscreen = false;
    // Frames to run before the window closes by itself; 0 runs until the player quits.
    long frames = 0;
    // Written as PNG after `frames` frames (or at the first frame when frames is 0).
    std::string screenshot;
    // A console script file to run inside the window with the engine's console (its waits count real
    // frames of the window). When it ends the window closes with the script's exit code.
    std::string script;
    // The app's web client, switched by the console's "net online|offline".
    HttpClient* http = nullptr;
    // Lines typed into the window's console (backquote) run in the engine's console too. This replaces
    // that: it runs one typed line and returns the text to show. The window's own "fps" and "quality N"
    // work either way.
    std::function<std::string(Engine&, const std::string& line)> runLine;
    // Called at the start of every frame, before Engine::Tick: a script runner steps here. Returning false
    // ends the loop; `exitCode` then is what RunWindowed returns.
    std::function<bool(Engine&, int& exitCode)> beforeFrame;
    // Called after each Engine::Tick (the app polls its web client here, for example).
    std::function<void(Engine&)> afterTick;
    // Folder for the linked GL programs kept between starts ("" keeps none).
    std::string programCacheDir;
    // Prints frame-time figures to the log every few seconds.
    bool showStats = false;
    // True once a frame is one the player can use (past the splash): the first such frame shown closes the
    // start-up timeline.
    std::function<bool(const Engine&)> interactive;
    // True while the player drives. Other screens (menus) wait for a tap and are held to 30 frames a second
    // in a player's run; driving always runs at the display's pace.
    std::function<bool(const Engine&)> driving;
};

// Opens the window and runs the game until it quits. Returns the process exit code (0 = normal quit,
// non-zero when the window or GL context cannot be made, or a script ended with a failure).
int RunWindowed(Engine& engine, const WindowOptions& options);

// True when a display is there to open a window on. This starts SDL's video (once; it stays up for the
// window that follows) and refuses a driver that would show nothing unless SDL_VIDEODRIVER asked for it.
bool DisplayAvailable();

// Starts SDL's video, events and timer once. On failure `error` says why and SDL is stopped again.
bool StartVideo(std::string& error);

// Rumbles the connected game controllers of the running window (strength 0..1). Returns false, with a
// log line, when no window runs or no controller can rumble (the haptics pulse then is a logged no-op).
bool RumbleGameControllers(float strength, int milliseconds);

}  // namespace lw
