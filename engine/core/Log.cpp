/*
 * Sends each log line three ways: into an in-memory capture, to stderr or a chosen file, and to an
 * optional listener. All of this hangs on one shared state guarded by a mutex. A line equal to the
 * one echoed just before it is only counted, and SetEcho and SetFile write out that count before
 * they change anything, so it lands in the same stream as its line.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace lw {
namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::string> captured;
    bool echo = true;
    std::FILE* file = nullptr;
    std::function<void(LogLevel, std::string_view)> listener;
    // The last line echoed and how many times in a row it came.
    LogLevel lastLevel = LogLevel::Info;
    std::string lastLine;
    // 0 means there is no earlier line to compare with, 1 a line echoed once, and more a run whose
    // count is still to be written.
    long repeats = 0;
};
LogState& State() {
    static LogState s;
    return s;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "[warn] ";
        case LogLevel::Error:
            return "[error] ";
        default:
            return "";
    }
}
std::FILE* EchoTarget(const LogState& s) {
    return s.file ? s.file : stderr;
}

// With the mutex held.
void FlushRepeats(LogState& s) {
    // A run of one needs no count. After the same line three times, the count reads 3, with the
    // printed one included.
    if (s.repeats > 1) {
        std::FILE* out = EchoTarget(s);
        std::fprintf(out, "\xe2\x80\xa6 \xc3\x97%ld\n", s.repeats);  // "… ×N"
        std::fflush(out);
    }
    s.repeats = 0;
    s.lastLine.clear();
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    std::function<void(LogLevel, std::string_view)> listener;
    {
        std::lock_guard lock(s.mutex);
        s.captured.emplace_back(line);
        if (s.echo) {
            if (s.repeats > 0 && level == s.lastLevel && line == s.lastLine) {
                ++s.repeats;
            } else {
                FlushRepeats(s);
                std::FILE* out = EchoTarget(s);
                // A string_view need not end in NUL, so its length is passed as the precision.
                std::fprintf(out, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
                std::fflush(out);
                s.lastLevel = level;
                s.lastLine.assign(line);
                s.repeats = 1;
            }
        }
        listener = s.listener;
    }
    // Called on a copy after the lock is released, so a listener may call back into Log without
    // deadlocking on the non-recursive mutex.
    if (listener) listener(level, line);
}

const std::vector<std::string>& Log::Captured() {
    return State().captured;
}

void Log::ClearCaptured() {
    std::lock_guard lock(State().mutex);
    State().captured.clear();
}

bool Log::Contains(std::string_view line) {
    std::lock_guard lock(State().mutex);
    for (const auto& l : State().captured)
        if (l == line) return true;
    return false;
}

void Log::SetEcho(bool on) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    FlushRepeats(s);
    s.echo = on;
}

void Log::Flush() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    FlushRepeats(s);
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    FlushRepeats(s);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    // Append mode keeps what the file already holds. If opening fails, file stays null and the
    // echo falls back to stderr.
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::SetListener(std::function<void(LogLevel, std::string_view)> listener) {
    std::lock_guard lock(State().mutex);
    State().listener = std::move(listener);
}

}  // namespace lw
