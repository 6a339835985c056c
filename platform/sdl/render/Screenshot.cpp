/*
 * Copies the bound framebuffer out of GL as RGBA bytes, turns the rows over and hands them to
 * stb_image_write, whose implementation is compiled here because of the define below.
 */
#include "platform/sdl/render/Screenshot.h"

#include <vector>

#include "platform/sdl/render/GlHeaders.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace lw {

bool WriteFramebufferPng(const std::string& path, int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "nothing drawn yet";
        return false;
    }
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    // Packs rows without padding, so GL fills exactly the width * height * 4 bytes allocated
    // above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom; PNG rows at the top. Alpha is written opaque.
    std::vector<unsigned char> flipped(pixels.size());
    size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // For a height of 3, y = 0 reads GL row 2, y = 1 row 1 and y = 2 row 0.
        const unsigned char* src = &pixels[static_cast<size_t>(height - 1 - y) * row];
        unsigned char* dst = &flipped[static_cast<size_t>(y) * row];
        for (size_t i = 0; i < row; i += 4) {
            dst[i] = src[i];
            dst[i + 1] = src[i + 1];
            dst[i + 2] = src[i + 2];
            dst[i + 3] = 255;
        }
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(row))) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace lw
