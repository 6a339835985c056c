/*
 * Synthesises the game's sounds as single-channel float samples at kAudioRate. ClipKindForName
 * picks a kind from words in a clip's name, and MakeClip renders that kind into a whole buffer.
 * The engine is the exception: its clip is empty, and EngineVoice makes the sound one sample at a
 * time, keeping phases, noise and filter state between calls so that the revs can change while it
 * runs. Noise comes from small integer generators with fixed seeds, so a clip is the same each
 * time it is made.
 */
#include "platform/sdl/audio/AudioClips.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace lw {

namespace {

constexpr float kTau = 6.28318530718f;

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: tolower is undefined for negative values, which plain
    // char can give for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Rises linearly to 1 during the attack, then falls exponentially, to about 37% after each further
// decay seconds. Both branches meet at 1, so there is no jump.
float Env(float t, float attack, float decay) {
    return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}

// Calls sample once per output value in time order, which lets callbacks carry filter or noise
// state from one call to the next.
std::vector<float> Tone(float seconds, auto&& sample) {
    std::vector<float> out(static_cast<size_t>(seconds * kAudioRate));
    for (size_t i = 0; i < out.size(); ++i) out[i] = sample(static_cast<float>(i) / kAudioRate);
    return out;
}

// Equal temperament: 12 gives 880 Hz, 3 gives about 523 Hz and -9 gives about 262 Hz.
float Note(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f);
}

// A light, bouncy loop: bass, chords and a small melody over eight bars at 112 beats a minute.
std::vector<float> Music() {
    const float beat = 60.0f / 112.0f;
    const int bars = 8;
    // 32 beats of about 0.536 seconds make a loop of roughly 17.1 seconds.
    const float length = bars * 4 * beat;
    const int roots[bars] = {-9, -4, -2, -7, -9, -4, -2, -5};  // C F G D(m) C F G E
    const int melody[32] = {3, 7, 10, 7,  8,  12, 8,  5,  10, 14, 10, 7,  5,  8,  5, 2,
                            3, 7, 10, 15, 12, 8,  12, 15, 14, 10, 7,  10, 12, 10, 7, 3};
    std::vector<float> out(static_cast<size_t>(length * kAudioRate), 0.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / kAudioRate;
        // At t = 3 s, 3 / 0.536 is about 5.6, so this is beat 5, in bar 1. The time within the
        // beat, tb, restarts the bass envelope on each beat.
        int b = static_cast<int>(t / beat);
        float tb = t - b * beat;
        int bar = (b / 4) % bars;
        float root = Note(roots[bar] - 12);
        float bass = std::sin(kTau * root * t) * Env(tb, 0.01f, 0.25f) * 0.35f;
        float chord = 0;
        // Root, major third and fifth; the swell below moves their level between 0.2 and 1 of its
        // peak every two seconds.
        for (int k : {0, 4, 7}) chord += std::sin(kTau * Note(roots[bar] + k) * t);
        chord *= 0.06f * (0.6f + 0.4f * std::sin(kTau * 0.5f * t));
        float half = beat * 0.5f;
        int step = static_cast<int>(t / (beat)) % 32;
        float tm = std::fmod(t, beat);
        float lead = 0;
        // Even beats let the note ring for the whole beat; odd beats cut it off halfway.
        if (step % 2 == 0 || tm < half) {
            // A remainder keeps the sign of a negative root in C++, so the first note is 3 - 9 - 3
            // = -9, the same C as the root of its bar.
            float f = Note(melody[step] + roots[bar] % 12 - 3);
            lead =
                (std::sin(kTau * f * t) + 0.3f * std::sin(kTau * 2 * f * t)) * Env(tm, 0.01f, 0.18f) * 0.12f;
        }
        float hat = 0;
        float th = std::fmod(t, half);
        // A 30 ms burst of noise on each half beat. The value is hashed from the sample index, so
        // it needs no generator state, and it lies between -1 and 1.
        if (th < 0.03f)
            hat = (static_cast<float>((i * 1103515245u + 12345u) >> 16 & 0x7fff) / 16384.0f - 1) *
                  (1 - th / 0.03f) * 0.05f;
        out[i] = bass + chord + lead + hat;
    }
    // Fade the seam a little so the loop joins smoothly.
    const size_t fade = kAudioRate / 50;
    // Ramps 20 ms at each end; the first and last samples become 0, so the loop point cannot
    // click.
    for (size_t i = 0; i < fade && i < out.size(); ++i) {
        float g = static_cast<float>(i) / fade;
        out[i] *= g;
        out[out.size() - 1 - i] *= g;
    }
    return out;
}

