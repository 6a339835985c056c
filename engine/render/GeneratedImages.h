#pragma once
// The images the library makes by itself (names listed in TextureLibrary.h).
namespace lw {

class TextureLibrary;
void RegisterGeneratedTextures(TextureLibrary& library);
void RegisterGeneratedSprites(TextureLibrary& library);

}  // namespace lw
