// The console's checks on what a scene shows: negative and counted log and event checks, tappable and the
// hit-tested tap, the look of widgets (alpha, sprite, scale, anchored position, rotation, tag, material,
// text patterns), audio, animator triggers, component fields and the active language; and the registry's
// help.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/console/Console.h"
#include "engine/console/ConsoleFields.h"
#include "engine/console/ConsoleHooks.h"
#include "engine/console/ConsoleRegistry.h"
#include "engine/console/ConsoleTokenizer.h"
#include "engine/core/Animator.h"
#include "engine/core/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localisation/LanguageManager.h"
#include "game/shell/GameConsole.h"
#include "platform/headless/HeadlessLoop.h"

using namespace lw;

namespace {

// A component that shows two fields to the console.
struct Counter : Component {
    // One number and one text, so the field checks below cover both kinds of comparison.
    int hits = 3;
    std::string mode = "drift";
};

// The anchor is the parent's centre, so `at` is an offset from there. Two siblings placed at {0,
// 0} lie on top of each other, which is how the shade comes to cover a button.
GameObject* UiObject(GameObject* parent, std::string name, Vec2 at, Vec2 size) {
    GameObject* o = parent->CreateChild(std::move(name));
    o->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, at, size);
    return o;
}

// Builds one scene with an object for each kind of check. Tests either evaluate a single predicate
// with Check, which runs no frame, or play a script with Run. The console is declared last so that
// it is destroyed before the engine and the output stream it was given.
struct ConsoleChecks : ::testing::Test {
    Engine engine;
    PrefsStore store;
    std::ostringstream out;
    std::vector<std::string> clicks;
    std::unique_ptr<Console> console;

    // The scene builder is only stored by AddScene; it runs at LoadSceneNow at the end, after the
    // prefs, the commands and the Counter fields are in place.
    ConsoleChecks() {
        store.OpenInMemory();
        engine.SetPrefs(&store);
        RegisterGameConsoleCommands();
        ConsoleFields::Add<Counter>("Counter", "hits", [](const Counter& c) { return c.hits; });
        ConsoleFields::Add<Counter>("Counter", "mode", [](const Counter& c) { return c.mode; });
        // Captured log lines and events are kept outside the fixture. Left over from an earlier
        // test, they would add to the counts that the "count" and "no" checks compare.
        ConsoleEvents::Clear();
        Log::ClearCaptured();
        engine.AddScene("Ui", [this](Scene& s) {
            s.CreateObject("EventSystem")->AddComponent<EventSystem>();
            GameObject* canvas = s.CreateObject("Canvas");
            canvas->AddComponent<Canvas>();
            canvas->AddComponent<RectTransform>();
            auto button = [&](GameObject* parent, const char* name, Vec2 at) {
                GameObject* b = UiObject(parent, name, at, {200, 80});
                b->AddComponent<Image>();
                // The click handler keeps the name pointer itself, so callers must pass text that
                // outlives the scene, as the string literals below do.
                b->AddComponent<Button>()->onClick.Add([this, name] { clicks.push_back(name); });
                return b;
            };
            // A button under a panel drawn after it (later siblings are on top).
            button(canvas, "coveredButton", {0, 0});
            // At 400 by 300 around the same centre, the shade hides all of the 200 by 80 button.
            // It has no Button of its own, so a touch there clicks nothing.
            UiObject(canvas, "shade", {0, 0}, {400, 300})->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
            // A button whose label takes the touch: the touch still reaches the button.
            GameObject* labelled = button(canvas, "labelButton", {-600, 0});
            UiObject(labelled, "label", {0, 0}, {200, 80})->AddComponent<Text>("GO");
            // The image is still there to be hit, but with alpha 0 the button is reported as fully
            // transparent, which is a different reason from being covered.
            button(canvas, "clearButton", {600, 0})->GetComponent<Image>()->color.a = 0;
            // A button whose image takes no touches: nothing there takes one.
            button(canvas, "deafButton", {-600, -300})->GetComponent<Image>()->raycastTarget = false;

            GameObject* group = UiObject(canvas, "badgeGroup", {0, 400}, {300, 100});
            // This multiplies with the badge's own alpha set below: 0.5 * 0.5 = 0.25 is what the
            // alpha check must find for the badge.
            group->AddComponent<CanvasGroup>()->alpha = 0.5f;
            GameObject* badge = UiObject(group, "badge", {100, 50}, {64, 64});
            Image* image = badge->AddComponent<Image>("icon_star");
            image->color = {1, 1, 1, 0.5f};
            badge->tag = "Finish";
            badge->transform.localScale = {2, 2, 1};
            // A quarter turn of the heading. The rotation check treats 90 and -270 as equal, so it
            // has to compare angles modulo 360.
            badge->transform.localRotation = Quat::Yaw(90);
            badge->AddComponent<Text>("Level 12 of 60");

            GameObject* speaker = s.CreateObject("speaker");
            speaker->AddComponent<AudioSource>("music")->Play();
            // Without this the source could start by itself when the scene loads, and the
            // "stopped" row needs one that is silent.
            s.CreateObject("quiet")->AddComponent<AudioSource>("click")->playOnAwake = false;
            s.CreateObject("menu")->AddComponent<Animator>()->SetTrigger("garagemenu_open");
            // Colour, texture and keyword are all set to values the material rows can tell apart
            // from a wrong guess, so each form of that check has both a passing and a failing row.
            auto paint = MakeMaterial({1, 0, 0, 1});
            paint->mainTexture = "paint_red";
            paint->EnableKeyword("_EMISSION");
            s.CreateObject("carBody")->AddComponent<MeshRenderer>(MeshKind::Box, Vec3{2, 1, 4}, paint);
            s.CreateObject("counter")->AddComponent<Counter>();
        });
        engine.LoadSceneNow(0);
    }
    ~ConsoleChecks() override { ConsoleEvents::Clear(); }

