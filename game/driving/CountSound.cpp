#include "game/driving/CountSound.h"

#include <cctype>

#include "engine/ui/Text.h"
#include "game/driving/SoundCue.h"

namespace lw {

namespace {

// The figure's digits as a number (group separators and signs left out); -1 for none.
long long Figure(const std::string& text) {
    long long value = -1;
    for (unsigned char c : text) {
        if (!std::isdigit(c)) continue;
        value = (value < 0 ? 0 : value) * 10 + (c - '0');
        if (value > 1'000'000'000'000LL) break;
    }
    return value;
}

}  // namespace

void CountSound::Start() {
    if (figure) last_ = figure->text;
}

void CountSound::Update() {
    if (!figure || !cue) return;
    // The first frame writes the starting balance: no count yet.
    if (!started_) {
        started_ = true;
        last_ = figure->text;
        return;
    }
    if (figure->text == last_) return;
    bool up = Figure(figure->text) > Figure(last_);
    last_ = figure->text;
    if (up && figure->isActiveAndEnabled()) cue->Play();
}

}  // namespace lw
