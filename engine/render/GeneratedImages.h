#pragma once
// The images the library makes by itself (names listed in TextureLibrary.h), and the pattern makers that
// content uses for images of its own.
#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/TextureLibrary.h"

namespace lw {

void RegisterGeneratedTextures(TextureLibrary& library);
void RegisterGeneratedSprites(TextureLibrary& library);

// A tiling 256 x 256 camouflage of four shades (base, dark, light, deep) laid out by noise from `seed`.
Bitmap CamouflagePattern(const std::array<Color, 4>& shades, uint32_t seed);

}  // namespace lw
