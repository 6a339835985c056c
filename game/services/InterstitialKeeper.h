#pragma once
// Keeps an interstitial loaded: loads one when set up and the next one each time an interstitial closes.
// It subscribes to the ad service once per run; later copies (the first scene loaded again) only load.
#include "engine/core/Component.h"

namespace lw {

class InterstitialKeeper : public Component {
  public:
    void Start() override;

    // Subscribes the closed handler once; returns false when already subscribed or no service exists.
    static bool Subscribe();
    static void ResetForTests();
};

}  // namespace lw
