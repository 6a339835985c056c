/*
 * Keeps its audio source disabled except while a clip plays: Awake switches it off, Play enables
 * and starts it, and Stop, or Update once the clip has run out, disables it again.
 */
#include "game/driving/SoundCue.h"

#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/shell/SavedKeys.h"

namespace lw {

bool SoundCue::SoundOn() {
    return !SavedKeys::Sound.Has() || SavedKeys::Sound.Get() != 0;
}

AudioSource* SoundCue::Source() const {
    return gameObject().GetComponent<AudioSource>();
}

void SoundCue::Awake() {
    if (AudioSource* source = Source()) {
        source->playOnAwake = false;
        source->Stop();
        source->SetEnabled(false);
    }
}

bool SoundCue::Play() {
    AudioSource* source = Source();
    if (!source || !isActiveAndEnabled() || !SoundOn()) return false;
    float now = static_cast<float>(engine().time.unscaledTime);
    if (now - lastPlay_ < minInterval) return false;
    // A dropped play does not reach this line, so the interval counts from the last accepted one:
    // with minInterval 0.5 and calls at 1.0, 1.3 and 1.6, the second is dropped and the third
    // plays.
    lastPlay_ = now;
    source->SetEnabled(true);
    source->Play();
    ++plays_;
    return true;
}

void SoundCue::Stop() {
    if (AudioSource* source = Source()) {
        source->Stop();
        source->SetEnabled(false);
    }
}

bool SoundCue::playing() const {
    AudioSource* source = Source();
    return source && source->enabled() && source->isPlaying();
}

void SoundCue::Update() {
    AudioSource* source = Source();
    // Played out (or stopped by a pause): off again until the next event.
    if (source && source->enabled() && !source->isPlaying()) source->SetEnabled(false);
    // Switched off in the settings while it plays.
    if (source && source->enabled() && !SoundOn()) Stop();
}

}  // namespace lw
