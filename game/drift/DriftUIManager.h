#pragma once
// The screens around the driving in the "waterfront" scene: in drift mode the star-rated results with
// the high score, the money and the tripled reward; in both modes the pause menu, the settings panel and
// the loading screen every way out of the scene goes through.
//
// The results pay at once when they open ("Money" and "HighScore" are written then); the animated chain
// that follows only shows what was decided, and its buttons take taps only once they begin to show.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ease.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/shell/SceneLoader.h"

namespace lw {

class Button;
class CanvasGroup;
class GameObject;
class Image;
class Slider;
class Text;

class DriftUIManager : public Component {
  public:
    static inline InstanceSlot<DriftUIManager> Instance;

    GameObject* drivingControlsCanvas = nullptr;
    GameObject* levelCompletedMenu = nullptr;
    CanvasGroup* levelCompletedPanel = nullptr;
    GameObject* settingsMenu = nullptr;
    GameObject* loadingScreen = nullptr;
    Slider* loadingSlider = nullptr;
    Text* loadingText = nullptr;
    GameObject* pauseMenu = nullptr;
    Button* tripleRewardButton = nullptr;
    int finalScore = 0;
    int finalMoney = 0;
    EaseCurve animationEase = Ease::OutQuad;
    EaseCurve starsEase = Ease::OutBack;
    std::string filledStar = "star_filled", emptyStar = "star_empty";
    std::vector<Image*> starImages;
    float starAnimDuration = 1.5f;
    int star2Point = 10000;
    int star3Point = 50000;
    GameObject* totalScoreDisplayer = nullptr;  // the results' score block
    GameObject* scoreDisplayer = nullptr;       // the driving screen's score display
    GameObject* timeDisplayer = nullptr;        // the driving screen's time display
    Text* totalScore_text = nullptr;
    Text* score_text = nullptr;
    Text* newHighScore_text = nullptr;
    Text* highScore_text = nullptr;
    int lastHighScore = 0;
    Vec3 lastTransform_TS{};
    GameObject* moneyDisplayer = nullptr;
    Text* money_text = nullptr;
    Text* moneyNum_text = nullptr;
    Vec3 lastTransform_Money{};
    CanvasGroup* mainMenuButton = nullptr;
    CanvasGroup* restartButton = nullptr;
    CanvasGroup* watchADButton = nullptr;
    Text* moreMoney_text = nullptr;
    bool isPaused = false;

    void Awake() override;
    void Start() override;

    // Opens the results of a finished run.
    void LevelCompletedUI();
    void MainMenu();
    void Restart();
    void Pause();
    void Resume();
    void Settings();
    void TripleReward();
    // The rewarded video of "TripleReward_Drift" was watched.
    void TripleRewarded();
    void ToggleAllAudios(bool on);
    void ChangeScene(int sceneIndex);

    // Stars for a score: 1 below `star2Point`, 2 up to `star3Point` inclusive, 3 above.
    int StarsFor(int score) const;
    // Binds the drift reward placement to the live instance.
    static void BindRewards();

    bool resultsOpen() const { return resultsOpen_; }
    // True (and logged) once a scene change has started: the ways out act once (also those of fun mode).
    bool Leaving() const;
    // The saved money just before the results paid (for checks of what they paid).
    int moneyBeforeResults() const { return moneyBeforeResults_; }

  private:
    // The fun-mode controller's completed screen, on the same object, goes when the scene is left.
    void HideFunLevelCompletedMenu();
    void ShowStars();
    void AfterStars();
    void ShowHighScore();
    void ShowButtons();
    void FadeButtonIn(CanvasGroup* button, std::function<void()> then);

    SceneLoader loader_;
    bool resultsOpen_ = false;
    int moneyBeforeResults_ = 0;
    bool newHighScore_ = false;
    bool tripleRewardPaid_ = false;
};

}  // namespace lw