    // Returns the exit code: 0 when the script ran through, 1 when a check or a tap failed, 2 when
    // a command could not be carried out. The script name "t.lws" is what the messages start with.
    int Run(const std::string& script) {
        console = std::make_unique<Console>(engine, "t.lws");
        console->SetOutput(&out);
        console->LoadScript(script);
        // A script can be finished as soon as it is loaded, for example after a bad line. Its code
        // is then returned without entering the loop, so no frame runs.
        if (console->finished()) return console->exitCode();
        return RunHeadless(engine, console.get(), {});
    }
    // Tests that use Check alone have made no console yet, so the pointer may still be null.
    std::string Message() const { return console ? console->message() : std::string(); }
    // Parses the predicate as the "expect" command would and evaluates it at once against the
    // current scene. It is for predicates that parse; a line meant to be refused has to go through
    // Run, since a failed parse is itself a test failure here.
    PredicateOutcome Check(const std::string& line) {
        std::vector<std::string> args;
        std::string error;
        EXPECT_TRUE(TokenizeConsoleLine("expect " + line, args, error)) << error;
        // Reading starts at index 1, past the word "expect". The arguments share `error`, so a
        // failed parse leaves its reason there for the message below.
        ConsoleArgs a(args, 1, "expect PREDICATE", error);
        ConsoleCheck check = ParseConsolePredicate(a);
        EXPECT_TRUE(check) << line << ": " << error;
        return check ? check(engine) : PredicateOutcome::Bad(error);
    }

    struct Row {
        const char* predicate;
        bool holds;
        const char* message;  // the whole message of a failing row
    };
    // Compares the complete message of a failing row, so both the expected and the found part are
    // pinned. Rows that hold ignore their message. A mismatch doesn't stop the loop, and the
    // remaining rows are still reported.
    void CheckRows(std::initializer_list<Row> rows) {
        for (const Row& r : rows) {
            PredicateOutcome o = Check(r.predicate);
            EXPECT_EQ(o.holds(), r.holds) << r.predicate << " -> " << o.Message();
            if (!r.holds) {
                EXPECT_EQ(o.Message(), r.message) << r.predicate;
            }
        }
    }
};

TEST_F(ConsoleChecks, NegativeAndCountedLogAndEventChecks) {
    // The same line twice shows that the checks count occurrences and not distinct lines: "no log"
    // must report 2 and "count log" must accept 2.
    Log::Info("Paid 1000");
    Log::Info("Paid 1000");
    ConsoleEvents::Record("design SkipLevel");
    CheckRows({
        {"no log \"Paid 2000\"", true, ""},
        {"no log \"Paid 1000\"", false, "expected no log \"Paid 1000\", found 2 since the last log clear"},
        {"no event \"design Other\"", true, ""},
        {"no event \"design SkipLevel\"", false,
         "expected no event \"design SkipLevel\", found 1 since the last log clear"},
        {"count log \"Paid 1000\" 2", true, ""},
        {"count log \"Paid 1000\" 1", false, "expected count log \"Paid 1000\" 1, found 2"},
        {"count event \"design SkipLevel\" 1", true, ""},
        {"count event \"design SkipLevel\" 0", false, "expected count event \"design SkipLevel\" 0, found 1"},
    });
    // One "log clear" has to empty both the log and the events, or one of the two checks after it
    // would fail.
    EXPECT_EQ(Run("log clear\nexpect no log \"Paid 1000\"\nexpect count event \"design SkipLevel\" 0\n"), 0)
        << Message();
}

