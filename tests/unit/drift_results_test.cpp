// The drift run around its scoring: the opening sequence that starts the run, the results chain with its
// stars, high score and buttons, the money written when the results open, the tripled reward, pause and
// the audio switch.
#include "drift_fixture.h"
#include "engine/core/Animator.h"
#include "engine/core/AudioSource.h"
#include "engine/core/NumberFormat.h"
#include "game/localisation/Settings.h"
#include "game/services/RewardDispatcher.h"
#include "vehicle/CarCamera.h"

namespace lw::testing {
namespace {

// The reward dispatcher keeps static state, so it is cleared on both sides of a test. Otherwise an
// opened or paid placement would carry over into the next one.
class DriftResultsTest : public DriftSceneTest {
  protected:
    void SetUp() override {
        DriftSceneTest::SetUp();
        RewardDispatcher::ResetForTests();
    }
    void TearDown() override {
        RewardDispatcher::ResetForTests();
        DriftSceneTest::TearDown();
    }
    // Opens the results for a run that scored `score` and earned `money`.
    void Finish(int score, int money) {
        // Stands in for the scoring, which normally hands over both values, and then ends the run
        // by the same GameOver call. The objects exist only after Load, so that must come first.
        ui->finalScore = score;
        ui->finalMoney = money;
        run->GameOver();
    }
};

TEST_F(DriftResultsTest, StarsByScore) {
    Load();
    // The pairs sit on both sides of each edge: 10000 already earns the second star, while 50000
    // does not yet earn the third.
    const std::pair<int, int> cases[] = {{0, 1}, {9999, 1}, {10000, 2}, {50000, 2}, {50001, 3}};
    for (auto [score, stars] : cases) EXPECT_EQ(ui->StarsFor(score), stars) << score;
}

TEST_F(DriftResultsTest, ResultsPayAtOnceAndTheChainOnlyShowsIt) {
    Prefs::SetInt("Money", 1000);
    Prefs::SetInt("HighScore", 20000);
    Load();
    // 12345 stays below the saved 20000 and earns two stars; the money becomes 1000 + 2234 = 3234.
    Finish(12345, 2234);
    // Stored when the results open, before any animation: leaving now loses nothing.
    EXPECT_EQ(Prefs::GetInt("Money", 0), 3234);
    EXPECT_EQ(Prefs::GetInt("HighScore", 0), 20000);  // not beaten
    EXPECT_TRUE(ui->levelCompletedMenu->activeSelf());
    EXPECT_FALSE(ui->drivingControlsCanvas->activeSelf());
    // Transparent buttons take no taps.
    for (CanvasGroup* b : {ui->watchADButton, ui->restartButton, ui->mainMenuButton}) {
        // The flag on the group must also reach the Button on the same object, so both are
        // checked.
        EXPECT_FALSE(b->interactable);
        EXPECT_FALSE(b->gameObject().GetComponent<Button>()->CanBeTapped());
    }

    Seconds(0.3f);  // the panel has faded in; the stars wait 0.2 s more
    EXPECT_FLOAT_EQ(ui->levelCompletedPanel->alpha, 1);
    EXPECT_FALSE(ui->starImages[0]->gameObject().activeSelf());
    Seconds(0.2f);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ui->starImages[i]->gameObject().activeSelf());
    // 12345 lies between 10000 and 50000, so two stars are filled. The third is shown as well, but
    // with the empty sprite and at about 59% opacity (150 / 255).
    EXPECT_EQ(ui->starImages[0]->sprite, ui->filledStar);
    EXPECT_EQ(ui->starImages[1]->sprite, ui->filledStar);
    EXPECT_EQ(ui->starImages[2]->sprite, ui->emptyStar);
    EXPECT_NEAR(ui->starImages[2]->color.a, 150.0f / 255.0f, 1e-4f);

