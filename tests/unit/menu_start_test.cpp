// Start-up through the real scenes: the splash hands over to the main menu, the menu object's start order
// (first play before the wallet's first figures, the real level count before the first play), and the
// splash loaded again by a language change keeping one ad-service keeper.
#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localisation/LanguageManager.h"
#include "game/localisation/Settings.h"
#include "game/menus/LevelSystem.h"
#include "game/menus/MenuController.h"
#include "game/services/AdService.h"
#include "game/shell/MyAppStart.h"

namespace lw {
namespace {

// Runs the real scenes without a window, from the splash at index 0 to the main menu at index 1,
// and checks what a player would find there. The fixture only registers the scenes, so a test
// writes its saves first, then loads a scene and ticks until the expected one is current. A
// language change goes back through the splash, which rebuilds the menu: pointers into the old
// menu are dead by then, while the keeper survives. The app key tests at the end need none of this
// and use a bare engine with a recording ad service.
constexpr float kDt = 1.0f / 60.0f;

class GameStart : public ::testing::Test {
  protected:
    // Nothing is loaded here, so the saves are still empty when a test begins and it can choose
    // its own starting state.
    GameStart() {
        store.OpenInMemory();
        Prefs::Use(&store);
        engine.SetPrefs(&store);
        GameOptions options;
        options.headless = true;
        options.contentDir = LW_CONTENT_DIR;
        RegisterScenes(engine, options);
    }
    ~GameStart() override { Prefs::Use(nullptr); }

    // Runs frames until scene `index` is current (at most two seconds).
    bool RunUntilScene(int index) {
        // The scene is checked before each tick, so no frame is spent when it is already current.
        // The check after the loop catches a change made by the very last tick.
        for (int i = 0; i < 120; ++i) {
            if (engine.sceneIndex() == index) return true;
            engine.Tick(kDt);
        }
        return engine.sceneIndex() == index;
    }
    // Gives null both for a missing object and for one without a Text, so a caller that is unsure
    // of the path must check before reading.
    Text* TextAt(std::string_view path) {
        GameObject* o = engine.Find(path);
        return o ? o->GetComponent<Text>() : nullptr;
    }
    int KeepersAlive() {
        int n = 0;
        // A keeper that outlives scene changes and the copy a reloaded splash brings can sit in
        // different scenes, so both are searched. Only root objects are looked at, and those
        // already destroyed are skipped.
        for (Scene* s : {&engine.persistent(), &engine.scene()})
            for (const auto& root : s->roots())
                if (root->IsAlive() && root->GetComponent<MyAppStart>()) ++n;
        return n;
    }

