#pragma once
// A message bubble that settles after a while: 6 s after set-up (on the real clock) its image fades to half
// and the text of its first child to full over 1 s.
#include "engine/core/Component.h"

namespace lw {

class MessageBox : public Component {
  public:
    static constexpr float kDelaySeconds = 6;
    static constexpr float kFadeSeconds = 1;
    void Start() override;
};

}  // namespace lw
