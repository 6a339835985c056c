#include "game/drift/DriftBankChecks.h"

namespace lw {

namespace {
// Game time summed frame by frame drifts from the scene clock by rounding; a hundred-thousandth of a
// second of slack lets a check fall due in the frame that reaches its time, as a delayed call does.
constexpr double kSlack = 1e-5;
}  // namespace

void DriftBankChecks::Grow() {
    std::vector<Entry> bigger(ring_.size() * 2);
    for (size_t i = 0; i < count_; ++i) bigger[i] = At(i);
    ring_.swap(bigger);
    head_ = 0;
}

void DriftBankChecks::Ask(double due, long frame) {
    // While the game is paused every frame asks for the same moment: one check stands for them all.
    if (count_ > 0 && At(count_ - 1).due == due) return;
    if (count_ == ring_.size()) Grow();
    // Due times come in order while the wait stays the same; a shorter wait asked later goes in its place.
    size_t at = count_;
    while (at > 0 && At(at - 1).due > due) {
        At(at) = At(at - 1);
        --at;
    }
    At(at) = Entry{due, frame};
    ++count_;
}

bool DriftBankChecks::TakeDue(double now, long frame) {
    bool any = false;
    // A check asked for in this very frame (a wait of 0) waits for the next one, and so does all behind it.
    while (count_ > 0 && At(0).due <= now + kSlack && At(0).frame != frame) {
        head_ = (head_ + 1) % ring_.size();
        --count_;
        any = true;
    }
    return any;
}

}  // namespace lw
