/*
 * Draws one calendar day from fields that its owner fills in beforehand. SetInitialReferences
 * reads the day number, the taken flag and the reward asset, and LookOf turns the asset's reward
 * type into a picture, size and scale. Nothing redraws by itself, so the method has to be called
 * again after those fields change. Widgets that are null are skipped.
 */
#include "game/rewards/DailyRewards_Day.h"

#include "engine/core/GameObject.h"
#include "engine/core/NumberFormat.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace lw {

namespace {

// The sprite pointer refers into the asset given to LookOf, so a Look must not outlive that asset.
struct Look {
    const std::string* sprite;
    Vec2 size;
    float scale;
};

// Money breaks out of the switch to the last return, which therefore also serves a value outside
// the enum.
Look LookOf(const DailyRewardAsset& a) {
    switch (a.rewardType) {
        case DailyRewardAsset::RewardType::Gold:
            return {&a.goldSprite, {110, 77}, 1.134f};
        case DailyRewardAsset::RewardType::Car:
            return {&a.carSprite, {219, 137}, 0.7643f};
        case DailyRewardAsset::RewardType::Money:
            break;
    }
    return {&a.moneySprite, {168, 93}, 1.026f};
}

}  // namespace

std::string DailyRewards_Day::RewardText(int value) {
    if (value <= 10) return "+" + std::to_string(value);
    return "+" + FormatGrouped(value);
}

void DailyRewards_Day::SetInitialReferences() {
    if (dayNumberText) dayNumberText->SetText(std::to_string(dayNumber));
    auto* button = gameObject().GetComponent<Button>();
    if (button) button->interactable = !isTaken;
    // A taken day leaves before any amount is written. Without an asset the old picture stays, but
    // the amount is still hidden.
    if (isTaken) {
        if (rewardImage && dailyRewardAsset) {
            rewardImage->sprite = dailyRewardAsset->tickSprite;
            auto* rect = rewardImage->gameObject().GetComponent<RectTransform>();
            const Bitmap* tick = TextureLibrary::Shared().Find(dailyRewardAsset->tickSprite);
            // The tick takes its bitmap's own pixel size; if the bitmap is not found, the earlier
            // size stays.
            if (rect && tick)
                rect->sizeDelta = {static_cast<float>(tick->width), static_cast<float>(tick->height)};
            // An earlier draw may have left a reward's scale here, such as 0.7643 for a car, which
            // would shrink the tick.
            rewardImage->transform().localScale = {1, 1, 1};
        }
        if (rewardText) rewardText->gameObject().SetActive(false);
        return;
    }
    if (!dailyRewardAsset) return;
    const Look look = LookOf(*dailyRewardAsset);
    if (rewardImage) {
        rewardImage->sprite = *look.sprite;
        if (auto* rect = rewardImage->gameObject().GetComponent<RectTransform>()) rect->sizeDelta = look.size;
        rewardImage->transform().localScale = {look.scale, look.scale, 1};
    }
    if (rewardText) {
        // Brings the amount back if an earlier draw of this day as taken had hidden it.
        rewardText->gameObject().SetActive(true);
        rewardText->SetText(RewardText(dailyRewardAsset->rewardValue));
    }
}

}  // namespace lw
