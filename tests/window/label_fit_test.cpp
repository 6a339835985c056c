// Every label of every scene in every language, measured as the window draws it: after best fit the text
// lies inside its rectangle at no less than its minimum size. Two window sizes are checked, since sizes
// round to whole pixels.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localisation/LanguageManager.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/AnalyticsServices.h"
#include "platform/sdl/ui/CanvasMapping.h"
#include "platform/sdl/ui/RichText.h"
#include "platform/sdl/ui/TextRenderer.h"

namespace lw {
namespace {

// Loads one scene per language into a headless engine, gathers its Text components and measures
// their strings with the window's TextRenderer. The test parameter is the scene index: the test
// body walks the language codes, Overflowing builds the scene and hands the labels to Check, and
// Check appends a line to the list for a text that does not fit. The fonts opened in SetUp are
// shared by all measurements of a test. Overflowing also leaves the number of labels it gathered
// in checked_, which the test body reads afterwards.
constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const kCodes[] = {"ENG", "TUR", "GER", "RUS", "SPA", "FRE", "ARA"};

// Prepends the parents' names from the inside out, so a label "tip" under "Panel" under "Canvas"
// reads "Canvas/Panel/tip" in the failure list.
std::string PathOf(const GameObject& o) {
    std::string path = o.name;
    for (const GameObject* p = o.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

// The walk starts at the object itself, so a label sitting on the canvas object counts too.
bool UnderCanvas(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p->GetComponent<Canvas>()) return true;
    return false;
}

class LabelFit : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and keeps the test body from running, but TearDown still
        // runs.
        if (!std::filesystem::exists(kRegular)) GTEST_SKIP() << "no DejaVu font";
        ASSERT_TRUE(text_.Init(kRegular, kBold));
        Log::SetEcho(false);
    }
    void TearDown() override { Log::SetEcho(true); }

    // Builds the scene in the language and returns the labels that overflow, one line each.
    std::vector<std::string> Overflowing(int sceneIndex, const std::string& code) {
        // Declared outside the inner block so that it outlives the engine, which is given its
        // address.
        PrefsStore store;
        store.OpenInMemory();
        Prefs::Use(&store);
        std::vector<std::string> bad;
        {
            auto engine = std::make_unique<Engine>();
            PhysicsWorld physics(*engine);
            engine->SetPrefs(&store);
            GameOptions options;
            options.headless = true;
            options.contentDir = LW_CONTENT_DIR;
            options.seed = 1;
            RegisterScenes(*engine, options);
            auto recorder = std::make_shared<AnalyticsRecorder>();
            AnalyticsServices::Install(recorder, recorder);
            // Written before the load, so that whatever the scene reads while it starts already
            // sees this language, level and car.
            Prefs::SetString("Language", code);
            Prefs::SetInt("SelectedLevel", 1);
            Prefs::SetInt("SelectedCar", 0);
            if (sceneIndex >= engine->sceneCount()) return bad;
            engine->LoadSceneNow(sceneIndex);
            // Three frames, 0.05 s in all, let work done in updates happen before anything is
            // measured.
            for (int i = 0; i < 3; ++i) engine->Tick(1.0f / 60.0f);
            // These point into the engine's objects, so they may be used only inside this block.
            std::vector<Text*> labels;
            for (const auto& root : engine->scene().roots())
                root->GetComponentsInChildren<Text>(labels, true);
            // Persistent objects live outside the loaded scene, so their labels have to be
            // gathered separately.
            for (const auto& root : engine->persistent().roots())
                root->GetComponentsInChildren<Text>(labels, true);
            // Besides what each label shows now, the texts it is given at play time, at their longest.
            const Language& lang = LanguageManager::Current();
            // Keyed by the object's own name, not its path: a label with that name is tried with
            // the whole list, wherever it hangs.
            const std::map<std::string, std::vector<std::string>> later = {
                {"rewardText", {lang.reward + "15,000"}},
                {"loadingText", {lang.loading + ".. %100"}},
                {"tip", lang.tips},
                {"tipsHeader", {lang.tipsHeader + " #15"}},
                {"introText", {lang.introTutorial}},
                {"resetButtonText", {lang.resetButtonTutorial}},
                {"warningText", {lang.warning1, lang.warningM, lang.warningG}},
                {"x3MoreRewardText", {"+45,000"}},
                {"gameOverHeaderText", {lang.gameOver, lang.gameOver_TimeMode}},
                {"parkingModeInfo", {lang.levels + ": 60/60"}},
                {"funInfo", {lang.levels + ": 42/42"}},
                {"driftInfo", {lang.highScore + ": 999,999"}},
                {"crashToastText", {lang.crash + " 10/10"}},
            };
            for (Text* label : labels) {
                // A label that is empty now is passed over by Check, yet its later texts are still
                // measured below.
                Check(*label, label->text, bad);
                auto it = later.find(label->gameObject().name);
                if (it == later.end()) continue;
                for (const std::string& text : it->second) Check(*label, text, bad);
            }
            // Counts the labels gathered, including those Check passes over for having no
            // RectTransform, no canvas or no text.
            checked_ = labels.size();
            // The time scale is static and outlives this engine, so a scene that changed it must
            // not affect the next language's run.
            Time::SetTimeScale(1);
        }
        Prefs::Use(nullptr);
        return bad;
    }

