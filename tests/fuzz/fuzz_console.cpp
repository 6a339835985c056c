// Console lines: any line splits into arguments or is refused with a message, never a crash; the
// arguments written back with the console's own quoting split into the same arguments again.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/console/ConsoleTokenizer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view line(reinterpret_cast<const char*>(data), size);
    if (line.find('\n') != std::string_view::npos) return 0;  // one line at a time, as scripts are read
    std::vector<std::string> args;
    std::string error;
    if (!lw::TokenizeConsoleLine(line, args, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    std::string again;
    for (const std::string& a : args) again += (again.empty() ? "" : " ") + lw::QuoteConsoleArgument(a);
    std::vector<std::string> back;
    if (!lw::TokenizeConsoleLine(again, back, error) || back != args) std::abort();
    return 0;
}
