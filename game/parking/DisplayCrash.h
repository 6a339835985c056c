#pragma once
// The crash counter text ("1/3"), flashing red on each crash.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lw {

class CrashSystem;
class LevelController;
class Text;

class DisplayCrash : public Component {
  public:
    CrashSystem* crashSystem = nullptr;
    LevelController* levelController = nullptr;
    Color redColor{0.93f, 0.16f, 0.16f, 1};
    float redIndicatorTime = 1.4f;

    void Start() override;
    void Update() override;
    void UpdateText();

  private:
    Text* text_ = nullptr;
    int shownCrashes_ = 0;  // the count the text shows
    char buffer_[32] = {};
};

}  // namespace lw
