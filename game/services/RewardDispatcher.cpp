/*
 * Tracks one offer and one handler per known placement in a process-wide state, and pays through
 * them when ad events arrive. Bind supplies the handler, Open marks the offer payable, and
 * Subscribe routes the service's rewarded, failed and closed events to Dispatch, ShowFailed and
 * Closed. The closed event carries no placement, so Open records which one was shown last.
 */
#include "game/services/RewardDispatcher.h"

#include "engine/core/Log.h"
#include "game/services/AdService.h"

namespace lw {

namespace {
constexpr size_t kCount = RewardDispatcher::kPlacements.size();
// One past the last index, so it can never name a real placement.
constexpr size_t kNone = kCount;

struct Offer {
    bool open = false;
    std::function<void()> unpaid;
};

struct State {
    std::array<std::function<void()>, kCount> handlers;
    std::array<Offer, kCount> offers;
    size_t showing = kNone;  // the placement of the video last shown
};

State& S() {
    static State state;
    return state;
}
AdService* g_subscribedTo = nullptr;

size_t IndexOf(std::string_view placement) {
    for (size_t i = 0; i < kCount; ++i)
        if (RewardDispatcher::kPlacements[i] == placement) return i;
    return kNone;
}

void RunUnpaid(Offer& offer) {
    // Taken out of the offer before the call, so the callback runs once and may itself open the
    // placement again with a new callback.
    std::function<void()> unpaid = std::move(offer.unpaid);
    offer.unpaid = nullptr;
    if (unpaid) unpaid();
}
}  // namespace

bool RewardDispatcher::Bind(std::string_view placement, std::function<void()> handler) {
    size_t i = IndexOf(placement);
    if (i == kNone) return false;
    S().handlers[i] = std::move(handler);
    return true;
}

bool RewardDispatcher::Open(std::string_view placement, std::function<void()> unpaid) {
    size_t i = IndexOf(placement);
    if (i == kNone) return false;
    Offer& offer = S().offers[i];
    offer.open = true;
    // An empty argument leaves the callback of an earlier Open in place.
    if (unpaid) offer.unpaid = std::move(unpaid);
    S().showing = i;
    return true;
}

bool RewardDispatcher::IsOpen(std::string_view placement) {
    size_t i = IndexOf(placement);
    return i != kNone && S().offers[i].open;
}

bool RewardDispatcher::Dispatch(const std::string& placement) {
    size_t i = IndexOf(placement);
    if (i == kNone) return false;
    Offer& offer = S().offers[i];
    if (!offer.open) {
        Log::Info("Ads: reward for " + placement + " without an open offer; nothing paid.");
        return false;
    }
    // Closed before the handler runs, so a duplicate reward, even one raised from inside the
    // handler, finds nothing to pay. Dropping unpaid keeps the following close from reporting a
    // paid video as unpaid. An unbound placement uses up its offer too.
    offer.open = false;
    offer.unpaid = nullptr;
    if (!S().handlers[i]) return false;
    S().handlers[i]();
    return true;
}

void RewardDispatcher::ShowFailed(const std::string& placement) {
    size_t i = IndexOf(placement);
    if (i == kNone || !S().offers[i].open) return;
    S().offers[i].open = false;
    RunUnpaid(S().offers[i]);
}

void RewardDispatcher::Closed() {
    size_t i = S().showing;
    // Cleared at once, so a second closed event without a new Open does nothing.
    S().showing = kNone;
    if (i == kNone || !S().offers[i].open) return;
    // The open flag stays set. After Open("TestDrive", f) and a close, f runs; a late reward still
    // runs the handler, and f is not run again.
    RunUnpaid(S().offers[i]);
}

bool RewardDispatcher::Subscribe() {
    AdService* service = AdService::Current();
    // Subscribing twice to one service would dispatch each event twice; a different service gets
    // its own handlers.
    if (!service || g_subscribedTo == service) return false;
    g_subscribedTo = service;
    service->events.rewarded.push_back([](const std::string& placement) { Dispatch(placement); });
    service->events.rewardedShowFailed.push_back([](const std::string& placement) { ShowFailed(placement); });
    service->events.rewardedClosed.push_back([] { Closed(); });
    return true;
}

void RewardDispatcher::ResetForTests() {
    g_subscribedTo = nullptr;
    // Bound handlers go as well, so placements need Bind again before they can pay.
    S() = State{};
}

void RewardDispatcher::Awake() {
    Subscribe();
}

}  // namespace lw
