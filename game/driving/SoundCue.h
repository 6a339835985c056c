#pragma once
// One sound the game plays on an event (a crash, a parking, a countdown tick, a coin): the audio source on
// the same object, switched off between plays so that the scene-wide audio switches (which start every
// enabled source at a level's start and resume) never set it off by themselves. It stays silent while the
// "Sound" setting is 0.
#include "engine/core/Component.h"

namespace lw {

class AudioSource;

class SoundCue : public Component {
  public:
    // Plays closer together than this (real seconds) are dropped.
    float minInterval = 0;

    // Whether the player's sound setting lets event sounds play ("Sound" absent or not 0).
    static bool SoundOn();

    // Starts the clip from its beginning; false when the sound is off, too soon after the last play, or
    // there is no source.
    bool Play();
    void Stop();
    bool playing() const;
    int plays() const { return plays_; }

    void Awake() override;
    void Update() override;

  private:
    AudioSource* Source() const;
    float lastPlay_ = -1e9f;
    int plays_ = 0;
};

}  // namespace lw
