/*
 * Mirrors the network's overlay state into the panel and its texts by polling once per update. The
 * last shown kind, second and watched flag are cached so that texts are rebuilt only on a change,
 * while Close passes the button press back to the network.
 */
#include "game/services/LocalAdOverlay.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/services/LocalAdNetwork.h"

namespace lw {

void LocalAdOverlay::Close() {
    if (network) network->CloseOverlay();
}

void LocalAdOverlay::Update() {
    bool open = network && network->overlayOpen();
    if (panel && panel->activeSelf() != open) panel->SetActive(open);
    if (!open) {
        // Neither a kind nor a countdown can be -1, so the next ad is drawn even if it matches the
        // last one.
        shownSeconds_ = -1;
        shownKind_ = -1;
        return;
    }
    const auto& overlay = network->overlay();
    int kind = static_cast<int>(overlay.kind);
    // Rounds up: 4.2 seconds left shows 5, and 0 appears only once the time is up.
    int seconds = static_cast<int>(std::ceil(network->SecondsLeft()));
    if (kind == shownKind_ && seconds == shownSeconds_ && overlay.watched == shownWatched_) return;
    shownKind_ = kind;
    shownSeconds_ = seconds;
    shownWatched_ = overlay.watched;
    bool rewarded = overlay.kind == LocalAdNetwork::OverlayKind::RewardedVideo;
    if (titleText) titleText->SetText(rewarded ? "Rewarded video" : "Advertisement");
    int n = 0;
    if (rewarded && overlay.watched)
        n = std::snprintf(buffer_, sizeof buffer_, "Reward granted");
    else if (rewarded)
        n = std::snprintf(buffer_, sizeof buffer_, "Reward in %d s", seconds);
    else
        n = std::snprintf(buffer_, sizeof buffer_, "Closes in %d s", seconds);
    // Each line fits the 48-byte buffer, so n is its exact length; a negative n from a formatting
    // error gives an empty text.
    if (countdownText) countdownText->SetText(std::string_view(buffer_, n > 0 ? static_cast<size_t>(n) : 0));
}

}  // namespace lw
