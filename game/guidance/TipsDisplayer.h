#pragma once
// Shows one random numbered tip from the active language table ("TIPS #3").
#include "engine/core/Component.h"

namespace lw {

class Text;

class TipsDisplayer : public Component {
  public:
    Text* headerText = nullptr;
    Text* tipsText = nullptr;

    void Start() override;
    void ShowRandomTip();
    // Shows tip `index` (0-based) of the active table; an index outside the table shows nothing.
    void ShowTip(int index);
};

}  // namespace lw
