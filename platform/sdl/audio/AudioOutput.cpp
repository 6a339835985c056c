/*
 * Turns the playing audio sources of a scene tree into mixed stereo sound. Update runs on the main
 * thread, walks both scenes with Collect and hands the resulting voice list to Submit. SDL calls
 * Callback on its own audio thread, and Mix there merges the newest list into its running voices
 * before adding up samples. The two threads meet in pending_ and pendingSet_, guarded by mutex_.
 * The clips are shared without a lock, so they have to be complete before the device is unpaused.
 */
#include "platform/sdl/audio/AudioOutput.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace lw {

namespace {

int g_alsaMessages = 0;

// ALSA's library prints its complaints (no card, no mixer) straight to stderr; while the device is looked
// for they are only counted, and the outcome is said in one line of our own.
extern "C" void CountAlsaMessage(const char*, int, const char*, int, const char*, ...) {
    ++g_alsaMessages;
}

// Must run before SDL's audio starts, or the messages printed during the device search escape the
// counter. The handler is installed in the ALSA library itself, so SDL's own use of that library
// goes through it too.
void QuietAlsa() {
#ifdef __EMSCRIPTEN__
    return;  // the browser's audio: no ALSA, and a page loads no libraries
#endif
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static bool done = false;
    if (done) return;
    done = true;
    // RTLD_NOLOAD first asks for a copy already in the process; the second call loads one if there
    // was none. The handle is never closed, so the library stays loaded with the handler in place.
    void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!lib) lib = dlopen("libasound.so.2", RTLD_NOW);
    if (!lib) return;  // no ALSA here: nothing to quiet
    auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler"));
    if (set) set(&CountAlsaMessage);
}

std::string AlsaNote() {
    return g_alsaMessages > 0 ? ", " + std::to_string(g_alsaMessages) + " ALSA messages hidden" : "";
}

}  // namespace

// The device closes first: SDL stops calling Callback then, so the voices and clips can be
// destroyed. Open may have started the subsystem without getting a device, hence the separate
// check.
AudioOutput::~AudioOutput() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Clamping before scaling keeps each value within 16 bits: 0.5 becomes 16384 and 1.7 is held at
// 32767. Mix divides by the same kSampleScale to get floats back.
void AudioOutput::PrepareClips() {
    for (int k = 0; k < kClipKindCount; ++k) {
        std::vector<float> made = MakeClip(static_cast<ClipKind>(k));
        std::vector<int16_t>& clip = clips_[static_cast<size_t>(k)];
        clip.resize(made.size());
        for (size_t i = 0; i < made.size(); ++i)
            clip[i] = static_cast<int16_t>(std::lround(std::clamp(made[i], -1.0f, 1.0f) * kSampleScale));
    }
}

bool AudioOutput::Open() {
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio: no sound (") + SDL_GetError() + AlsaNote() + ")");
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kAudioRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioOutput::Callback;
    want.userdata = this;
    // The final 0 allows no changes to the format, so SDL converts for the hardware and Mix can
    // count on stereo floats at kAudioRate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        Log::Info(std::string("Audio: no sound device (") + SDL_GetError() + AlsaNote() + ")");
        return false;
    }
    // Made only for a device that plays them (about 2.5 MB of samples); the device waits paused meanwhile.
    PrepareClips();
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

// SDL gives the length in bytes; a stereo float frame takes 8, so 8192 bytes are 1024 frames.
void AudioOutput::Callback(void* self, Uint8* stream, int len) {
    static_cast<AudioOutput*>(self)->Mix(reinterpret_cast<float*>(stream),
                                         len / static_cast<int>(2 * sizeof(float)));
}

// A list the audio thread has not yet picked up is simply replaced, so Mix sees the latest one.
void AudioOutput::Submit(const std::vector<Voice>& wanted) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_ = wanted;
    pendingSet_ = true;
}

