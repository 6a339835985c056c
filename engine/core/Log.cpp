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
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    std::function<void(LogLevel, std::string_view)> listener;
    {
        std::lock_guard lock(s.mutex);
        s.captured.emplace_back(line);
        if (s.echo) {
            std::FILE* out = s.file ? s.file : stderr;
            std::fprintf(out, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
            std::fflush(out);
        }
        listener = s.listener;
    }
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
    State().echo = on;
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::SetListener(std::function<void(LogLevel, std::string_view)> listener) {
    std::lock_guard lock(State().mutex);
    State().listener = std::move(listener);
}

}  // namespace lw
