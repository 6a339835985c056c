#pragma once
// The automation console: runs a script of console commands against a running engine.
//
// The console does not own the frame loop. The loop asks Advance() before each frame: it runs commands
// until one of them needs frames to pass ("frames", "seconds", "until", "key", "load", "drag"), the script
// ends or a command fails. After each Engine::Tick the loop calls FrameDone(). So the headless loop and the
// window share the console:
//
//   while (console.Advance() && !engine.app.quitRequested()) { engine.Tick(dt); console.FrameDone(); }
//
// Exit codes: 0 the script ended or said "quit"; 1 an "expect" failed (or an "until" timed out, or a
// "tap" hit a button the player could not tap); 2 a bad line, an unknown command, a path that names no
// object, or a command this build cannot do. Each failure message names the script and line:
// `script:12: expected text "78,200", found "00"`.
//
// The commands themselves live in the registry (ConsoleRegistry.h); what they do runs against the
// console's public side below (the engine, waits, failures, the output).
#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/console/ConsoleRegistry.h"
#include "engine/core/Handle.h"

namespace lw {

class Engine;
class GameObject;
class HttpClient;

class Console {
  public:
    // `scriptName` names the script in messages ("script" for the file as given on the command line,
    // "stdin").
    Console(Engine& engine, std::string scriptName);

    // Checks every line of a whole script and queues its commands. A bad line ends the console at once with
    // exit code 2 (nothing of the script runs); returns false then.
    bool LoadScript(std::string_view text);
    // Checks and queues one line (`number` is its line number); false, with exit code 2, if it is bad.
    bool AddLine(std::string_view line, int number);
    // Where lines come from once the queued ones are used up (standard input). Returns false at its end.
    void SetLineSource(std::function<bool(std::string& line)> source) { source_ = std::move(source); }
    // With no lines left and no source, the console has ended (true, the default) or waits for more
    // (false: the window's console, fed by the player).
    void SetEndAtLastLine(bool end) { endAtLastLine_ = end; }

    // Where "print", "tree", "say" and "help" write (default std::cout). It is flushed after every command,
    // so what a script prints keeps its place among the log lines on standard error, also when piped.
    void SetOutput(std::ostream* out) { out_ = out; }
    // Verbose: "say" also prints the full state of every object its line names.
    void SetVerbose(bool verbose) { verbose_ = verbose; }
    bool verbose() const { return verbose_; }
    // The app's web client, switched by "net online|offline".
    void SetHttpClient(HttpClient* http) { http_ = http; }

    // Runs commands until one needs frames; true while it needs frames (tick the engine, then FrameDone()).
    bool Advance();
    void FrameDone();

    bool finished() const { return finished_; }
    int exitCode() const { return exitCode_; }
    // The failure message ("script:12: ..."), empty when the console ended with exit code 0.
    const std::string& message() const { return message_; }
    // Line number of the command running or last run.
    int currentLine() const { return line_; }

    // Ends the console (the game quit, the window closed).
    void Stop(int exitCode, std::string message = {});

    // "restart" and "kill": the script asks for the game to end and start again on the same save. The run
    // loop sees relaunch() after Advance() answered false (the console has not finished), ends the game
    // (committing the saved data for Restart, not for Kill), builds it anew, calls Rebind() with the new
    // engine and goes on with the same console. Only a run that can do that allows it.
    enum class Relaunch { None, Restart, Kill };
    void AllowRelaunch(bool allow) { relaunchAllowed_ = allow; }
    bool relaunchAllowed() const { return relaunchAllowed_; }
    void RequestRelaunch(Relaunch kind);
    Relaunch relaunch() const { return relaunch_; }
    // The game has started again: commands from here on run against `engine`.
    void Rebind(Engine& engine);

    // --- For the commands ---------------------------------------------------------------------------
    Engine& engine() { return *engine_; }
    // The output; a log line still waiting for its repeat count is written first.
    std::ostream& out();
    HttpClient* http() { return http_; }
    const std::string& scriptName() const { return scriptName_; }
    // Ends the script with `exitCode` and "script:LINE: what".
    void Fail(int exitCode, const std::string& what);
    // The object at `path`, or nullptr after failing with exit 2 ("no object at PATH").
    GameObject* Require(const std::string& path);
    // Frames must pass: `afterFrame` is called after each frame until it answers true (or the console
    // ends). The command that set it is over then and the next one runs.
    void Wait(std::function<bool(Console&)> afterFrame);
    // Exactly `frames` frames must pass (none for 0).
    void WaitFrames(long frames);
    bool waiting() const { return static_cast<bool>(wait_); }
    // Ends the script here with exit 0 ("quit"): the rest of the queue and the line source are dropped.
    void EndScript();
    // The object of the last "pointer PATH enter" (a drag starts on it).
    Handle<GameObject>& pointerTarget() { return pointerTarget_; }

  private:
    struct Line {
        int number = 0;
        ConsoleAction run;
    };
    bool NextLine(Line& out);

    Engine* engine_;
    std::string scriptName_;
    std::deque<Line> queue_;
    std::function<bool(std::string&)> source_;
    int sourceLine_ = 0;
    bool endAtLastLine_ = true;
    std::ostream* out_;
    bool verbose_ = false;
    HttpClient* http_ = nullptr;
    std::function<bool(Console&)> wait_;
    Handle<GameObject> pointerTarget_;
    bool relaunchAllowed_ = false;
    Relaunch relaunch_ = Relaunch::None;
    bool finished_ = false;
    int exitCode_ = 0;
    std::string message_;
    int line_ = 0;
};

}  // namespace lw