void AudioOutput::Mix(float* out, int frames) {
    std::memset(out, 0, static_cast<size_t>(frames) * 2 * sizeof(float));
    {
        // The lock covers just the merge of the lists. Mixing runs outside it, so Submit does not
        // wait for a whole buffer.
        std::lock_guard<std::mutex> lock(mutex_);
        if (pendingSet_) {
            std::vector<Voice> next;
            next.reserve(pending_.size());
            for (const Voice& w : pending_) {
                auto it = std::find_if(voices_.begin(), voices_.end(),
                                       [&](const Voice& v) { return v.id == w.id; });
                Voice v = w;
                // The same source with the same play count is still the same sound: it keeps its
                // place, smoothed gain and engine state while volume, pitch and loop come from the
                // new list. A changed count means it was played again, so it starts at position 0
                // with gain 0.
                if (it != voices_.end() && it->playCount == w.playCount) {
                    v.position = it->position;
                    v.gain = it->gain;
                    v.engine = it->engine;
                }
                next.push_back(v);
            }
            voices_ = std::move(next);
            pendingSet_ = false;
        }
    }
    for (Voice& v : voices_) {
        const std::vector<int16_t>& clip = clips_[static_cast<size_t>(v.kind)];
        for (int i = 0; i < frames; ++i) {
            // Moves 0.2% of the remaining way per frame, about 63% after 500 frames, or roughly 10
            // ms at 48000 Hz.
            v.gain += (v.volume - v.gain) * 0.002f;
            float s = 0;
            if (v.kind == ClipKind::Engine) {
                s = v.engine.Next(v.pitch);
            } else {
                // Also keeps the modulo and fmod below from dividing by zero.
                if (clip.empty()) break;
                if (v.position >= static_cast<double>(clip.size())) {
                    // A finished one-shot stays in the list, silent, until its source stops being
                    // submitted or is played again.
                    if (!v.loop) break;
                    v.position = std::fmod(v.position, static_cast<double>(clip.size()));
                }
                size_t a = static_cast<size_t>(v.position);
                size_t b = (a + 1) % clip.size();
                float f = static_cast<float>(v.position - static_cast<double>(a));
                // Linear interpolation between neighbours: position 10.25 takes 0.75 of sample 10
                // and 0.25 of sample 11.
                s = (static_cast<float>(clip[a]) * (1 - f) + static_cast<float>(clip[b]) * f) / kSampleScale;
                // The floor of 0.05 keeps the position moving forward for a zero or negative
                // pitch, so the index never goes below 0.
                v.position += std::max(0.05f, v.pitch);
            }
            out[i * 2] += s * v.gain;
            out[i * 2 + 1] += s * v.gain;
        }
    }
    for (int i = 0; i < frames * 2; ++i) out[i] = std::tanh(out[i]);  // soft limit
}

// An inactive object ends the walk for its whole subtree. The source's address serves as the voice
// id and is compared, never dereferenced, by the mixer.
void AudioOutput::Collect(const GameObject& object, std::vector<Voice>& out) {
    if (!object.activeSelf()) return;
    for (const auto& c : object.components()) {
        auto* src = dynamic_cast<const AudioSource*>(c.get());
        if (!src || !src->IsAlive() || !src->enabled() || !src->isPlaying() || src->isPaused() || src->mute)
            continue;
        Voice v;
        v.id = src;
        v.playCount = src->playCount();
        v.kind = ClipKindForName(src->clip);
        v.volume = std::clamp(src->volume, 0.0f, 1.0f) * (v.kind == ClipKind::Music ? 0.6f : 1.0f);
        v.pitch = src->pitch;
        v.loop = src->loop || v.kind == ClipKind::Music || v.kind == ClipKind::Ambience;
        out.push_back(v);
    }
    for (const auto& child : object.children()) Collect(*child, out);
}

// The list is gathered even without a device, so voiceCount still reports what would be playing.
void AudioOutput::Update(Engine& engine, float /*dt*/) {
    wanted_.clear();
    for (const Scene* scene : {&engine.scene(), &engine.persistent()})
        for (const auto& root : scene->roots()) Collect(*root, wanted_);
    if (device_) Submit(wanted_);
}

}  // namespace lw