// The car park: a low city hum, wind in slow gusts and now and then a car passing far off, over six seconds
// that loop without a seam (every slow part runs a whole number of cycles).
std::vector<float> Ambience() {
    const float length = 6.0f;
    std::vector<float> out(static_cast<size_t>(length * kAudioRate));
    unsigned seed = 4242;
    float low = 0, lower = 0, band = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float t = static_cast<float>(i) / kAudioRate;
        // Unsigned overflow wraps by definition, which the generator relies on. The shift below
        // keeps the top 23 bits, the better-mixed ones, and scales them to between -1 and 1.
        seed = seed * 1664525u + 1013904223u;
        float n = static_cast<float>(seed >> 9) / 4194304.0f - 1.0f;
        // One-pole low-pass filters: the smaller the factor, the duller the result. Subtracting
        // low from band later leaves the middle of the noise as wind.
        low += (n - low) * 0.02f;
        lower += (low - lower) * 0.05f;
        band += (n - band) * 0.12f;
        // The two sines run two cycles and one cycle in six seconds, and the gust level stays
        // between 0.1 and 1.
        float gust = 0.55f + 0.45f * std::sin(kTau * t / 3.0f) * std::sin(kTau * t / 6.0f);
        float hum = std::sin(kTau * 50 * t) * 0.015f + std::sin(kTau * 100 * t) * 0.008f;
        // A bell curve centred on 3.5 s that is close to zero at both ends of the loop.
        float passing = std::exp(-std::pow((t - 3.5f) / 0.9f, 2.0f));
        out[i] = lower * 1.6f + (band - low) * 0.10f * gust + hum + low * 1.2f * passing;
    }
    // Smooth the filters' start into the loop's end.
    const size_t fade = kAudioRate / 10;
    // Blends the last 0.1 s into the first and then drops it. Sample 0 becomes the one that
    // followed the last kept sample, so the join is continuous; the clip ends up 5.9 s long.
    for (size_t i = 0; i < fade; ++i) {
        float g = static_cast<float>(i) / fade;
        size_t j = out.size() - fade + i;
        out[i] = out[i] * g + out[j] * (1 - g);
    }
    out.resize(out.size() - fade);
    return out;
}

// Two bell tones a fifth apart, the second after the first: a parking that counts.
std::vector<float> Chime() {
    return Tone(0.9f, [](float t) {
        auto bell = [](float f, float u) {
            // Before its start a bell must be silent, because Env would return a negative level
            // for negative time.
            if (u < 0) return 0.0f;
            return (std::sin(kTau * f * u) + 0.35f * std::sin(kTau * 2.76f * f * u)) * Env(u, 0.004f, 0.28f);
        };
        return (bell(Note(3), t) + bell(Note(10), t - 0.14f)) * 0.28f;
    });
}

}  // namespace

ClipKind ClipKindForName(std::string_view clipName) {
    // The first match wins, so the order of the tests matters: "click2" has to come before
    // "click", and "background_music" is music only because that test precedes "back". A name that
    // matches nothing becomes a blip.
    std::string n = Lower(clipName);
    if (n.find("music") != std::string::npos || n.find("theme") != std::string::npos) return ClipKind::Music;
    if (n.find("engine") != std::string::npos || n.find("motor") != std::string::npos)
        return ClipKind::Engine;
    if (n.find("click2") != std::string::npos || n.find("back") != std::string::npos) return ClipKind::Click2;
    if (n.find("click") != std::string::npos || n.find("button") != std::string::npos) return ClipKind::Click;
    if (n.find("coin") != std::string::npos || n.find("money") != std::string::npos ||
        n.find("reward") != std::string::npos)
        return ClipKind::Coin;
    if (n.find("crash") != std::string::npos || n.find("hit") != std::string::npos) return ClipKind::Crash;
    if (n.find("ambience") != std::string::npos) return ClipKind::Ambience;
    if (n.find("chime") != std::string::npos) return ClipKind::Chime;
    if (n.find("tick") != std::string::npos) return ClipKind::Tick;
    if (n.find("reverse") != std::string::npos) return ClipKind::ReverseBeep;
    if (n.find("whoosh") != std::string::npos || n.find("swipe") != std::string::npos)
        return ClipKind::Whoosh;
    return ClipKind::Blip;
}

