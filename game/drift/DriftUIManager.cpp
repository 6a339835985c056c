/*
 * Runs the results screen of a drift run, its pause menu and the ways out of the scene.
 * LevelCompletedUI settles money and high score at once and then starts a chain in which the
 * completion of each step starts the next: panel, stars, score, money, high score, buttons. A
 * missing widget hands control straight on, so the chain still goes forward. The tripled reward
 * comes in separately, through a callback bound by name. Pause and Resume share isPaused and the
 * run's stopTimer, and MainMenu and Restart read isPaused before they load another scene.
 */
#include "game/drift/DriftUIManager.h"

#include <vector>

#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/drift/DriftModeController.h"
#include "game/localisation/LanguageManager.h"
#include "game/localisation/Settings.h"
#include "game/menus/FunModeController.h"
#include "game/services/AdService.h"
#include "game/services/RewardDispatcher.h"
#include "game/shell/SavedKeys.h"
#include "game/shell/Wallet.h"

namespace lw {

namespace {

constexpr float kPanelFadeSeconds = 0.2f;
constexpr float kStarsDelaySeconds = 0.2f;  // real time
constexpr Vec3 kFilledStarScale{2, 2, 1.2f};
constexpr float kStarEndScale = 0.82f;
constexpr float kBlockMoveSeconds = 1;
constexpr float kTypingSeconds = 0.4f;
constexpr float kNewHighScoreBlinkSeconds = 0.2f;
constexpr float kPulseScale = 1.15f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kButtonFadeSeconds = 0.7f;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kEmptyStarColor{1, 1, 1, 150.0f / 255.0f};

void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Types `appended` into an emptied text, then runs `then`.
void Type(Text* text, std::string appended, const EaseCurve& ease, std::function<void()> then) {
    // `then` is called without a test here and in MoveLocal, so it must not be empty; FadeButtonIn
    // does take an empty one, as the end of the chain.
    if (!text) {
        then();
        return;
    }
    text->SetText("");
    Tweens::TypeText(*text, std::move(appended), kTypingSeconds, true)
        ->SetEase(ease)
        ->OnComplete(std::move(then));
}

void MoveLocal(GameObject* block, Vec3 to, const EaseCurve& ease, std::function<void()> then) {
    if (!block) {
        then();
        return;
    }
    Tweens::LocalMove(block->transform, to, kBlockMoveSeconds)->SetEase(ease)->OnComplete(std::move(then));
}

void SetTappable(CanvasGroup* button, bool on) {
    if (button) button->interactable = on;
}

}  // namespace

void DriftUIManager::BindRewards() {
    // The callback captures no pointer and asks Instance when the reward arrives, so it reaches
    // the manager registered at that moment or does nothing.
    RewardDispatcher::Bind("TripleReward_Drift", [] {
        if (DriftUIManager* ui = Instance.Get()) ui->TripleRewarded();
    });
}

void DriftUIManager::Awake() {
    if (!Instance) Instance.Set(this);
    BindRewards();
}

void DriftUIManager::Start() {
    bool drift = DriftModeController::DriftModeSelected();
    Show(scoreDisplayer, drift);
    Show(timeDisplayer, drift);
}

// The two limits are treated differently: star2Point itself earns the second star, while
// star3Point has to be exceeded. With limits of 1000 and 2000, a score of 999 gives 1 star, 1000
// and 2000 give 2, and 2001 gives 3. No score gives 0.
int DriftUIManager::StarsFor(int score) const {
    if (score < star2Point) return 1;
    if (score <= star3Point) return 2;
    return 3;
}

void DriftUIManager::LevelCompletedUI() {
    // Keeps a second call from paying the run again.
    if (resultsOpen_) return;
    resultsOpen_ = true;

    // What the run pays and whether it beat the high score are decided and stored now; the chain below
    // only shows them, so leaving the results at any moment loses nothing.
    moneyBeforeResults_ = SavedKeys::Money.Get();
    // The balance has to be read before this payment, because the "driftpaid" console check counts
    // from it.
    Wallet::Commit(SavedKeys::Money.name(), false, finalMoney);
    // The old record is kept before Set can overwrite it, since ShowHighScore prints it when it
    // was not beaten. Equalling the record counts as a new one.
    lastHighScore = SavedKeys::HighScore.Get();
    newHighScore_ = finalScore >= lastHighScore;
    if (newHighScore_) SavedKeys::HighScore.Set(finalScore);

    Show(drivingControlsCanvas, false);
    Show(levelCompletedMenu, true);
    // The chain types these out.
    for (Text* text : {totalScore_text, score_text, money_text, moneyNum_text, highScore_text})
        if (text) text->SetText("");
    // The buttons take taps only once they begin to show.
    for (CanvasGroup* button : {watchADButton, restartButton, mainMenuButton}) SetTappable(button, false);

    if (!levelCompletedPanel) {
        Tweens::DelayedCall(
            *this, kStarsDelaySeconds, [this] { ShowStars(); }, true);
        return;
    }
    Tweens::Fade(*levelCompletedPanel, 1, kPanelFadeSeconds)->SetEase(animationEase)->OnComplete([this] {
        Tweens::DelayedCall(
            *this, kStarsDelaySeconds, [this] { ShowStars(); }, true);
    });
}

void DriftUIManager::ShowStars() {
    int stars = StarsFor(finalScore);
    Image* lastFilled = nullptr;
    for (size_t i = 0; i < starImages.size(); ++i) {
        Image* star = starImages[i];
        if (!star) continue;
        star->gameObject().SetActive(true);
        if (static_cast<int>(i) < stars) {
            star->sprite = filledStar;
            star->color = kWhite;
            // Filled stars start at twice their size and shrink to 0.82 in the tween below.
            star->transform().localScale = kFilledStarScale;
            lastFilled = star;
        } else {
            star->sprite = emptyStar;
            star->color = kEmptyStarColor;
        }
    }
    // This happens when there are no star images or the places to be filled are null. No tween
    // would then report completion, so the chain is carried on by hand.
    if (!lastFilled) {
        AfterStars();
        return;
    }
    // The tweens start in a second pass because the last filled star is known only after the
    // first. It alone carries the callback, so AfterStars runs once however many stars are
    // growing.
    for (Image* star : starImages) {
        if (!star || star->sprite != filledStar) continue;
        Tween* grow = Tweens::Scale(star->transform(), kStarEndScale, starAnimDuration)->SetEase(starsEase);
        if (star == lastFilled) grow->OnComplete([this] { AfterStars(); });
    }
}

// The nesting keeps the order strict: a block slides in, then its label is typed, then its number,
// and only then does the next block move. Language texts are fetched when their step begins, not
// when the chain is set up.
void DriftUIManager::AfterStars() {
    MoveLocal(totalScoreDisplayer, lastTransform_TS, animationEase, [this] {
        Type(totalScore_text, LanguageManager::Current().totalScore, animationEase, [this] {
            Type(score_text, FormatGrouped(finalScore), animationEase, [this] {
                MoveLocal(moneyDisplayer, lastTransform_Money, animationEase, [this] {
                    Type(money_text, LanguageManager::Current().totalMoney, animationEase, [this] {
                        Type(moneyNum_text, FormatGrouped(finalMoney), animationEase,
                             [this] { ShowHighScore(); });
                    });
                });
            });
        });
    });
}

void DriftUIManager::ShowHighScore() {
    const Language& lang = LanguageManager::Current();
    if (!newHighScore_) {
        Type(highScore_text, lang.highScore + ": " + FormatGrouped(lastHighScore), animationEase,
             [this] { ShowButtons(); });
        return;
    }
    std::string line = lang.highScore + ": " + FormatGrouped(finalScore);
    // The line is captured by value because the lambda may run from the blink's completion, long
    // after this method has returned.
    auto typeHighScore = [this, line] {
        Type(highScore_text, line, animationEase, [this] { ShowButtons(); });
    };
    if (!newHighScore_text) {
        typeHighScore();
        return;
    }
    newHighScore_text->SetText(lang.newHighScore);
    newHighScore_text->gameObject().SetActive(true);
    // An odd number of yoyo passes ends at the target, so the label stays visible at alpha 1 after
    // 0.6 s of blinking. Only then is the high score typed.
    Tweens::Fade(*newHighScore_text, 1, kNewHighScoreBlinkSeconds)
        ->SetEase(animationEase)
        ->SetLoops(3, LoopType::Yoyo)
        ->OnComplete(typeHighScore);
}

void DriftUIManager::FadeButtonIn(CanvasGroup* button, std::function<void()> then) {
    if (!button) {
        if (then) then();
        return;
    }
    // The button takes taps from the first update with a visible alpha and does not wait for the
    // 0.7 s fade to end. The next button starts only when this fade is complete.
    Tween* fade = Tweens::Fade(*button, 1, kButtonFadeSeconds)->SetEase(animationEase)->OnUpdate([button] {
        if (button->alpha > 0) button->interactable = true;
    });
    if (then) fade->OnComplete(std::move(then));
}

void DriftUIManager::ShowButtons() {
    if (moreMoney_text) {
        // The run's money has been paid once already, so tripling it adds two more shares: 500
        // earned shows 1000. The 2LL makes the multiplication 64 bits wide, so a large amount
        // cannot overflow int.
        moreMoney_text->SetText("+" + FormatGrouped(2LL * finalMoney));
        Tweens::Scale(moreMoney_text->transform(), kPulseScale, kPulseSeconds)
            ->SetEase(animationEase)
            ->SetLoops(-1, LoopType::Yoyo);
    }
    FadeButtonIn(watchADButton,
                 [this] { FadeButtonIn(restartButton, [this] { FadeButtonIn(mainMenuButton, nullptr); }); });
}

void DriftUIManager::TripleReward() {
    // A video that pays nothing leaves the button usable.
    Handle<Button> button(tripleRewardButton);
    // The name must match the one in BindRewards, which leads to TripleRewarded. The callback
    // holds a handle and not a pointer, as the button may be gone when the video ends.
    Ads::ShowRewardedVideo("TripleReward_Drift", [button] {
        if (Button* b = button.Get()) b->Rearm();
    });
}

void DriftUIManager::TripleRewarded() {
    // Once per results screen, however often the reward is reported.
    if (!resultsOpen_ || tripleRewardPaid_) {
        Log::Info("The drift reward was already paid for this run; nothing paid.");
        return;
    }
    tripleRewardPaid_ = true;
    // Apply adds finalMoney to itself, so this pays two shares on top of the one from
    // LevelCompletedUI, three in all. The paid flag is set first, so a repeated report stops at
    // the test above.
    Wallet::Commit(SavedKeys::Money.name(), false, Wallet::Apply(finalMoney, false, finalMoney));
    if (tripleRewardButton) tripleRewardButton->interactable = false;
}

void DriftUIManager::Pause() {
    isPaused = true;
    ToggleAllAudios(false);
    // The scene clock stands still at scale 0, and the countdown is computed from that clock, so a
    // pause costs the player no run time.
    Time::SetTimeScale(0);
    if (DriftModeController* run = DriftModeController::Instance.Get()) run->stopTimer = true;
    Show(drivingControlsCanvas, false);
    Show(pauseMenu, true);
}

void DriftUIManager::Resume() {
    isPaused = false;
    Time::SetTimeScale(1);
    ToggleAllAudios(true);
    if (DriftModeController* run = DriftModeController::Instance.Get()) run->stopTimer = false;
    Show(pauseMenu, false);
    Show(drivingControlsCanvas, true);
}

void DriftUIManager::Settings() {
    if (settingsMenu) settingsMenu->SetActive(!settingsMenu->activeSelf());
}

void DriftUIManager::ToggleAllAudios(bool on) {
    const bool present = SavedKeys::Sound.Has();
    const int sound = SavedKeys::Sound.Get();
    // A stored value other than 0 or 1 leaves every source as it is. A missing key passes and goes
    // by the value Get returns for it.
    if (present && sound != 0 && sound != 1) return;
    // With the sound setting off, even Resume comes out as a stop.
    const bool play = on && sound == 1;

    std::vector<AudioSource*> sources;
    // The lw:: is needed because inside this class the plain name Settings means the method.
    std::vector<lw::Settings*> panels;
    const Scene& scene = engine().scene();
    for (size_t i = 0; i < scene.rootCount(); ++i) {
        scene.root(i)->GetComponentsInChildren<AudioSource>(sources, true);
        scene.root(i)->GetComponentsInChildren<lw::Settings>(panels, true);
    }
    // Music the player switched off stays off.
    auto switchedOffMusic = [&panels](const AudioSource* source) {
        // A source counts as music when it is the very object that one of the collected panels
        // holds as music or driftMusic; other sources are not affected by the Music key.
        if (SavedKeys::Music.Get() != 0) return false;
        for (const lw::Settings* panel : panels)
            if (source == panel->music || source == panel->driftMusic) return true;
        return false;
    };
    for (AudioSource* source : sources) {
        // Stopping reaches all collected sources, whereas playing leaves out those that are
        // inactive or disabled.
        if (!play) {
            source->Stop();
        } else if (source->isActiveAndEnabled() && !switchedOffMusic(source)) {
            source->Play();
        }
    }
}

void DriftUIManager::HideFunLevelCompletedMenu() {
    if (FunModeController* fun = FunModeController::Instance.Get()) Show(fun->levelCompletedMenu, false);
}

// Both exits ask this first, so a second tap during a load cannot start another one or show
// another ad.
bool DriftUIManager::Leaving() const {
    if (!loader_.loading()) return false;
    Log::Info("The drift scene is already being left; the tap does nothing.");
    return true;
}

void DriftUIManager::MainMenu() {
    if (Leaving()) return;
    // Pause left the time scale at 0. It is restored here without going through Resume, which
    // would also restart the audio and bring back the driving controls.
    if (isPaused) Time::SetTimeScale(1);
    HideFunLevelCompletedMenu();
    Ads::ShowInterstitial();
    ChangeScene(1);
}

void DriftUIManager::Restart() {
    if (Leaving()) return;
    if (isPaused) Time::SetTimeScale(1);
    // Here the load is started before the ad is requested, the reverse of MainMenu.
    ChangeScene(3);
    HideFunLevelCompletedMenu();
    Ads::ShowInterstitial();
}

void DriftUIManager::ChangeScene(int sceneIndex) {
    // The loader works with its own fields, so this screen's widgets are handed over before the
    // call; the car icon is set to null because this screen supplies none.
    loader_.loadingScreen = loadingScreen;
    loader_.loadingSlider = loadingSlider;
    loader_.carLoadingIcon = nullptr;
    loader_.loadingText = loadingText;
    loader_.ChangeScene(*this, sceneIndex);
}

}  // namespace lw
