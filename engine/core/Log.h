#pragma once
// The engine log: plain text lines, echoed to stderr (or a file) and kept for capture.
// Console scripts and tests look lines up exactly as written.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    static void Write(LogLevel level, std::string_view line);
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

    // Every line written since the last ClearCaptured(), in order.
    static const std::vector<std::string>& Captured();
    static void ClearCaptured();
    static bool Contains(std::string_view line);

    // Echo: where lines go besides the capture. Default: stderr. Empty path: stderr. A line that repeats
    // the one before it (same level and text) is not echoed again; when a different line comes, or at
    // Flush(), "… ×N" says how many times in all it came. The capture and the listener get every line.
    static void SetEcho(bool on);
    static bool SetFile(const std::string& path);
    // Writes the repeat count still pending (before other output, and at the end of a run).
    static void Flush();
    // Extra listener (the window console shows the log); replaces any previous one.
    static void SetListener(std::function<void(LogLevel, std::string_view)> listener);
};

}  // namespace lw