    // Long enough for the rest of the chain to finish, so the checks below see final values and
    // not a count or fade under way.
    Seconds(8);
    EXPECT_FLOAT_EQ(ui->starImages[0]->transform().localScale.x, 0.82f);
    EXPECT_EQ(ui->totalScore_text->text, "TOTAL SCORE:");
    EXPECT_EQ(ui->score_text->text, "12,345");
    EXPECT_EQ(ui->money_text->text, "MONEY:");
    EXPECT_EQ(ui->moneyNum_text->text, "2,234");
    EXPECT_EQ(ui->highScore_text->text, "HIGH SCORE: 20,000");
    EXPECT_FALSE(ui->newHighScore_text->gameObject().activeSelf());
    // The offer shows what would be added, not the new sum: 2 x 2234 = 4468 on top of the 2234
    // already paid makes three times the run's money.
    EXPECT_EQ(ui->moreMoney_text->text, "+4,468");
    for (CanvasGroup* b : {ui->watchADButton, ui->restartButton, ui->mainMenuButton}) {
        EXPECT_FLOAT_EQ(b->alpha, 1);
        EXPECT_TRUE(b->gameObject().GetComponent<Button>()->CanBeTapped());
    }
    // Display only: the chain stored nothing more.
    EXPECT_EQ(Prefs::GetInt("Money", 0), 3234);
    // A second end of the run does not open or pay the results again.
    run->GameOver();
    EXPECT_EQ(Prefs::GetInt("Money", 0), 3234);
}

TEST_F(DriftResultsTest, ATieIsANewHighScoreAndSoIsAnyFirstScore) {
    // Each row gives the saved score, the new score and whether it counts as a record. -1 is this
    // test's own mark for a missing key, which differs from a saved 0: even a score of 0 is then a
    // record.
    for (auto [saved, score, isNew] : {std::tuple{-1, 0, true}, std::tuple{5000, 5000, true},
                                       std::tuple{5000, 4999, false}, std::tuple{5000, 60000, true}}) {
        if (saved < 0)
            Prefs::DeleteKey("HighScore");
        else
            Prefs::SetInt("HighScore", saved);
        Load();
        Finish(score, 10);
        // The fallback of -7 matches no score used here, so a record that was not stored cannot
        // pass unnoticed, not even the first score of 0.
        EXPECT_EQ(Prefs::GetInt("HighScore", -7), isNew ? score : saved) << saved << " " << score;
        Seconds(9);
        EXPECT_EQ(ui->newHighScore_text->gameObject().activeSelf(), isNew) << saved << " " << score;
        std::string best = FormatGrouped(isNew ? score : saved);
        EXPECT_EQ(ui->highScore_text->text, "HIGH SCORE: " + best);
        if (isNew) {
            EXPECT_EQ(ui->newHighScore_text->text, "NEW HIGH SCORE!");
            EXPECT_FLOAT_EQ(ui->newHighScore_text->color.a, 1);  // three blinks end shown
        }
        EXPECT_EQ(ui->StarsFor(score) == 3, score > 50000);
    }
}

TEST_F(DriftResultsTest, TheTripledRewardPaysTwiceTheMoneyOnce) {
    Prefs::SetInt("Money", 100);
    Load();
    Finish(30000, 3500);
    EXPECT_EQ(Prefs::GetInt("Money", 0), 3600);
    // A video for another placement pays nothing here.
    RewardDispatcher::Open("x3MoreReward");
    RewardDispatcher::Dispatch("x3MoreReward");
    EXPECT_EQ(Prefs::GetInt("Money", 0), 3600);
    // The drift reward, reported twice and offered again: paid once.
    RewardDispatcher::Open("TripleReward_Drift");
    // True means that the reward found a taker. The calls after it go through the same placement
    // again, reopened once, and must leave the money alone.
    EXPECT_TRUE(RewardDispatcher::Dispatch("TripleReward_Drift"));
    RewardDispatcher::Dispatch("TripleReward_Drift");
    RewardDispatcher::Open("TripleReward_Drift");
    RewardDispatcher::Dispatch("TripleReward_Drift");
    // The run's 3500 was paid when the results opened, so the video adds only the other two
    // thirds, 2 x 3500 = 7000, for 10600 in all.
    EXPECT_EQ(Prefs::GetInt("Money", 0), 3600 + 7000);
    EXPECT_FALSE(ui->tripleRewardButton->interactable);
    Seconds(9);
    EXPECT_EQ(ui->moneyNum_text->text, "3,500");  // the money block keeps showing the run's money
}

TEST_F(DriftResultsTest, PauseStopsTheTimerAndResumeGivesItBack) {
    Load();
    ui->Pause();
    EXPECT_TRUE(ui->isPaused);
    // Pausing both sets the run's own flag and stops game time; Resume has to undo the two
    // together, or the countdown would stay stopped.
    EXPECT_TRUE(run->stopTimer);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(ui->pauseMenu->activeSelf());
    EXPECT_FALSE(ui->drivingControlsCanvas->activeSelf());
    // The same call opens and closes the settings, so the second one must find them open.
    ui->Settings();
    EXPECT_TRUE(ui->settingsMenu->activeSelf());
    ui->Settings();
    EXPECT_FALSE(ui->settingsMenu->activeSelf());
    ui->Resume();
    EXPECT_FALSE(run->stopTimer);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(ui->pauseMenu->activeSelf());
    EXPECT_TRUE(ui->drivingControlsCanvas->activeSelf());
}

TEST_F(DriftResultsTest, AudioFollowsTheSoundSettingAndSwitchedOffMusicStaysOff) {
    AudioSource *engineSound = nullptr, *music = nullptr;
    // Runs again on each Load in the loop below, which points both sounds at the newest scene.
    extraBuild = [&](Scene& s) {
        engineSound = s.CreateObject("engineSound")->AddComponent<AudioSource>("engine");
        GameObject* panel = s.CreateObject("settings");
        auto* settings = panel->AddComponent<Settings>();
        music = s.CreateObject("driftMusic", panel)->AddComponent<AudioSource>("drift_music");
        settings->driftMusic = music;
    };
    struct Case {
        int sound;  // -1: no key
        int music;  // -1: no key
        bool enginePlays, musicPlays;
    };
    // A missing key acts like 1. Sound 0 silences the engine and the music even with Music at 1,
    // while Music 0 silences the music alone.
    const Case cases[] = {{-1, -1, true, true}, {1, 1, true, true},  {0, 1, false, false},
                          {2, 1, true, true},   {1, 0, true, false}, {-1, 0, true, false}};
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        // DeleteAll also removes the mode that the fixture selected, so it is put back. All keys
        // must be in place before Load, where the music's enabled state is decided.
        Prefs::SetInt("DriftModeSelected", 1);
        if (c.sound >= 0) Prefs::SetInt("Sound", c.sound);
        if (c.music >= 0) Prefs::SetInt("Music", c.music);
        Load();
        engineSound->Play();
        // With Music at 0 the source is already disabled here. For the other rows it must be
        // playing before the pause, or the check after Resume would prove nothing.
        if (music->enabled()) music->Play();
        ui->Pause();
        // Sound 2 is left alone altogether; otherwise a pause stops everything.
        EXPECT_EQ(engineSound->isPlaying(), c.sound == 2) << c.sound << " " << c.music;
        ui->Resume();
        EXPECT_EQ(engineSound->isPlaying(), c.enginePlays) << c.sound << " " << c.music;
        EXPECT_EQ(music->isPlaying(), c.musicPlays) << c.sound << " " << c.music;
    }
}

