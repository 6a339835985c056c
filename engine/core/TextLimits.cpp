/*
 * Reads text files up to a size limit and reports the first limit a text breaks.
 */
#include "engine/core/TextLimits.h"

#include <fstream>

namespace lw {

std::string CheckTextLimits(std::string_view text, std::string_view fileName, const TextLimits& limits) {
    if (text.size() > limits.maxBytes)
        return std::string(fileName) + ": larger than " + std::to_string(limits.maxBytes) + " bytes";
    std::size_t line = 1;
    std::size_t start = 0;
    // Includes start equal to the size, so the scan also ends properly on empty text and after a
    // final line end.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (end - start > limits.maxLineLength)
            return std::string(fileName) + ":" + std::to_string(line) + ": line longer than " +
                   std::to_string(limits.maxLineLength) + " characters";
        start = end + 1;
        ++line;
    }
    return "";
}

bool ReadLimitedFile(const std::string& path, const TextLimits& limits, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // The extra byte reveals an oversized file: with a limit of 100, 101 bytes arrive and the
    // check refuses them.
    out.assign(limits.maxBytes + 1, '\0');
    in.read(out.data(), static_cast<std::streamsize>(out.size()));
    out.resize(static_cast<std::size_t>(in.gcount()));
    return !in.bad();
}

}  // namespace lw
