#pragma once
// Limits on the designer files the game reads (levels, the car catalogue, language tables), so a file
// that is far too big cannot stall the start or exhaust memory. The file is refused as a whole, with a
// message naming it and, for a line too long, the line.
#include <cstddef>
#include <string>
#include <string_view>

namespace lw {

struct TextLimits {
    std::size_t maxBytes = 0;
    std::size_t maxLineLength = 0;  // characters between line ends (bytes)
};

// "" when the text is within the limits; else "file: larger than N bytes" or "file:LINE: line longer than
// N characters".
std::string CheckTextLimits(std::string_view text, std::string_view fileName, const TextLimits& limits);

// Reads at most limits.maxBytes + 1 bytes of a file into `out`, so a huge file is never read whole (the
// check above then refuses it). False when the file cannot be read.
bool ReadLimitedFile(const std::string& path, const TextLimits& limits, std::string& out);

}  // namespace lw
