#include "game/services/RewardDispatcher.h"

#include "engine/core/Log.h"
#include "game/services/AdService.h"

namespace lw {

namespace {
std::array<std::function<void()>, RewardDispatcher::kPlacements.size()>& Handlers() {
    static std::array<std::function<void()>, RewardDispatcher::kPlacements.size()> handlers;
    return handlers;
}
AdService* g_subscribedTo = nullptr;
}  // namespace

bool RewardDispatcher::Bind(std::string_view placement, std::function<void()> handler) {
    for (size_t i = 0; i < kPlacements.size(); ++i)
        if (kPlacements[i] == placement) {
            Handlers()[i] = std::move(handler);
            return true;
        }
    return false;
}

bool RewardDispatcher::Dispatch(const std::string& placement) {
    for (size_t i = 0; i < kPlacements.size(); ++i) {
        if (kPlacements[i] != placement) continue;
        if (!Handlers()[i]) return false;
        Handlers()[i]();
        return true;
    }
    return false;
}

bool RewardDispatcher::Subscribe() {
    AdService* service = AdService::Current();
    if (!service || g_subscribedTo == service) return false;
    g_subscribedTo = service;
    service->events.rewarded.push_back([](const std::string& placement) { Dispatch(placement); });
    return true;
}

void RewardDispatcher::ResetForTests() {
    g_subscribedTo = nullptr;
    for (auto& h : Handlers()) h = nullptr;
}

void RewardDispatcher::Awake() {
    Subscribe();
}

}  // namespace lw
