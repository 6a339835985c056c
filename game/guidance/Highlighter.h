#pragma once
// A glow that breathes: its canvas group fades out and back in over 1.5 s, 1000 times, on the real clock.
#include "engine/core/Component.h"

namespace lw {

class Highlighter : public Component {
  public:
    static constexpr float kSeconds = 1.5f;
    static constexpr int kLoops = 1000;
    void Start() override;
};

}  // namespace lw
