#pragma once
// The local ad network's full-screen overlay: shown while an interstitial or a rewarded video plays, with
// a countdown line and a close button (closing a rewarded video before its end pays nothing).
#include "engine/core/Component.h"

namespace lw {

class Button;
class GameObject;
class LocalAdNetwork;
class Text;

class LocalAdOverlay : public Component {
  public:
    LocalAdNetwork* network = nullptr;
    GameObject* panel = nullptr;
    Text* titleText = nullptr;
    Text* countdownText = nullptr;
    Button* closeButton = nullptr;

    void Update() override;
    // The close button's action.
    void Close();

  private:
    int shownSeconds_ = -1;
    int shownKind_ = -1;
    bool shownWatched_ = false;
    char buffer_[48] = {};
};

}  // namespace lw