    PrefsStore store;
    // Declared after the store, so it is destroyed before the store it was given.
    Engine engine;
};

TEST_F(GameStart, TheFirstMenuFrameShowsTheFirstPlayValuesAndEverySixtyLevelKeys) {
    engine.LoadSceneNow(0);
    ASSERT_TRUE(RunUntilScene(1));
    // The frame that swapped the menu in has run its first-frame and per-frame steps.
    ASSERT_NE(TextAt("**/moneyText"), nullptr);
    EXPECT_EQ(TextAt("**/moneyText")->text, "78,200");
    EXPECT_EQ(TextAt("**/goldText")->text, "3,400");
    ASSERT_NE(LevelSystem::Instance.Get(), nullptr);
    EXPECT_EQ(LevelSystem::Instance->levelAmount, 60);
    // Key names count from 1 while the levels list counts from 0, so "Level 1" belongs to
    // levels[0]. The check for "Level 61" pins the upper end.
    for (int n = 1; n <= 60; ++n) EXPECT_TRUE(Prefs::HasKey("Level " + std::to_string(n))) << n;
    EXPECT_FALSE(Prefs::HasKey("Level 61"));
    EXPECT_EQ(TextAt("**/parkingModeInfo")->text, "LEVELS: 1/60");
    EXPECT_TRUE(LevelSystem::Instance->levels[0]->interactable) << "level 1 reads open on the first start";
    EXPECT_FALSE(LevelSystem::Instance->levels[1]->interactable);
}

TEST_F(GameStart, ALanguageChangeRestartsAtTheSplashWithOneKeeper) {
    engine.LoadSceneNow(0);
    ASSERT_TRUE(RunUntilScene(1));
    ASSERT_EQ(KeepersAlive(), 1);
    MyAppStart* keeper = MyAppStart::instance.Get();
    ASSERT_NE(keeper, nullptr);
    // Kept for comparing addresses later and not to be read through, since the splash brings in a
    // new manager.
    LanguageManager* firstManager = LanguageManager::Instance.Get();

    auto* settings = engine.Find("MenuController")->GetComponent<Settings>();
    ASSERT_NE(settings, nullptr);
    // Saves the language and sends the game back to the splash; the change of scene comes with a
    // later frame, hence the wait below.
    settings->ChangeLanguage("TUR");
    EXPECT_EQ(Prefs::GetString("Language"), "TUR");
    ASSERT_TRUE(RunUntilScene(0));
    engine.Tick(kDt);  // the splash's copy of the keeper removes itself at the end of its first frame
    EXPECT_EQ(KeepersAlive(), 1);
    EXPECT_EQ(MyAppStart::instance.Get(), keeper);
    EXPECT_TRUE(Log::Contains(MyAppStart::kDuplicateLog));
    EXPECT_NE(LanguageManager::Instance.Get(), firstManager) << "the new manager takes over";
    ASSERT_TRUE(RunUntilScene(1));
    EXPECT_EQ(KeepersAlive(), 1);
    // The menu is built again in Turkish.
    EXPECT_EQ(LanguageManager::Current().name, "TUR");
    EXPECT_EQ(TextAt("**/driveButton/Text")->text, "SÜR");
}

TEST_F(GameStart, TheSettingsPanelMarksTheActiveLanguage) {
    // Written before the splash loads, so the first menu is already built in German.
    Prefs::SetString("Language", "GER");
    engine.LoadSceneNow(0);
    ASSERT_TRUE(RunUntilScene(1));
    engine.Tick(kDt);
    auto* settings = engine.Find("MenuController")->GetComponent<Settings>();
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->languageButtons.size(), 7u);
    // Joins the names of all marked buttons, so two marks would give a longer string and fail the
    // comparison. Buttons that are not marked must carry the deselected colour. The panel pointer
    // is captured by reference, which lets the same lambda serve the rebuilt menu.
    auto marked = [&] {
        std::string chosen;
        for (Button* b : settings->languageButtons) {
            if (b->targetGraphic->color == settings->selectedColor)
                chosen += b->gameObject().name;
            else
                EXPECT_EQ(b->targetGraphic->color, settings->deselectedColor) << b->gameObject().name;
        }
        return chosen;
    };
    EXPECT_EQ(marked(), "GER");
    EXPECT_EQ(TextAt("**/driveButton/Text")->text, "FAHREN");
    settings->ChangeLanguage("ARA");
    ASSERT_TRUE(RunUntilScene(0));
    ASSERT_TRUE(RunUntilScene(1));
    engine.Tick(kDt);
    // The old panel went with the old menu, so it must be looked up again before marked() runs.
    settings = engine.Find("MenuController")->GetComponent<Settings>();
    EXPECT_EQ(marked(), "ARA");
    EXPECT_EQ(TextAt("**/driveButton/Text")->text, "قيادة");
}

TEST_F(GameStart, TheMenuLoadingScreenShowsATipOfTheActiveTable) {
    Prefs::SetString("Language", "TUR");
    engine.LoadSceneNow(0);
    ASSERT_TRUE(RunUntilScene(1));
    GameObject* screen = engine.Find("**/loadingScreen");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextAt("**/loadingScreen/tipsHeader")->text, "");
    // The header is empty while the screen is hidden; showing the screen is what fills it, and two
    // frames are run before it is read.
    screen->SetActive(true);
    engine.Tick(kDt);
    engine.Tick(kDt);
    const Language& turkish = LanguageManager::Current();
    const std::string header = TextAt("**/loadingScreen/tipsHeader")->text;
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    // The number is then cut off by the prefix's length in bytes, which differs from its letter
    // count because some letters take more than one byte.
    ASSERT_EQ(header.rfind("İPUCU #", 0), 0u) << header;
    const int number = std::stoi(header.substr(std::string("İPUCU #").size()));
    ASSERT_GE(number, 1);
    ASSERT_LE(number, 15);
    // Tips are numbered from 1 on screen and from 0 in the table: "#1" is tips[0] and "#15" is
    // tips[14].
    EXPECT_EQ(TextAt("**/loadingScreen/tip")->text, turkish.tips[static_cast<size_t>(number - 1)]);
}

