/*
 * Compares the store's revision and the language name with the last ones seen, and rebuilds the
 * offer and the banner when either differs. Refresh() picks the banner and its time; Update() then
 * counts that time down and hides the banner at zero. The offer's buttons pass the player's answer
 * to the store.
 */
#include "game/shell/SaveNotice.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/localisation/LanguageManager.h"
#include "game/shell/SavedKeys.h"

namespace lw {

namespace {
constexpr int kSplashScene = 0;
const SaveNoticeTexts kNone{};
}  // namespace

// Replaces the first "{0}" only; a text without one comes back unchanged.
std::string SaveNotice::Fill(std::string_view text, std::string_view value) {
    std::string out(text);
    const auto at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, value);
    return out;
}

// Falls back from the current language to "ENG" and then to the empty kNone, so the reference is
// valid even with no texts loaded.
const SaveNoticeTexts& SaveNotice::Texts() const {
    auto it = texts.find(LanguageManager::Current().name);
    if (it == texts.end()) it = texts.find("ENG");
    return it != texts.end() ? it->second : kNone;
}

void SaveNotice::ShowBanner(const std::string& text, float seconds) {
    if (bannerText) bannerText->SetText(text);
    if (banner) banner->SetActive(true);
    bannerLeft_ = seconds;
}

void SaveNotice::Refresh() {
    const SaveStatus& status = SavedKeys::StoreStatus();
    const SaveNoticeTexts& t = Texts();
    const bool offering = !status.backupOffered.empty();
    if (offer) offer->SetActive(offering);
    if (offering) {
        if (offerText) offerText->SetText(Fill(t.backupOffer, status.movedAside));
        if (restoreText) restoreText->SetText(t.restore);
        if (keepText) keepText->SetText(t.keepNew);
    }
    // The order is the priority: progress not being kept outranks a recovery, and the moved save's
    // path gets a banner only when the offer is not already showing it. The time of -1 is never
    // counted down.
    if (status.state == SaveState::ReadOnly || status.state == SaveState::NotSaved || status.commitFailing) {
        ShowBanner(Fill(t.notKept, status.problem), -1.0f);
    } else if (status.worksAgain) {
        ShowBanner(t.worksAgain, kWorksAgainSeconds);
    } else if (!status.movedAside.empty() && !offering) {
        ShowBanner(Fill(t.movedAside, status.movedAside), kMovedAsideSeconds);
    } else if (banner) {
        banner->SetActive(false);
    }
}

void SaveNotice::Update() {
    const SaveStatus& status = SavedKeys::StoreStatus();
    const std::string& language = LanguageManager::Current().name;
    if (status.revision != seenRevision_ || language != seenLanguage_) {
        // Has to be worked out before seenRevision_ is overwritten.
        const bool onlyLanguage = status.revision == seenRevision_;
        seenRevision_ = status.revision;
        seenLanguage_ = language;
        // A language change rewrites what is shown without restarting its time.
        const float left = bannerLeft_;
        Refresh();
        // With 2.5 seconds left of a 4-second banner, Refresh() sets 4 again and this puts 2.5
        // back. A banner that had already run out (0) would reappear, so the next line hides it.
        if (onlyLanguage && left > 0) bannerLeft_ = left;
        if (onlyLanguage && left == 0 && banner) banner->SetActive(false);
    }
    if (bannerLeft_ > 0) {
        // Unscaled time, so the banner also runs out while game time is slowed or stopped.
        bannerLeft_ -= Time::unscaledDeltaTime();
        if (bannerLeft_ <= 0) {
            bannerLeft_ = 0;
            if (banner) banner->SetActive(false);
        }
    }
}

void SaveNotice::RestoreBackup() {
    if (!SavedKeys::RestoreBackup()) return;
    // Every screen reads the restored progress from the start.
    engine().LoadScene(kSplashScene);
}

void SaveNotice::KeepNewGame() {
    SavedKeys::DeclineBackup();
}

}  // namespace lw
