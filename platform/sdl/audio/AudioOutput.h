#pragma once
// The mixer: plays the scene's playing audio sources through SDL audio, with sounds made in code. Without an
// audio device it stays silent and says so once in the log.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/sdl/audio/AudioClips.h"

namespace lw {

class Engine;
class GameObject;

class AudioOutput {
  public:
    ~AudioOutput();
    // Opens the device and makes the sounds for it (false: silent, and no sounds made).
    bool Open();
    // Makes the sounds (16-bit samples, half the memory of floats).
    void PrepareClips();
    // Hands the mixer the sources playing this frame.
    void Update(Engine& engine, float dt);
    bool opened() const { return device_ != 0; }
    size_t voiceCount() const { return wanted_.size(); }

    struct Voice {
        const void* id = nullptr;
        int playCount = 0;
        ClipKind kind = ClipKind::Blip;
        float volume = 1, pitch = 1;
        bool loop = false;
        double position = 0;  // samples into the clip
        float gain = 0;       // smoothed volume, so changes do not click
        EngineVoice engine;
    };
    // Mixes `frames` stereo frames into `out` (the audio thread's work; public for tests).
    void Mix(float* out, int frames);
    // Replaces the voices to play (the main thread's side).
    void Submit(const std::vector<Voice>& wanted);

  private:
    static void Callback(void* self, Uint8* stream, int len);
    void Collect(const GameObject& object, std::vector<Voice>& out);

    SDL_AudioDeviceID device_ = 0;
    std::mutex mutex_;
    std::vector<Voice> voices_;  // audio thread
    std::vector<Voice> wanted_;  // main thread
    std::vector<Voice> pending_;
    bool pendingSet_ = false;
    static constexpr float kSampleScale = 32767.0f;
    std::array<std::vector<int16_t>, kClipKindCount> clips_;
};

}  // namespace lw