TEST_F(ConsoleChecks, WidgetLooks) {
    CheckRows({
        {"alpha Canvas/badgeGroup/badge 0.25", true, ""},  // its own 0.5 under a group of 0.5
        {"alpha Canvas/badgeGroup/badge 0.5", false, "expected alpha 0.5, found 0.25"},
        {"alpha Canvas/badgeGroup 0.5", true, ""},  // no graphic: the group's alpha
        {"sprite **/badge icon_star", true, ""},
        {"sprite **/badge icon_moon", false, "expected sprite \"icon_moon\", found \"icon_star\""},
        {"scale **/badge 2 2 1", true, ""},
        {"scale **/badge 1 1 1", false, "expected scale 1 1 1, found 2 2 1"},
        {"anchored **/badge 100 50", true, ""},
        {"anchored **/badge 0 50", false, "expected anchored 0 50, found 100 50"},
        {"rotation **/badge 90", true, ""},
        {"rotation **/badge -270", true, ""},  // the same heading
        {"rotation **/badge 92", false, "expected rotation 92, found 90"},
        {"tag **/badge Finish", true, ""},
        {"tag **/badge Player", false, "expected tag \"Player\", found \"Finish\""},
        {"text **/badge ~ \"^Level [0-9]+ of 60$\"", true, ""},
        {"text **/badge ~ \"^Level 1 \"", false, "expected text ~ \"^Level 1 \", found \"Level 12 of 60\""},
        {"material carBody 1 0 0 1 paint_red", true, ""},
        {"material carBody 1 0 0 1 none", false, "expected material 1 0 0 1 none, found 1 0 0 1 paint_red"},
        {"material carBody _Color 1 0 0 1", true, ""},
        {"material carBody _Color 0 0 1 1", false, "expected material _Color 0 0 1 1, found 1 0 0 1"},
        {"material carBody _MainTex paint_red", true, ""},
        {"material carBody _MainTex paint_blue", false,
         "expected material _MainTex \"paint_blue\", found \"paint_red\""},
        {"material carBody keyword _EMISSION on", true, ""},
        {"material carBody keyword _EMISSION off", false,
         "expected material keyword _EMISSION off, found on"},
        {"audio speaker playing", true, ""},
        {"audio quiet playing", false, "expected audio playing, found stopped"},
        {"audio quiet stopped", true, ""},
        {"trigger menu garagemenu_open", true, ""},
        {"trigger menu garagemenu_close", false,
         "expected trigger \"garagemenu_close\", found last \"garagemenu_open\""},
    });
    // These objects exist but lack the component the predicate reads. That must come out as
    // BadTarget, not as a failed check, so a script with a wrong path isn't mistaken for a game
    // that behaves wrongly.
    for (const char* p : {"sprite speaker x", "material speaker _Color 1 1 1 1", "audio carBody playing",
                          "trigger carBody x", "anchored speaker 0 0", "text speaker ~ x"}) {
        PredicateOutcome o = Check(p);
        EXPECT_EQ(o.status, PredicateOutcome::Status::BadTarget) << p;
        EXPECT_NE(o.Message().find(" has no "), std::string::npos) << p << " -> " << o.Message();
    }
    // "log clear" forgets the triggers too.
    EXPECT_EQ(Run("log clear\nexpect trigger menu garagemenu_open\n"), 1);
    // The exit code is 1 and not 2: the menu still has its Animator, so the check can be made and
    // simply finds nothing recorded.
    EXPECT_EQ(Message(), "t.lws:2: expected trigger \"garagemenu_open\", found no trigger");
}

TEST_F(ConsoleChecks, FieldsComponentsShow) {
    CheckRows({
        {"field counter Counter.hits == 3", true, ""},
        {"field counter Counter.hits > 2", true, ""},
        {"field counter Counter.hits != 3", false, "expected field Counter.hits != 3, found 3"},
        {"field counter Counter.hits < 3", false, "expected field Counter.hits < 3, found 3"},
        {"field counter Counter.mode == drift", true, ""},
        {"field counter Counter.mode != fun", true, ""},
        {"field counter Counter.mode == fun", false, "expected field Counter.mode == fun, found \"drift\""},
    });
    // The field is registered, so the line parses; it is the speaker object that has no Counter to
    // read it from.
    EXPECT_EQ(Check("field speaker Counter.hits == 3").Message(), "speaker has no Counter");
    // Text can be tested for equality but has no order, and a number can't be compared with a
    // word. Both come out as BadTarget although the object and the field exist.
    EXPECT_EQ(Check("field counter Counter.mode < x").status, PredicateOutcome::Status::BadTarget);
    EXPECT_EQ(Check("field counter Counter.hits == many").status, PredicateOutcome::Status::BadTarget);
    // A field that was never registered ends the script with 2, the code for a command that can't
    // be carried out. The message names the field so a misspelling can be found.
    EXPECT_EQ(Run("expect field counter Counter.nothing == 1\n"), 2);
    EXPECT_NE(Message().find("no component shows a field \"Counter.nothing\""), std::string::npos)
        << Message();
}

