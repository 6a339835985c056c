/*
 * Moves a source between stopped, playing and paused, and advances its position in Update; the two
 * flags are never both true.
 */
#include "engine/core/AudioSource.h"

#include "engine/core/Time.h"

namespace lw {

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    playing_ = true;
    paused_ = false;
    time_ = 0;
    ++playCount_;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    // Only a playing source can become paused, so UnPause cannot start a stopped one.
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_ || !isActiveAndEnabled()) return;
    paused_ = false;
    playing_ = true;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    if (!playing_) return;
    time_ += Time::unscaledDeltaTime() * pitch;
    if (clipLength > 0 && time_ >= clipLength) {
        // Subtracting keeps the overshoot: a 2 s clip at 2.1 s continues from 0.1 s.
        if (loop) {
            while (time_ >= clipLength) time_ -= clipLength;
        } else {
            Stop();
        }
    }
}

}  // namespace lw
