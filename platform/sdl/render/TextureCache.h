#pragma once
// GL textures for the images of the TextureLibrary, uploaded on first use and again when an image's
// version changes; render textures made by cameras are looked up under their own names.
#include <map>
#include <string>
#include <string_view>

#include "engine/render/TextureLibrary.h"
#include "platform/sdl/render/GlHeaders.h"

namespace lw {

struct GpuTexture {
    GLuint id = 0;
    int width = 0, height = 0;
    unsigned version = 0;
    bool translucent = false;  // some pixel has alpha below 250
    int border[4] = {0, 0, 0, 0};
};

class TextureCache {
  public:
    ~TextureCache();
    // The texture of a library image, or null for an unknown or empty name.
    const GpuTexture* Get(std::string_view name);
    // A 1x1 white texture (materials and images without a texture).
    GLuint White();
    // Counts the uploads so far; each one leaves its texture bound to the active unit.
    unsigned long uploads() const { return uploads_; }
    void Upload(GpuTexture& tex, const Bitmap& image);

  private:
    std::map<std::string, GpuTexture, std::less<>> textures_;
    std::map<std::string, bool, std::less<>> missingLogged_;
    unsigned long uploads_ = 0;
    GLuint white_ = 0;
};

}  // namespace lw