TEST_F(ConsoleChecks, TapLandsWhereAPlayersTouchWould) {
    CheckRows({
        {"tappable Canvas/labelButton true", true, ""},
        {"tappable Canvas/coveredButton false", true, ""},
        {"tappable Canvas/coveredButton true", false,
         "expected tappable true, found false (covered by Canvas/shade)"},
        {"tappable Canvas/clearButton true", false,
         "expected tappable true, found false (fully transparent)"},
        {"tappable Canvas/deafButton true", false,
         "expected tappable true, found false (nothing at its centre takes a touch)"},
    });
    // The speaker has no widget to touch, so even asking whether it is tappable is a bad target
    // and not a plain "false".
    EXPECT_EQ(Check("tappable speaker true").status, PredicateOutcome::Status::BadTarget);

    EXPECT_EQ(Run("tap Canvas/labelButton\n"), 0) << Message();
    // A refused tap ends the script with 1 and gives the same reason the tappable check gives, so
    // both must work out the obstacle alike.
    EXPECT_EQ(Run("tap Canvas/coveredButton\n"), 1);
    EXPECT_EQ(Message(), "t.lws:1: cannot tap Canvas/coveredButton: covered by Canvas/shade");
    EXPECT_EQ(Run("tap Canvas/deafButton\n"), 1);
    EXPECT_EQ(Message(), "t.lws:1: cannot tap Canvas/deafButton: nothing at its centre takes a touch");
    EXPECT_EQ(Run("tap! Canvas/coveredButton\n"), 0) << Message();  // the forced form
    // Just two clicks arrived: the plain tap on the labelled button and the forced one on the
    // covered button. The refused taps on the covered and deaf buttons reached no handler.
    EXPECT_EQ(clicks, (std::vector<std::string>{"labelButton", "coveredButton"}));
}

TEST_F(ConsoleChecks, LifecycleCommands) {
    struct Pauses : Component {
        std::vector<bool> seen;
        void OnApplicationPause(bool paused) override { seen.push_back(paused); }
    };
    Pauses* pauses = engine.scene().CreateObject("pauses")->AddComponent<Pauses>();
    // Leaves a change in the store that isn't committed yet; without it the pending check after
    // the pause would prove nothing.
    store.SetInt("Money", 5);
    EXPECT_EQ(Run("app pause\napp resume\n"), 0) << Message();
    // Pause and resume each reach the component once, in script order, through the same callback.
    EXPECT_EQ(pauses->seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(store.HasPendingChanges());  // the pause committed
    // Without a run that can build the game again, restart and kill are refused.
    EXPECT_EQ(Run("restart\n"), 2);
    EXPECT_EQ(Message(), "t.lws:1: restart: this run cannot start the game again");
    EXPECT_EQ(Run("kill\n"), 2);
}

TEST_F(ConsoleChecks, LanguageIsTheLiveManagersTable) {
    // This has to run before the manager is created below. With no manager the check gives its own
    // message and doesn't report a language as found.
    EXPECT_EQ(Check("language ENG").Message(), "language: no language manager is running");
    auto* manager = engine.scene().CreateObject("LanguageManager")->AddComponent<LanguageManager>();
    auto turkish = std::make_shared<Language>();
    turkish->name = "TUR";
    // The table is handed to the manager directly, so the check depends on the name in the live
    // table and on no language file.
    manager->language = turkish;
    CheckRows({
        {"language TUR", true, ""},
        {"language ENG", false, "expected language ENG, found TUR"},
    });
}

// The registry's help lists every form of every command and predicate.
TEST_F(ConsoleChecks, HelpListsTheRegistry) {
    EXPECT_EQ(Run("help\nhelp tap\n"), 0) << Message();
    // Taken before the failing "help jump" run, because `out` gathers the output of all runs in
    // this test.
    std::string text = out.str();
    for (const auto* c : ConsoleRegistry::Commands())
        for (const auto& f : c->forms)
            EXPECT_NE(text.find("  " + f.usage + "  -  " + f.help), std::string::npos);
    // For predicates the usage and the separator after it are enough here; the help text is
    // compared for commands.
    for (const auto* p : ConsoleRegistry::Predicates())
        for (const auto& f : p->forms) EXPECT_NE(text.find("  " + f.usage + "  -  "), std::string::npos);
    // An unknown topic is an error with code 2, so a misspelt name in a script doesn't pass as a
    // successful help call.
    EXPECT_EQ(Run("help jump\n"), 2);
    EXPECT_EQ(Message(), "t.lws:1: help: no command or predicate \"jump\"");
}

}  // namespace