TEST_F(DriftResultsTest, TheOpeningEndsWhenTheCameraMoveCompletes) {
    Animator *cinematic = nullptr, *cameraAnimator = nullptr;
    CarCamera* camera = nullptr;
    Animator* marker = nullptr;
    extraBuild = [&](Scene& s) {
        // The camera sits in a rig raised by a metre, so its local height never equals the world height
        // the move ends at.
        GameObject* rig = s.CreateObject("rig");
        rig->transform.localPosition = {0, 1, 0};
        GameObject* cam = s.CreateObject("camera", rig);
        cam->transform.localPosition = {20, 10, -30};
        camera = cam->AddComponent<CarCamera>();
        camera->SetEnabled(false);
        cameraAnimator = cam->AddComponent<Animator>();
        GameObject* film = s.CreateObject("cinematic");
        cinematic = film->AddComponent<Animator>();
        // A second Animator used only for its enabled flag: the run controller takes its being
        // switched off as the sign that the cinematic is over.
        marker = film->AddComponent<Animator>();
        run->camera = camera;
        run->cameratransform = &cam->transform;
        run->cameraanimator = cameraAnimator;
        run->cinematicanimator = cinematic;
        run->targetscript = marker;
        run->süre = 1.5f;
        // Hidden at first, so that finding it active later proves the end of the opening has shown
        // it.
        run->menu->SetActive(false);
    };
    Load();
    // A full second passes with the marker still enabled and nothing starts, so it is the marker
    // and not elapsed time that sets the opening going.
    Seconds(1);
    EXPECT_FALSE(run->timerStarted);
    EXPECT_FALSE(cinematic->WasTriggered("Play"));
    marker->SetEnabled(false);  // the cinematic has played
    Frames(1);
    EXPECT_TRUE(cinematic->WasTriggered("Play"));
    EXPECT_FALSE(cameraAnimator->enabled());
    EXPECT_FALSE(run->iscameraenabled);
    // Copied once the camera move has begun, so the final position is compared with the goal of
    // this move.
    const Vec3 target = run->targetposition;
    float started = SecondsUntil(3, [&] { return run->timerStarted; });
    // The move lasts the 1.5 s set above; three frames, 0.05 s, allow for the steps at which it
    // starts and ends.
    EXPECT_NEAR(started, 1.5f, 3 * kDriftFrame);
    EXPECT_TRUE(run->menu->activeSelf());
    EXPECT_TRUE(camera->enabled());
    EXPECT_TRUE(run->iscameraenabled);
    // Compares world positions. The rig's raised metre would show up here if the move mixed local
    // and world height.
    EXPECT_NEAR(Distance(camera->transform().position(), target), 0, 0.05f);
    // The marker stays disabled for all the frames of the move, yet the trigger must fire just
    // once.
    EXPECT_EQ(cinematic->TriggerCount("Play"), 1);
}

