/*
 * Keeps one GL texture per image name and brings it up to date when it is asked for. Get compares
 * the stored version with the library's and calls Upload only on a difference, so an unchanged
 * image costs two lookups. Entries live in a std::map, whose nodes do not move, so a returned
 * pointer survives later insertions. Uploading and destroying the cache need a current GL context.
 */
#include "platform/sdl/render/TextureCache.h"

#include "engine/core/Log.h"
#include "platform/sdl/render/MipLevels.h"

namespace lw {

TextureCache::~TextureCache() {
    for (auto& [name, tex] : textures_) glDeleteTextures(1, &tex.id);
    if (white_) glDeleteTextures(1, &white_);
}

GLuint TextureCache::White() {
    // Only the call that creates the texture counts as an upload and changes the binding.
    if (!white_) {
        const unsigned char px[4] = {255, 255, 255, 255};
        glGenTextures(1, &white_);
        ++uploads_;
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white_;
}

void TextureCache::Upload(GpuTexture& tex, const Bitmap& image) {
    // An entry that has an id keeps it, so a new version of an image replaces the pixels under the
    // same GL name.
    if (!tex.id) glGenTextures(1, &tex.id);
    ++uploads_;
    glBindTexture(GL_TEXTURE_2D, tex.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    GLint wrap = image.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (image.mipmaps) {
        // The levels are made here, not by glGenerateMipmap: see MipLevels.h.
        MipLevel level{image.width, image.height, {}};
        const uint8_t* above = image.rgba.data();
        // Goes on until both sides are 1, because GL treats a texture with missing levels as
        // incomplete under a mipmap filter.
        for (int i = 1; level.width > 1 || level.height > 1; ++i) {
            // `above` points into the old level's pixels, which stay alive until the call has
            // returned and the assignment replaces them; it must be set again afterwards.
            level = HalveRgba(above, level.width, level.height);
            glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         level.rgba.data());
            above = level.rgba.data();
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    tex.width = image.width;
    tex.height = image.height;
    tex.translucent = false;
    // Alpha is every fourth byte, starting at index 3; the first low one settles the answer.
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] < 250) {
            tex.translucent = true;
            break;
        }
    for (int k = 0; k < 4; ++k) tex.border[k] = image.border[k];
}

const GpuTexture* TextureCache::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    TextureLibrary& lib = TextureLibrary::Shared();
    unsigned version = lib.Version(name);
    auto it = textures_.find(name);
    if (it != textures_.end() && it->second.version == version) return &it->second;
    const Bitmap* image = lib.Find(name);
    if (!image || image->width <= 0 || image->height <= 0) {
        // operator[] adds a false entry for a new name, so each name is warned about once although
        // Get may run every frame.
        if (!missingLogged_[std::string(name)]) {
            missingLogged_[std::string(name)] = true;
            Log::Warning("Renderer: no image named " + std::string(name));
        }
        return nullptr;
    }
    // A new entry starts with id 0, which makes Upload generate the texture.
    GpuTexture& tex = textures_[std::string(name)];
    Upload(tex, *image);
    tex.version = version;
    return &tex;
}

}  // namespace lw
