#pragma once
// The audio-source model: which clip, how loud, and whether it is playing. The platform's mixer plays the
// sources that are playing; playCount tells it (and tests) that a Play() restarted the clip.
// As in the host engines, a source that is disabled or on a hidden object does not play: Play() does
// nothing there, and disabling or hiding a playing source stops it. A source with playOnAwake starts
// when it is enabled on an active object.
#include <string>

#include "engine/core/Component.h"

namespace lw {

class AudioSource : public Component {
  public:
    AudioSource() = default;
    explicit AudioSource(std::string clipName) : clip(std::move(clipName)) {}

    std::string clip;
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool mute = false;
    bool playOnAwake = true;
    // Seconds of the clip, when known; a source that does not loop stops by itself after that long
    // (real time, scaled by pitch). 0: unknown, plays until stopped.
    float clipLength = 0;

    // Starts the clip from the beginning (also when already playing).
    void Play();
    void Stop();
    void Pause();
    // Resumes a paused clip where it was.
    void UnPause();

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    // How many times Play() started the clip.
    int playCount() const { return playCount_; }
    // Seconds played of the current clip.
    float time() const { return time_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    bool playing_ = false;
    bool paused_ = false;
    int playCount_ = 0;
    float time_ = 0;
};

}  // namespace lw