    // Adds at most one line per text, since it returns at the first window size that fails. It
    // returns void because ASSERT_TRUE needs that, hence the list passed by reference.
    void Check(const Text& label, const std::string& shown, std::vector<std::string>& bad) {
        const GameObject& o = label.gameObject();
        const RectTransform* rt = o.GetComponent<RectTransform>();
        if (!rt || !UnderCanvas(o) || shown.empty()) return;
        // Tags take no room on screen, so the stripped text is measured; a text made of tags alone
        // has nothing to draw.
        RichTextLook look = ParseRichText(shown);
        if (look.plain.empty()) return;
        RectFrame frame = rt->Frame();
        Rect r = frame.ToRect();
        for (int windowWidth : {1920, 1280}) {
            // The window's own arithmetic (UiRenderer::DrawText).
            CanvasMapping map = CanvasMapping::For(windowWidth, windowWidth * 9 / 16);
            // The absolute value keeps the size positive for a mirrored label. At 1280 wide the
            // scale is 2/3, so a font size of 40 becomes 26.67 and rounds to 27 px.
            const float sy = std::fabs(frame.scale.y) * map.scale;
            const bool bold = label.bold || look.bold;
            int px = static_cast<int>(std::lround(label.fontSize * sy));
            const int minPx = static_cast<int>(std::lround(label.minFontSize * sy));
            // Rounding up and two spare pixels absorb rounding: 100 units at 2/3 give 66.67, so 67
            // + 2 = 69.
            const int wrap = std::max(1, static_cast<int>(std::ceil(r.width * map.scale)) + 2);
            const int box = static_cast<int>(std::ceil(r.height * map.scale)) + 2;
            if (label.bestFit) {
                const int fitted = text_.FitSize(look.plain, px, minPx, bold, wrap, box);
                // A text typed letter by letter must fit at its own size, or it would shrink as it types.
                const std::string& name = o.name;
                if (fitted < px && (name == "introText" || name == "resetButtonText")) {
                    bad.push_back(PathOf(o) + " is typed but needs " + std::to_string(fitted) +
                                  " px instead of " + std::to_string(px) + " (window " +
                                  std::to_string(windowWidth) + ")");
                    return;
                }
                px = fitted;
            }
            int w = 0, h = 0;
            // The fitted size is measured again, so a text too large even at the size FitSize
            // settled on is still reported.
            ASSERT_TRUE(text_.Extent(look.plain, px, bold, wrap, w, h));
            if (w > wrap || h > box) {
                bad.push_back(PathOf(o) + " \"" + look.plain + "\" at " + std::to_string(px) + " px: " +
                              std::to_string(w) + "x" + std::to_string(h) + " in " + std::to_string(wrap) +
                              "x" + std::to_string(box) + " (window " + std::to_string(windowWidth) + ")");
                return;
            }
        }
    }

    TextRenderer text_;
    size_t checked_ = 0;
};

TEST_P(LabelFit, EveryLabelFitsInEveryLanguage) {
    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        std::vector<std::string> bad = Overflowing(GetParam(), code);
        std::string list;
        for (const std::string& b : bad) list += "\n  " + b;
        EXPECT_TRUE(bad.empty()) << bad.size() << " labels overflow in " << code << ":" << list;
        // Guards against an empty pass: if the scene index does not exist, the list is empty but
        // checked_ stays 0 and this fails.
        EXPECT_GT(checked_, 40u) << "every scene is full of labels";
    }
}

// The values are scene indices and become the test names Scene1 to Scene3.
INSTANTIATE_TEST_SUITE_P(Scenes, LabelFit, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Scene" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace lw
