#pragma once
// Sounds made in code: button clicks, a coin jingle, a crash thud, a soft blip, a music loop, the car park's
// ambience loop, the parking chime, the countdown tick and the reverse beeper, as mono float samples; and the
// engine voice, synthesised live from its revs.
#include <string_view>
#include <vector>

namespace lw {

constexpr int kAudioRate = 48000;

enum class ClipKind {
    Click,
    Click2,
    Coin,
    Crash,
    Blip,
    Music,
    Engine,
    Whoosh,
    Ambience,
    Chime,
    Tick,
    ReverseBeep
};
inline constexpr int kClipKindCount = 12;

// Which synthesised sound plays for a clip name ("click", "ButtonClick2", "music_loop", "engine", ...).
ClipKind ClipKindForName(std::string_view clipName);

// The samples of a made clip (empty for the live engine voice).
std::vector<float> MakeClip(ClipKind kind);

// The engine voice: a few detuned saw-like partials and rumble; `revs` 0.5 idle .. 3 redline.
class EngineVoice {
  public:
    float Next(float revs);

  private:
    double phase_[3] = {0, 0, 0};
    float lowpass_ = 0;
    unsigned noise_ = 22222;
};

}  // namespace lw