std::vector<float> MakeClip(ClipKind kind) {
    switch (kind) {
        case ClipKind::Click:
            return Tone(0.06f, [](float t) {
                // The pitch is the slope of the phase 1800t - 9000t², so it falls twice as fast as
                // the factor suggests, from 1800 Hz to 720 Hz at the end.
                return std::sin(kTau * (1800 - 9000 * t) * t) * Env(t, 0.002f, 0.012f) * 0.5f;
            });
        case ClipKind::Click2:
            return Tone(0.07f, [](float t) {
                return std::sin(kTau * (1200 - 5000 * t) * t) * Env(t, 0.002f, 0.015f) * 0.5f;
            });
        case ClipKind::Coin:
            return Tone(0.35f, [](float t) {
                // Two notes under one envelope, which does not restart at the switch, so the
                // second note is already fading.
                float f = t < 0.08f ? 1318.5f : 1760.0f;
                return (std::sin(kTau * f * t) + 0.25f * std::sin(kTau * 2 * f * t)) * Env(t, 0.003f, 0.09f) *
                       0.35f;
            });
        case ClipKind::Crash: {
            unsigned seed = 777;
            float low = 0;
            // Capturing locals by reference works because Tone makes all its calls before it
            // returns.
            return Tone(0.45f, [&](float t) {
                seed = seed * 1664525u + 1013904223u;
                float n = static_cast<float>(seed >> 9) / 4194304.0f - 1.0f;
                low += (n - low) * 0.08f;
                return (low * 2.0f + std::sin(kTau * 55 * t) * 0.6f) * Env(t, 0.004f, 0.11f) * 0.6f;
            });
        }
        case ClipKind::Whoosh: {
            unsigned seed = 99;
            float low = 0;
            return Tone(0.4f, [&](float t) {
                seed = seed * 1664525u + 1013904223u;
                float n = static_cast<float>(seed >> 9) / 4194304.0f - 1.0f;
                // 1.25 Hz over 0.4 s is half a cycle, so brightness and loudness both swell to a
                // peak at 0.2 s and die away again.
                float cut = 0.02f + 0.2f * std::sin(kTau * 1.25f * t);
                low += (n - low) * std::max(0.01f, cut);
                return low * std::sin(kTau * 1.25f * t) * 0.5f;
            });
        }
        case ClipKind::Blip:
            return Tone(0.12f,
                        [](float t) { return std::sin(kTau * 880 * t) * Env(t, 0.004f, 0.03f) * 0.3f; });
        case ClipKind::Music:
            return Music();
        case ClipKind::Ambience:
            return Ambience();
        case ClipKind::Chime:
            return Chime();
        case ClipKind::Tick:
            return Tone(0.05f, [](float t) {
                return (std::sin(kTau * 2400 * t) + 0.5f * std::sin(kTau * 3700 * t)) *
                       Env(t, 0.001f, 0.008f) * 0.35f;
            });
        case ClipKind::ReverseBeep:
            // One beep and its pause: looped, the beeper of a reversing vehicle (about 1.6 beeps a second).
            return Tone(0.62f, [](float t) {
                if (t > 0.3f) return 0.0f;
                // Ramps 10 ms at each end of the beep to avoid clicks; at t = 0.005 the level is
                // half.
                float edge = std::min(1.0f, std::min(t, 0.3f - t) / 0.01f);
                return std::sin(kTau * 1050 * t) * edge * 0.16f;
            });
        case ClipKind::Engine:
            return {};
    }
    return {};
}

// Call it once per output sample, in order, since each call advances the phases by one sample's
// time.
float EngineVoice::Next(float revs) {
    revs = std::clamp(revs, 0.2f, 4.0f);
    float base = 38.0f * revs;  // firing frequency at idle ~ 19 Hz .. high revs ~ 150 Hz
    // The upper ratios sit slightly off 2 and 4, so the partials drift against each other instead
    // of locking into one fixed tone.
    const float ratios[3] = {1.0f, 2.01f, 3.98f};
    const float gains[3] = {0.55f, 0.3f, 0.12f};
    float s = 0;
    for (int k = 0; k < 3; ++k) {
        // Adding up phase keeps the wave continuous when the revs change. One subtraction is
        // enough because a step is at most about 605 / kAudioRate of a cycle.
        phase_[k] += base * ratios[k] / kAudioRate;
        if (phase_[k] >= 1) phase_[k] -= 1;
        float saw = static_cast<float>(phase_[k] * 2 - 1);
        s += saw * gains[k];
    }
    noise_ = noise_ * 1664525u + 1013904223u;
    float n = static_cast<float>(noise_ >> 9) / 4194304.0f - 1.0f;
    s += n * 0.08f * revs;
    // Higher revs open the filter and sound brighter: 0.09 at revs 1, 0.24 at revs 4.
    float cut = std::clamp(0.04f + 0.05f * revs, 0.02f, 0.3f);
    lowpass_ += (s - lowpass_) * cut;
    return lowpass_ * 0.5f;
}

}  // namespace lw
