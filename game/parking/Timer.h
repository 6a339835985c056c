#pragma once
// The countdown of a timed level: writes the time display and ends the level when the time is up.
#include <cstddef>

#include "engine/core/Component.h"

namespace lw {

class Text;

class Timer : public Component {
  public:
    Text* timerText = nullptr;
    float startTime = -1;
    float timeLeft = 0;
    float extraTime = 0;
    // The countdown ran out on its last running frame (tells a time-up from a crash on a timed level).
    bool timeUp = false;

    void Start() override;
    void Update() override;

    // "MM:SS" of the remaining seconds rounded to the nearest whole second (a half rounds up), so a level
    // starts on its full limit and 89.3 s left reads 01:29; minutes keep at least two digits. Returns the
    // length.
    static size_t FormatRemaining(float seconds, char* out, size_t cap);

  private:
    void ReadStartTime();
    char buffer_[24] = {};
};

}  // namespace lw
