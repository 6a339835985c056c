#pragma once
// Reads the window's back buffer and writes it as a PNG file.
#include <string>

namespace lw {

// Writes the currently bound framebuffer (width x height) to `path`; false with `error` set on failure.
bool WriteFramebufferPng(const std::string& path, int width, int height, std::string& error);

}  // namespace lw
