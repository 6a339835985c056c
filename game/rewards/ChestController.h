#pragma once
// A reward chest of the chest menu: a button that can be opened once per waiting period. Opening pays
// 5000 money at once and starts the wait; while waiting the button is locked and shows the time left
// ("H:MM:SS"); when the wait is over it shows the ready text. The opening time is saved, so the wait goes
// on across restarts.
//
// Times are clock ticks (100 ns) since 00:00 of 1 January of year 1, taken from the device clock in UTC,
// so a daylight-saving change does not move a wait by an hour.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/shell/SavedKeys.h"

namespace lw {

class Button;
class Text;

class ChestController : public Component {
  public:
    enum class ChestType { Silver = 0, Gold = 1 };

    static constexpr int kReward = 5000;

    Text* timerText = nullptr;
    ChestType chestType = ChestType::Silver;
    uint64_t waitTimeMiliSeconds = 5000;
    Button* chestButton = nullptr;  // the chest's own button, fetched at start-up
    uint64_t lastChestOpen = 0;

    void Start() override;
    void Update() override;

    void ChestClick();
    // Computes the time left, logs it and unlocks the button when the chest is ready.
    bool IsChestReady();

    // The silver or the gold chest's saved opening time.
    const StringKey& SavedKey() const;
    // The device clock now, in ticks since year 1 (UTC).
    int64_t NowTicks() const;
    // Whole seconds of the wait left at `nowTicks` (0 or less: ready).
    int64_t SecondsLeft(int64_t nowTicks) const;

    // "1:02:05": hours unpadded, minutes and seconds two digits; negative values show as 0:00:00.
    static std::string CountdownText(int64_t secondsLeft);
    // A saved opening time: unsigned decimal digits within 64 bits; anything else is nullopt (never opened).
    static std::optional<uint64_t> ParseTicks(std::string_view text);
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr int64_t kUnixEpochTicks = 621355968000000000LL;

  private:
    int64_t lastLoggedLeft_ = INT64_MIN;
};

}  // namespace lw
