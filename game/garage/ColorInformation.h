#pragma once
// Sits on each colour button of the paint menu. The button's object name is the colour's identity: its
// ownership key (1 = owned, shared by every car) and the value saved as a car's chosen colour.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class ColorInformation : public Component {
  public:
    enum class ColorType { color = 0, camouflage = 1 };

    Color color{0, 0, 0, 1};
    Color specularColor{0.5f, 0.5f, 0.5f, 1};
    float Smoothness = 0;
    ColorType colorType = ColorType::color;
    std::string camouflageTexture;  // texture name; empty for plain colours
    std::string camouflageSprite;   // picture of a camouflage's button
    int price = 0;                  // gold; 0 = free
    bool watchAD = false;           // unlocked by a rewarded video instead of gold
};

}  // namespace lw
