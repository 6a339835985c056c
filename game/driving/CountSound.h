#pragma once
// The coin sound of a count: while the watched figure (a wallet's money text) counts up, its cue plays at
// every change, no closer than the cue's interval.
#include <string>

#include "engine/core/Component.h"

namespace lw {

class SoundCue;
class Text;

class CountSound : public Component {
  public:
    Text* figure = nullptr;
    SoundCue* cue = nullptr;

    void Start() override;
    void Update() override;

  private:
    std::string last_;
    bool started_ = false;
};

}  // namespace lw
