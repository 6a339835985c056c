#pragma once
// A settings panel switch for one driving guidance (guide lines, parking sensors): a tap flips its saved
// key at once; the label says on or off in the current language, so the state never rests on colour.
#include <string>

#include "engine/core/Component.h"
#include "game/localisation/Language.h"
#include "game/shell/SavedKeys.h"

namespace lw {

class Text;

class GuidanceToggle : public Component {
  public:
    const IntKey* key = nullptr;
    Text* label = nullptr;
    std::string Language::*onText = nullptr;
    std::string Language::*offText = nullptr;

    void Toggle();
    bool On() const;

    void Update() override;
};

}  // namespace lw