TEST_F(DriftResultsTest, FunModeGetsTheDrivingScreenReadyAndSpawnsNothing) {
    // Replaces the fixture's drift mode, and must come before Load because the run controller
    // picks its path during the first frames.
    Prefs::SetInt("DriftModeSelected", 0);
    Animator* cinematic = nullptr;
    GameObject* engineButton = nullptr;
    extraBuild = [&](Scene& s) {
        cinematic = s.CreateObject("cinematic")->AddComponent<Animator>();
        run->cinematicanimator = cinematic;
        engineButton = s.CreateObject("startorkillbutton");
        run->startorkillbutton = engineButton;
        run->menu->SetActive(false);
    };
    Load();
    EXPECT_EQ(VehicleSettings::Shared().behaviorPreset, BehaviorPreset::Simulator);
    // Build leaves the car inactive, and in this mode the run controller must not show it.
    EXPECT_FALSE(car->gameObject().activeSelf());
    EXPECT_TRUE(run->menu->activeSelf());
    EXPECT_FALSE(cinematic->gameObject().activeSelf());
    EXPECT_TRUE(engineButton->activeSelf());
    EXPECT_FALSE(ui->scoreDisplayer->activeSelf());
    EXPECT_FALSE(ui->timeDisplayer->activeSelf());
}

}  // namespace
}  // namespace lw::testing