// The "+" beside the gold figure of the real menu sits right of a three-, four- or five-digit balance.
TEST_F(GameStart, ThePlusIconFollowsTheDigitsOfTheGoldBalance) {
    float placed[4] = {};
    const int balances[4] = {999, 1000, 9999, 10000};
    for (int i = 0; i < 4; ++i) {
        // With the first play marked as over, the start should keep the balance set here and not
        // bring in the first-play gold of 3,400.
        Prefs::SetInt("FirstPlay", 1);
        Prefs::SetInt("Gold", balances[i]);
        // Loads the menu directly, without the splash, once for each balance in the same engine.
        engine.LoadSceneNow(1);
        for (int f = 0; f < 6; ++f) engine.Tick(kDt);
        GameObject* plus = engine.Find("**/goldPanel/plusIcon");
        ASSERT_NE(plus, nullptr);
        placed[i] = plus->GetComponent<RectTransform>()->anchoredPosition.x;
        EXPECT_FLOAT_EQ(plus->GetComponent<RectTransform>()->anchoredPosition.y, 0);
    }
    // Only the order of the positions is checked, not their pixels, so the layout may move as long
    // as a longer figure pushes the icon further right.
    EXPECT_LT(placed[0], placed[1]) << "999 is three digits, 1,000 four";
    EXPECT_FLOAT_EQ(placed[1], placed[2]) << "1,000 and 9,999 are both four digits";
    EXPECT_LT(placed[2], placed[3]) << "10,000 is five digits";
}

TEST(AppKey, EightLowercaseHexCharactersOnly) {
    for (const char* good : {"5e1f0c7a", "00000000", "abcdef12"})
        EXPECT_TRUE(MyAppStart::IsValidAppKey(good)) << good;
    // The cases cover one character too few and one too many, then strings of exactly eight that
    // hold a capital, a letter past f, a blank or a newline, so the length alone is not enough.
    for (const char* bad : {"", "5e1f0c7", "5e1f0c7a0", "5E1F0C7A", "5e1f0c7g", "5e1f 0c7", "5e1f0c7\n"})
        EXPECT_FALSE(MyAppStart::IsValidAppKey(bad)) << bad;
}

// Writes the two start-up calls into one string, so a single comparison checks their order, number
// and key. The other calls do nothing and report no ad as ready.
class KeyRecordingAds final : public AdService {
  public:
    std::string GetAdvertiserId() override { return "id"; }
    void ValidateIntegration() override { calls += "validate;"; }
    void Init(std::string_view key) override { calls += "init " + std::string(key) + ";"; }
    void OnApplicationPause(bool) override {}
    bool IsInterstitialReady() override { return false; }
    void LoadInterstitial() override {}
    void ShowInterstitial() override {}
    bool IsRewardedVideoAvailable() override { return false; }
    void ShowRewardedVideo(std::string_view) override {}
    std::string calls;
};

TEST(AppKey, TheKeeperStartsTheServiceOnlyWithAWellFormedKey) {
    struct Case {
        const char* key;
        const char* calls;
    };
    // The validation call is made whatever the key; a malformed or empty key stops only the init.
    for (const Case& c : {Case{"5e1f0c7a", "validate;init 5e1f0c7a;"}, Case{"5E1F0C7A", "validate;"},
                          Case{"", "validate;"}}) {
        SCOPED_TRACE(c.key);
        KeyRecordingAds ads;
        AdService::Install(&ads);
        Log::ClearCaptured();
        // The key is static, so it has to be set before the scene creates the component that reads
        // it.
        MyAppStart::appKey = c.key;
        {
            // The inner scope destroys the engine and its keeper while the recording service is
            // still installed.
            Engine engine;
            engine.AddScene("first",
                            [](Scene& s) { s.CreateObject("MyAppStart")->AddComponent<MyAppStart>(); });
            engine.LoadSceneNow(0);
            engine.Tick(kDt);
        }
        AdService::Install(nullptr);
        EXPECT_EQ(ads.calls, c.calls);
        EXPECT_EQ(Log::Contains(MyAppStart::kBadKeyLog), std::string(c.key) != "5e1f0c7a");
    }
    // The key would otherwise stay set for tests that run later in the same process.
    MyAppStart::appKey.clear();
}

}  // namespace
}  // namespace lw
