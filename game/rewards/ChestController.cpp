#include "game/rewards/ChestController.h"

#include <charconv>
#include <chrono>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/localisation/LanguageManager.h"
#include "game/menus/MenuController.h"

namespace lw {

const StringKey& ChestController::SavedKey() const {
    return chestType == ChestType::Gold ? SavedKeys::LastGoldChestOpen : SavedKeys::LastSilverChestOpen;
}

int64_t ChestController::NowTicks() const {
    using namespace std::chrono;
    // system_clock counts UTC since 1970; the device clock is the system clock shifted by the console.
    const int64_t micros = duration_cast<microseconds>(engine().app.Now().time_since_epoch()).count();
    return kUnixEpochTicks + micros * 10;
}

std::optional<uint64_t> ChestController::ParseTicks(std::string_view text) {
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;  // beyond 64 bits
    return value;
}

int64_t ChestController::SecondsLeft(int64_t nowTicks) const {
    // Signed 64-bit arithmetic, as the saved value is compared with the clock.
    const int64_t elapsedMs = static_cast<int64_t>(static_cast<uint64_t>(nowTicks) - lastChestOpen) / 10000;
    return (static_cast<int64_t>(waitTimeMiliSeconds) - elapsedMs) / 1000;
}

std::string ChestController::CountdownText(int64_t secondsLeft) {
    if (secondsLeft < 0) secondsLeft = 0;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", static_cast<long long>(secondsLeft / 3600),
                  static_cast<long long>(secondsLeft % 3600 / 60), static_cast<long long>(secondsLeft % 60));
    return buf;
}

bool ChestController::IsChestReady() {
    const int64_t now = NowTicks();
    const int64_t elapsedMs = static_cast<int64_t>(static_cast<uint64_t>(now) - lastChestOpen) / 10000;
    const int64_t left = SecondsLeft(now);
    if (left != lastLoggedLeft_) {
        // Written when the figure changes (once a second while waiting), not every frame.
        lastLoggedLeft_ = left;
        Log::Info("diff: " + std::to_string(elapsedMs));
        Log::Info(std::to_string(left) + " seconds left.");
    }
    if (left > 0) return false;
    if (chestButton) chestButton->interactable = true;
    return true;
}

void ChestController::Start() {
    chestButton = gameObject().GetComponent<Button>();
    const std::optional<uint64_t> saved = SavedKey().Has() ? ParseTicks(SavedKey().Get()) : std::nullopt;
    if (!saved) {
        // Never opened (or a saved value that is not a number of ticks): ready.
        lastChestOpen = 0;
        if (chestButton) chestButton->interactable = true;
        return;
    }
    lastChestOpen = *saved;
    if (chestButton) chestButton->interactable = false;
    IsChestReady();
}

void ChestController::Update() {
    if (!chestButton) return;
    if (!chestButton->interactable) {
        // Waiting: the frame that unlocks the button still shows the countdown; the ready text follows.
        IsChestReady();
        if (timerText) timerText->SetText(CountdownText(SecondsLeft(NowTicks())));
        return;
    }
    const std::string& ready = LanguageManager::Current().ready;
    if (timerText && timerText->text != ready) timerText->SetText(ready);
}

void ChestController::ChestClick() {
    if (!chestButton) chestButton = gameObject().GetComponent<Button>();
    if (chestButton && !chestButton->interactable) return;  // a second tap in the same frame
    const int64_t now = NowTicks();
    lastChestOpen = static_cast<uint64_t>(now);
    SavedKey().Set(std::to_string(lastChestOpen));
    if (chestButton) chestButton->interactable = false;
    if (MenuController* hub = MenuController::Instance.Get())
        hub->MoneyTransaction(SavedKeys::Money.name(), false, kReward);
}

}  // namespace lw
