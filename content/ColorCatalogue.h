#pragma once
// The paint menu's colours as plain data, read from content/data/colors.json, in the order the buttons
// stand. A colour's name is its ownership key and the value saved as a car's colour: plain colours have
// "Color" in their name, camouflage patterns "Camouflage". A camouflage gives the four shades and the seed
// of its generated pattern instead of a base colour.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace lw {

struct ColorSpec {
    std::string name;
    bool camouflage = false;
    Color color{0, 0, 0, 1};  // plain colours
    Color specularColor{0.5f, 0.5f, 0.5f, 1};
    float smoothness = 0;
    int price = 0;                   // gold; 0 = free
    bool watchAD = false;            // unlocked by a rewarded video instead of gold
    std::array<Color, 4> pattern{};  // camouflage: base, dark, light and deep shades
    uint32_t seed = 0;               // camouflage: the pattern's noise seed

    // The generated pattern's texture (and button picture) name; empty for plain colours.
    std::string PatternName() const { return camouflage ? "camo_" + name : std::string(); }
};

// Loads the colours. On any problem returns an empty list and, when `error` is given, a message naming the
// file, the entry and the field ("colors.json: colour 2 'BlueColor': 'price' must be a whole number").
std::vector<ColorSpec> LoadColorCatalogue(const std::string& path, std::string* error);
std::vector<ColorSpec> ParseColorCatalogue(std::string_view json, std::string_view fileName,
                                           std::string* error);
std::string ColorCataloguePath(const std::string& contentDir);

// Registers the generated pattern of every camouflage with the shared texture library (once per name).
void RegisterCamouflagePatterns(const std::vector<ColorSpec>& colours);

}  // namespace lw
