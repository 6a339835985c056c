#pragma once
// Images by name: textures for materials ("_MainTex") and sprites for UI images.
// Images are made in code: the library knows a set of generated ones by name (below) and takes more
// from content (Register). The renderer uploads an image the first time a name is drawn and again
// when its version changes.
//
// Generated names:
//   "parking_normal", "parking_inprogress", "parking_completed"  parking-area markings (white, amber, green)
//   "parking_completed_palette"  the colour-blind palette's completed marking (white, dark tick)
//   "camo_green", "camo_desert", "camo_urban", "camo_blue", "camo_pink"  camouflage patterns
//   "asphalt", "grass", "concrete", "water", "checker", "white"
//   sprites: "ui_round" (rounded panel), "ui_circle", "ui_ring", "ui_arrow", "ui_star", "ui_coin", "ui_gem",
//            "ui_pause"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4, first row at the top
    // Sprites: border widths (left, bottom, right, top) in pixels kept unscaled when drawn sliced.
    int border[4] = {0, 0, 0, 0};
    bool repeat = true;  // textures tile; sprites clamp
    bool mipmaps = true;
    uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

class TextureLibrary {
  public:
    // The library of this process.
    static TextureLibrary& Shared();

    // Adds or replaces an image; its version rises.
    void Register(const std::string& name, Bitmap image);
    // Adds a generator that makes the image on first use.
    void RegisterGenerator(const std::string& name, std::function<Bitmap()> make);
    // The image by name (made on first use), or null for an unknown name.
    const Bitmap* Find(std::string_view name);
    bool Has(std::string_view name);
    unsigned Version(std::string_view name) const;

  private:
    TextureLibrary();
    struct Entry {
        std::unique_ptr<Bitmap> image;
        std::function<Bitmap()> make;
        unsigned version = 1;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace lw
