/*
 * Drives a script by moving parsed commands from a queue into Advance, which runs them until one
 * sets a wait, asks for a relaunch or ends the console. FrameDone then calls the wait's step once
 * per frame, and Advance goes on only when that wait is cleared. Failures pass through Fail to
 * Stop, which sets the finished state that the other steps check.
 */
#include "engine/console/Console.h"

#include <iostream>
#include <ostream>

#include "engine/console/ConsoleTokenizer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace lw {

Console::Console(Engine& engine, std::string scriptName)
    : engine_(&engine), scriptName_(std::move(scriptName)), out_(&std::cout) {}

bool Console::AddLine(std::string_view text, int number) {
    if (finished_) return false;
    std::vector<std::string> args;
    std::string error;
    Line line;
    if (!TokenizeConsoleLine(text, args, error) ||
        (!args.empty() && !ParseConsoleCommand(args, line.run, error))) {
        // Fail builds its message from line_, which otherwise still holds the number of the last
        // command run.
        line_ = number;
        Fail(2, error);
        return false;
    }
    if (args.empty()) return true;
    line.number = number;
    queue_.push_back(std::move(line));
    return true;
}

bool Console::LoadScript(std::string_view text) {
    int number = 0;
    while (!text.empty() || number == 0) {
        size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        if (!AddLine(line, ++number)) return false;
        if (eol == std::string_view::npos) break;
    }
    return true;
}

void Console::Stop(int exitCode, std::string message) {
    // The first stop wins, so a later one cannot replace its exit code or message.
    if (finished_) return;
    finished_ = true;
    exitCode_ = exitCode;
    message_ = std::move(message);
    wait_ = nullptr;
}

std::ostream& Console::out() {
    Log::Flush();
    return *out_;
}

void Console::Fail(int exitCode, const std::string& what) {
    Stop(exitCode, scriptName_ + ":" + std::to_string(line_) + ": " + what);
}

GameObject* Console::Require(const std::string& path) {
    GameObject* o = engine_->Find(path);
    if (!o) Fail(2, "no object at " + QuoteConsoleArgument(path));
    return o;
}

void Console::Wait(std::function<bool(Console&)> afterFrame) {
    if (!finished_) wait_ = std::move(afterFrame);
}

void Console::WaitFrames(long frames) {
    if (frames <= 0) return;
    // For 2 frames, the first call leaves 1 and answers false, the second reaches 0 and ends the
    // wait.
    Wait([left = frames](Console&) mutable { return --left <= 0; });
}

void Console::EndScript() {
    queue_.clear();
    source_ = nullptr;
    Stop(0);
}

bool Console::NextLine(Line& out) {
    // Blank and comment-only lines queue nothing, so reading goes on until a command arrives or
    // the source ends.
    while (queue_.empty() && source_) {
        std::string text;
        if (!source_(text)) {
            source_ = nullptr;
            break;
        }
        if (!AddLine(text, ++sourceLine_)) return false;
    }
    if (queue_.empty()) return false;
    out = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

void Console::RequestRelaunch(Relaunch kind) {
    relaunch_ = kind;
    wait_ = nullptr;
}

void Console::Rebind(Engine& engine) {
    engine_ = &engine;
    relaunch_ = Relaunch::None;
    pointerTarget_.Reset();
}

bool Console::Advance() {
    while (!finished_) {
        if (relaunch_ != Relaunch::None) return false;
        if (wait_) return true;
        Line line;
        if (!NextLine(line)) {
            // NextLine also answers false after a bad line, which has already set its own exit
            // code.
            if (!finished_ && endAtLastLine_) Stop(0);
            return false;
        }
        line_ = line.number;
        line.run(*this);
        out_->flush();
    }
    return false;
}

void Console::FrameDone() {
    if (finished_ || !wait_) return;
    // The step may set the next wait itself (or end the console), so it runs from a moved-out copy.
    std::function<bool(Console&)> step = std::move(wait_);
    wait_ = nullptr;
    bool done = step(*this);
    if (!done && !finished_ && !wait_) wait_ = std::move(step);
}

}  // namespace lw
