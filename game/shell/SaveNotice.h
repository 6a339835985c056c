#pragma once
// Tells the player, on every screen, when progress is not being kept: a banner while the save cannot be
// written or a commit fails (shown once, for as long as it lasts), a short "works again" when it recovers,
// the place an unreadable save was moved to, and the offer of the last good save's backup (restore it, or
// keep the new game). It reads the saved-data store's status every frame and rebuilds its texts only when
// that status or the language changes.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace lw {

class Button;
class GameObject;
class Text;

// The notice's texts in one language; "{0}" stands for the problem or the path.
struct SaveNoticeTexts {
    std::string notKept;
    std::string worksAgain;
    std::string movedAside;
    std::string backupOffer;
    std::string restore;
    std::string keepNew;
};

class SaveNotice : public Component {
  public:
    static constexpr float kWorksAgainSeconds = 4.0f;
    static constexpr float kMovedAsideSeconds = 10.0f;

    GameObject* banner = nullptr;
    Text* bannerText = nullptr;
    GameObject* offer = nullptr;
    Text* offerText = nullptr;
    Text* restoreText = nullptr;
    Text* keepText = nullptr;
    // By language code; "ENG" is the fallback.
    std::map<std::string, SaveNoticeTexts, std::less<>> texts;

    void Update() override;
    // The offer's buttons.
    void RestoreBackup();
    void KeepNewGame();

    static std::string Fill(std::string_view text, std::string_view value);

  private:
    const SaveNoticeTexts& Texts() const;
    void Refresh();
    void ShowBanner(const std::string& text, float seconds);

    unsigned seenRevision_ = ~0u;
    std::string seenLanguage_;
    float bannerLeft_ = 0;  // seconds left of a timed banner; negative: until the status changes
};

}  // namespace lw
