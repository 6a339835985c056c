// The automation console: splitting lines, checking commands, evaluating predicates on a hand-built scene,
// and running scripts through the headless loop (frames, waits, keys, exit codes and messages).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/console/Console.h"
#include "engine/console/ConsoleHooks.h"
#include "engine/console/ConsolePredicates.h"
#include "engine/console/ConsoleRegistry.h"
#include "engine/console/ConsoleTokenizer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/services/LocalAdNetwork.h"
#include "game/shell/GameConsole.h"
#include "platform/headless/HeadlessLoop.h"
#include "vehicle/ConsoleDriveInput.h"

using namespace lw;

namespace {

// ---------------------------------------------------------------------------------------------------------
// Tokenising

struct TokenCase {
    // The raw line as a script would hold it, and the tokens expected after quotes and escapes are
    // resolved. An empty list means the line holds no command.
    const char* line;
    std::vector<std::string> tokens;
};

TEST(ConsoleTokenizer, SplitsOnBlanksHonouringQuotesEscapesAndComments) {
    const TokenCase cases[] = {
        {"tap Canvas/nextButton", {"tap", "Canvas/nextButton"}},
        {"  frames\t 5  ", {"frames", "5"}},
        {"expect text menu/moneyText \"78,200\"", {"expect", "text", "menu/moneyText", "78,200"}},
        {"expect text a \"two words\"", {"expect", "text", "a", "two words"}},
        {R"(expect text a "say \"hi\"")", {"expect", "text", "a", "say \"hi\""}},
        {R"(expect text a "back\\slash")", {"expect", "text", "a", "back\\slash"}},
        {R"(expect text a \"bare\")", {"expect", "text", "a", "\"bare\""}},
        {"expect text a \"\"", {"expect", "text", "a", ""}},
        {"tap \"Level 7\"", {"tap", "Level 7"}},
        {"tap **/\"Level 7\"", {"tap", "**/Level 7"}},
        {"frames 5 # wait for the fade", {"frames", "5"}},
        {"frames 5 #wait", {"frames", "5"}},
        {"# expect-exit 1", {}},
        {"#", {}},
        {"", {}},
        {"   ", {}},
        {"tree #0", {"tree", "#0"}},
        {"print menu/#12/label", {"print", "menu/#12/label"}},
        {"print a#b", {"print", "a#b"}},
        {"expect text a \"# not a comment\"", {"expect", "text", "a", "# not a comment"}},
        {"frames 3\r", {"frames", "3"}},
    };
    for (const auto& c : cases) {
        // Starts with an old token in it, so a tokenizer that appended to the list without
        // clearing it would fail, most visibly on the lines that expect no tokens.
        std::vector<std::string> out{"stale"};
        std::string error;
        ASSERT_TRUE(TokenizeConsoleLine(c.line, out, error)) << c.line << ": " << error;
        EXPECT_EQ(out, c.tokens) << c.line;
    }
}

TEST(ConsoleTokenizer, RejectsUnterminatedQuotesAndUnknownEscapes) {
    // The raw strings hold a real backslash followed by the letter n, not a line break. The last
    // one ends in a lone backslash with nothing left to escape.
    const std::pair<const char*, const char*> cases[] = {
        {"expect text a \"open", "unterminated quote"},
        {R"(expect text a "new\nline")", "unknown escape"},
        {R"(tap a\)", "backslash ends the line"},
    };
    for (const auto& [line, message] : cases) {
        std::vector<std::string> out;
        std::string error;
        EXPECT_FALSE(TokenizeConsoleLine(line, out, error)) << line;
        EXPECT_NE(error.find(message), std::string::npos) << line << " -> " << error;
    }
}

// Whatever is quoted must come back as the same single argument. The texts are ones that would
// break if written bare: a blank or a tab splits, an empty text vanishes, and "#comment" would be
// dropped as a comment.
TEST(ConsoleTokenizer, QuotedArgumentsReadBackUnchanged) {
    for (std::string s :
         {"plain", "two words", "", "say \"hi\"", "back\\slash", "#comment", "#2", "tab\there"}) {
        std::vector<std::string> out;
        std::string error;
        std::string quoted = QuoteConsoleArgument(s);
        ASSERT_TRUE(TokenizeConsoleLine("x " + quoted, out, error)) << quoted;
        // The size is checked before index 1 is read. A count of 1 would mean the argument was
        // lost, and 3 that it was split.
        ASSERT_EQ(out.size(), 2u) << quoted;
        EXPECT_EQ(out[1], s) << quoted;
    }
    // Quotes are added where they are needed and left off a simple word, so printed paths stay
    // short and can be pasted back into a script.
    EXPECT_EQ(QuoteConsoleArgument("plain"), "plain");
    EXPECT_EQ(QuoteConsoleArgument("Level 7"), "\"Level 7\"");
}

// ---------------------------------------------------------------------------------------------------------
// Checking commands

bool Parse(const std::string& line, std::string& error) {
    // The parser tests have no fixture, so the game's commands are registered here; without them a
    // line such as "hold gas 1" would not be known.
    RegisterGameConsoleCommands();
    std::vector<std::string> args;
    if (!TokenizeConsoleLine(line, args, error)) return false;
    ConsoleAction action;
    // Success needs both a true result and an action that can be called. A parser that reported
    // success but filled in no action would count as a refusal. Nothing is run, so the objects
    // named in the lines needn't exist.
    return ParseConsoleCommand(args, action, error) && action;
}

// Covers the optional parts as well: "until" with and without a timeout, "place" by coordinates or
// at another object, "tree" and "help" with and without an argument, a signed clock step and the
// end values of the driving inputs.
TEST(ConsoleParser, AcceptsEveryWrittenForm) {
    for (const char* line : {"until scene 2",
                             "until value menu/slider 0.5 2.5",
                             "expect pref string \"Car Name\" \"Red \\\"Fox\\\"\"",
                             "expect speed car >= 12.5",
                             "place car at spawnPoint",
                             "place car 1 -2 3.5 90",
                             "pref set int Money -1500",
                             "pref set float Volume 0.5",
                             "pref delete Money",
                             "pref clear",
                             "clock +86400",
                             "clock -600",
                             "hold handbrake 1",
                             "hold steer -1",
                             "gear 0.5",
                             "key Return",
                             "ads nofill",
                             "tree",
                             "tree Canvas",
                             "help",
                             "help tap",
                             "log clear",
                             "net offline",
                             "expect pref absent Gold",
                             "until active a true 0",
                             "say \"Money {Canvas/moneyText}, gold {**/goldText}\"",
                             "say done"}) {
        std::string error;
        EXPECT_TRUE(Parse(line, error)) << line << ": " << error;
    }
}

// Each message is looked for as a part of the error, so the text around it may change. The cases
// cover the shape of a line (too few or too many arguments), the kind of value and its range. For
// example 2147483648 is one more than a 32-bit int can hold, and steer takes -1 to 1 while gas
// starts at 0.
TEST(ConsoleParser, RejectsBadLinesWithAReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"frames", "missing arguments"},
        {"frames 2 3", "too many arguments"},
        {"frames 1.5", "not a whole number"},
        {"frames -1", "out of range"},
        {"seconds soon", "not a number"},
        {"seconds nan", "not a number"},
        {"load", "missing arguments"},
        {"key f13", "unknown key"},
        {"hold steer 1.5", "out of range"},
        {"hold gas -0.1", "out of range"},
        {"hold handbrake 0.5", "neither 1 nor 0"},
        {"hold clutch 1", "unknown driving input"},
        {"gear 2", "out of range"},
        {"pointer a hover", "neither enter nor exit"},
        {"place car 1 2 3", "missing arguments"},
        {"pref set bool k 1", "unknown pref type"},
        {"pref set int Money 12.5", "not a whole number"},
        {"pref set int Money 2147483648", "out of range"},
        {"pref wipe", "unknown pref action"},
        {"ads sometimes", "unknown ads mode"},
        {"net maybe", "neither online nor offline"},
        {"clock soon", "not a whole number"},
        {"log flush", "unknown log action"},
        {"quit now", "too many arguments"},
        {"expect", "needs a predicate"},
        {"expect nothing", "unknown predicate \"nothing\""},
        {"expect scene 1 2", "too many arguments"},
        {"expect active a maybe", "neither true nor false"},
        {"expect color a 1 1 1", "missing arguments"},
        {"expect speed car ~ 3", "not one of < <= > >= =="},
        {"expect position car 0 0 0 -1", "out of range"},
        {"expect pref bool k 1", "unknown pref check"},
        {"until scene 1 5 6", "too many arguments"},
        {"until scene 1 later", "not a number"},
        {"tap \"\"", "empty object path"},
        {"say", "missing arguments"},
        {"say \"money {a\"", "a { without its }"},
        {"say \"money a}\"", "a } without its {"},
        {"say \"money {}\"", "an empty {}"},
    };
    for (const auto& [line, message] : cases) {
        std::string error;
        EXPECT_FALSE(Parse(line, error)) << line;
        EXPECT_NE(error.find(message), std::string::npos) << line << " -> " << error;
    }
}

// ---------------------------------------------------------------------------------------------------------
// A hand-built scene and a console running against it

constexpr float kDt = 1.0f / 60.0f;

// Shows `target` once the scene has run `frames` frames.
struct ShowLater : Component {
    GameObject* target = nullptr;
    long frames = 0;
    long seen = 0;
    void Update() override {
        // The test for equality makes this fire once, in the frame where the count reaches
        // `frames`. With 10 the target appears during the tenth update. The target must be set
        // before that frame comes.
        if (++seen == frames) target->SetActive(true);
    }
};

// Records the frames in which a key was down, and whether it was held afterwards.
struct KeyWatcher : Component {
    Key key = Key::Space;
    std::vector<long> downFrames;
    long heldFrames = 0;
    void Update() override {
        // The frame number is stored for the press alone, while the counter below adds up every
        // frame in which the key is held. If a key stayed held after its frame, the counter would
        // grow past the number of presses.
        if (engine().input.GetKeyDown(key)) downFrames.push_back(engine().time.frameCount);
        if (engine().input.GetKey(key)) ++heldFrames;
    }
};

// A drag area: writes every pointer event it gets, with the pointer axes of the frame for drag steps.
struct PointerJournal : Component, PointerHandler {
    std::vector<std::string> events;
    // Writes a vector as "x,y" with the console's own number format, so whole values come out
    // without decimals, as in "30,-10".
    std::string N(Vec2 v) { return FormatConsoleNumber(v.x) + "," + FormatConsoleNumber(v.y); }
    void OnPointerEnter(const PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(const PointerEventData&) override { events.push_back("exit"); }
    void OnPointerDown(const PointerEventData& e) override { events.push_back("down " + N(e.position)); }
    void OnDrag(const PointerEventData& e) override {
        // Puts the event's delta beside the pointer movement the input reports in the same frame.
        // A drag command has to feed both, since a handler may read either one.
        events.push_back("drag " + N(e.delta) + " axes " + N(engine().input.pointerDelta()));
    }
    void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
};

// Anchored at the parent's centre, so `at` counts from there. The canvas centre is (960, 540),
// which puts the drag area, at {0, -100}, on (960, 440).
GameObject* UiObject(GameObject* parent, std::string name, Vec2 at, Vec2 size) {
    GameObject* o = parent->CreateChild(std::move(name));
    o->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, at, size);
    return o;
}

// Holds three scenes: plain objects with no event system (0), a nearly empty one to load (1) and a
// canvas with widgets (2). The raw pointers are filled in by the scene builders and belong to the
// scene, so `journal` stays null until scene 2 is loaded and changes when that scene is loaded
// again.
struct ConsoleTest : ::testing::Test {
    Engine engine;
    PrefsStore store;
    std::ostringstream out;
    ShowLater* showLater = nullptr;
    KeyWatcher* keys = nullptr;
    PointerJournal* journal = nullptr;
    std::vector<std::string> clicks;

    ConsoleTest() {
        store.OpenInMemory();
        engine.SetPrefs(&store);
        RegisterGameConsoleCommands();
        // Hooks, events, driving inputs and the captured log are shared by the whole process. They
        // are emptied before a test so that an earlier one can't supply a hook or a log line that
        // this one expects to be missing.
        ConsoleHooks::Reset();
        ConsoleEvents::Clear();
        ConsoleDriveInput::Get().Reset();
        Log::ClearCaptured();
        engine.AddScene("Splash", [this](Scene& s) {
            GameObject* canvas = s.CreateObject("Canvas");
            GameObject* menu = canvas->CreateChild("menu");
            menu->CreateChild("title");
            GameObject* hidden = canvas->CreateChild("hiddenPanel");
            // The inner object stays switched on itself while its parent is off. The tests use it
            // to tell an object's own flag from whether it is really shown.
            hidden->CreateChild("inner");
            hidden->SetActive(false);
            GameObject* car = s.CreateObject("car");
            car->transform.localPosition = {1, 0, 2};
            GameObject* spawn = s.CreateObject("spawnPoint");
            spawn->transform.localPosition = {10, 0.5f, -4};
            // A heading other than 0, so that "place car at spawnPoint" is seen to copy the
            // rotation as well as the position.
            spawn->transform.localRotation = Quat::Yaw(90);
            GameObject* later = s.CreateObject("later");
            later->SetActive(false);
            // The timer is a separate object from the one it shows, so it can go on counting while
            // `later` is inactive.
            showLater = s.CreateObject("timer")->AddComponent<ShowLater>();
            showLater->target = later;
            showLater->frames = 10;
            keys = s.CreateObject("keys")->AddComponent<KeyWatcher>();
            // A button with no canvas and no event system: taps go to it directly.
            GameObject* plain = s.CreateObject("plainButton");
            plain->AddComponent<Button>()->onClick.Add([this] { clicks.push_back("plainButton"); });
        });
        // The scene number used in scripts is the order of these calls: Splash is 0, MainMenu 1
        // and Ui 2. Adding a scene changes the "0..2" in the message that the load test expects.
        engine.AddScene("MainMenu", [](Scene& s) { s.CreateObject("menuRoot"); });
        // Scene 2: a canvas with an event system.
        engine.AddScene("Ui", [this](Scene& s) {
            s.CreateObject("EventSystem")->AddComponent<EventSystem>();
            GameObject* canvas = s.CreateObject("Canvas");
            canvas->AddComponent<Canvas>();
            canvas->AddComponent<RectTransform>();
            GameObject* money = UiObject(canvas, "moneyText", {0, 400}, {300, 80});
            money->AddComponent<Text>("78,200")->color = {1, 0.5f, 0, 1};
            // An image of type Filled with amount 0.45 is what the fill check reads; its
            // half-transparent blue is what the colour check reads.
            GameObject* bar = UiObject(canvas, "carLoadingIcon", {0, 300}, {300, 40});
            Image* fill = bar->AddComponent<Image>();
            fill->type = ImageType::Filled;
            fill->fillAmount = 0.45f;
            fill->color = {0, 0, 1, 0.5f};
            UiObject(canvas, "loadingSlider", {0, 200}, {300, 40})->AddComponent<Slider>()->SetValue(0.5f);
            UiObject(canvas, "gearBox", {0, 100}, {40, 300})->AddComponent<Scrollbar>()->SetValue(0.25f);
            // Returns the Button rather than its object, so the lines below can lock or hide it
            // directly. Each button adds its name to `clicks`, which lets a test prove that a
            // refused tap clicked nothing.
            auto button = [&](GameObject* parent, const char* name, Vec2 at) {
                GameObject* b = UiObject(parent, name, at, {200, 80});
                b->AddComponent<Image>();
                Button* btn = b->AddComponent<Button>();
                btn->onClick.Add([this, name] { clicks.push_back(name); });
                return btn;
            };
            button(canvas, "nextButton", {-600, -400});
            // The next few buttons each have one reason for not taking a tap: locked itself,
            // inactive, inside a group that lets touches through, and inside a group that is
            // locked. Giving one of them a second reason would make the expected message depend on
            // the order of the checks.
            button(canvas, "lockedButton", {-300, -400})->interactable = false;
            button(canvas, "hiddenButton", {0, -400})->gameObject().SetActive(false);
            GameObject* panel = UiObject(canvas, "fadedPanel", {300, -400}, {400, 200});
            CanvasGroup* group = panel->AddComponent<CanvasGroup>();
            group->blocksRaycasts = false;
            button(panel, "behindGlass", {0, 0});
            GameObject* grouped = UiObject(canvas, "lockedGroup", {600, -400}, {400, 200});
            grouped->AddComponent<CanvasGroup>()->interactable = false;
            button(grouped, "groupButton", {0, 0});
            GameObject* area = UiObject(canvas, "dragArea", {0, -100}, {800, 300});
            // Fully transparent, yet the pointer and drag commands must still reach the journal
            // beside it.
            area->AddComponent<Image>()->color = {1, 1, 1, 0};
            journal = area->AddComponent<PointerJournal>();
        });
        engine.LoadSceneNow(0);
    }
    // Hooks set by a test capture that test's local variables, so they must not stay installed
    // after it. The driving inputs are reset too, or a held gas would carry over into the next
    // test.
    ~ConsoleTest() override {
        ConsoleHooks::Reset();
        ConsoleEvents::Clear();
        ConsoleDriveInput::Get().Reset();
    }

    // Runs a whole script through the headless loop; returns the exit code.
    int Run(const std::string& script, float dt = kDt) {
        // Only the console is new in each run. The engine, the store and the output go on from the
        // run before, so frame counts add up within a test and the current scene stays loaded.
        console = std::make_unique<Console>(engine, "t.lws");
        console->SetOutput(&out);
        console->LoadScript(script);
        // A script with a bad line is finished at loading, with code 2. Returning here keeps the
        // loop from running a frame, which the exit code test checks by counting frames.
        if (console->finished()) return console->exitCode();
        HeadlessSettings settings;
        settings.dt = dt;
        return RunHeadless(engine, console.get(), settings);
    }
    std::string Message() const { return console ? console->message() : std::string(); }
    // Evaluates one predicate against the current scene without running a frame.
    PredicateOutcome Check(const std::string& line) {
        std::vector<std::string> args{"expect"};
        std::string error;
        EXPECT_TRUE(TokenizeConsoleLine("expect " + line, args, error)) << error;
        ConsoleArgs a(args, 1, "expect PREDICATE", error);
        ConsoleCheck check = ParseConsolePredicate(a);
        // Besides a usable check, all arguments must have been used up, so a row with a stray
        // extra word fails here instead of passing with the word ignored.
        EXPECT_TRUE(check && a.left() == 0) << line << ": " << error;
        return check ? check(engine) : PredicateOutcome::Bad(error);
    }

    // Declared after the engine and the output stream, so it is destroyed before them.
    std::unique_ptr<Console> console;
};

TEST_F(ConsoleTest, PredicatesOnScenePrefsLogAndApplicationState) {
    store.SetInt("Money", 1500);
    store.SetFloat("Volume", 0.25f);
    store.SetString("Language", "TUR");
    // A number stored as text. An int check on this key must fail and show the string, because the
    // pref checks compare the stored type as well as the value.
    store.SetString("Number", "5");
    Log::Info("Level 7 started");
    ConsoleEvents::Record("progression start Level7");
    // Values that differ from the usual running state, so the timescale, quality and resolution
    // rows read what was set here and can't pass on a default.
    engine.time.timeScale = 0;
    engine.app.SetQualityLevel(2);
    engine.app.SetResolution(1280, 720, true);

    struct Row {
        const char* predicate;
        bool holds;
        const char* message;  // for a failing row
    };
    // Pref rows tell three failures apart: another value, another type and a missing key. Log rows
    // match a whole line, so "Level 7" doesn't match "Level 7 started". In a path, #0/#1 is the
    // first root's second child, here the hidden panel. Position takes a tolerance as a distance:
    // the car at z 2 is 0.4 from 2.4 and passes with 0.5, but is 1 from 3 and fails.
    const Row rows[] = {
        {"scene 0", true, ""},
        {"scene 1", false, "expected scene 1, found 0"},
        {"pref int Money 1500", true, ""},
        {"pref int Money 1000", false, "expected pref int \"Money\" 1000, found int 1500"},
        {"pref int Volume 0", false, "expected pref int \"Volume\" 0, found float 0.25"},
        {"pref int Number 5", false, "expected pref int \"Number\" 5, found string \"5\""},
        {"pref int Gold 0", false, "expected pref int \"Gold\" 0, found no key \"Gold\""},
        {"pref float Volume 0.25", true, ""},
        {"pref float Money 1500", false, "expected pref float \"Money\" 1500, found int 1500"},
        {"pref string Language TUR", true, ""},
        {"pref string Language ENG", false,
         "expected pref string \"Language\" \"ENG\", found string \"TUR\""},
        {"pref present Money", true, ""},
        {"pref absent Money", false, "expected pref absent \"Money\", found int 1500"},
        {"pref absent Gold", true, ""},
        {"pref present Gold", false, "expected pref present \"Gold\", found no key \"Gold\""},
        {"log \"Level 7 started\"", true, ""},
        {"log \"Level 7\"", false, "expected log \"Level 7\", found no such line since the last log clear"},
        {"event \"progression start Level7\"", true, ""},
        {"event \"progression fail Level7\"", false, "expected event \"progression fail Level7\""},
        {"timescale 0", true, ""},
        {"timescale 1", false, "expected timescale 1, found 0"},
        {"quality 2", true, ""},
        {"quality 4", false, "expected quality 4, found 2"},
        {"resolution 1280 720", true, ""},
        {"resolution 1920 1080", false, "expected resolution 1920 1080, found 1280 720"},
        {"active Canvas/menu true", true, ""},
        {"active Canvas/hiddenPanel false", true, ""},
        {"active Canvas/hiddenPanel/inner false", true, ""},  // shown itself, but under a hidden parent
        {"active Canvas/hiddenPanel/inner true", false, "expected active true, found false"},
        {"active **/title true", true, ""},
        {"active #0/#1 false", true, ""},
        {"position car 1 0 2 0", true, ""},
        {"position car 1 0 2.4 0.5", true, ""},
        {"position car 1 0 3 0.5", false, "expected position 1 0 3 within 0.5, found 1 0 2 (1 away)"},
    };
    for (const Row& r : rows) {
        PredicateOutcome o = Check(r.predicate);
        EXPECT_EQ(o.holds(), r.holds) << r.predicate << " -> " << o.Message();
        if (!r.holds) {
            // A row that doesn't hold must be a plain failure and not a bad target; the next test
            // covers the other status.
            EXPECT_EQ(o.status, PredicateOutcome::Status::Fails) << r.predicate;
            // Looks for the text within the message, so a row may give just its telling part, as
            // the "progression fail" row does.
            EXPECT_NE(o.Message().find(r.message), std::string::npos) << r.predicate << " -> " << o.Message();
        }
    }
}

TEST_F(ConsoleTest, PredicatesOnMissingObjectsOrWidgetsCannotBeChecked) {
    // Even a check for something false can't be answered when its object is missing, so the
    // outcome is BadTarget. The car exists but has no vehicle controller, which counts the same
    // way.
    for (const char* p :
         {"active nowhere true", "position Canvas/nope 0 0 0 1", "active #9 true", "speed car > 1"}) {
        PredicateOutcome o = Check(p);
        EXPECT_EQ(o.status, PredicateOutcome::Status::BadTarget) << p << " -> " << o.Message();
    }
    EXPECT_EQ(Check("active nowhere true").Message(), "no object at nowhere");
    EXPECT_EQ(Check("speed car > 1").Message(), "car has no vehicle controller");
}

TEST(ConsoleNumbers, ComparisonsOfMeasuredValues) {
    const std::tuple<double, const char*, double, bool> rows[] = {
        {42.5, ">", 42, true},   {42.5, ">", 42.5, false},     {42.5, ">=", 42.5, true},
        {42.5, "<", 43, true},   {42.5, "<=", 42, false},      {42.5, "==", 42.5, true},
        {42.5, "==", 40, false}, {100.00001, "==", 100, true},  // a float read-out equals within a relative
                                                                // 1e-4
    };
    // The operator must be recognised before it is used, so ASSERT stops the test rather than
    // reading an empty result. The name is also turned back into text, because the messages print
    // it.
    for (const auto& [a, op, b, holds] : rows) {
        auto o = CompareOpFromName(op);
        ASSERT_TRUE(o) << op;
        EXPECT_EQ(CompareConsoleNumbers(a, *o, b), holds) << a << " " << op << " " << b;
        EXPECT_EQ(CompareOpName(*o), op);
    }
    // "~" is the text check's pattern sign and must not be taken for a comparison of numbers.
    EXPECT_FALSE(CompareOpFromName("~"));
}

TEST_F(ConsoleTest, FramesAndSecondsRunExactlyTheFramesAsked) {
    // Frame counts run on through the whole test: 5, then still 5 after the two zero waits, which
    // take no frame at all.
    EXPECT_EQ(Run("frames 5\n"), 0);
    EXPECT_EQ(engine.time.frameCount, 5);
    EXPECT_EQ(Run("frames 0\nseconds 0\n"), 0);
    EXPECT_EQ(engine.time.frameCount, 5);
    // The waited time is a sum of float steps, so rounding could easily cost a 61st frame. The
    // count has to be exactly 5 + 60 = 65.
    EXPECT_EQ(Run("seconds 1\n"), 0);  // 60 steps of 1/60 s
    EXPECT_EQ(engine.time.frameCount, 65);
    // Unscaled: a paused game still lets real seconds pass.
    engine.time.timeScale = 0;
    // Half a second in steps of 0.1 is 5 frames, which takes the count from 65 to 70. With the
    // time scale at 0, a wait on scaled time would not end.
    EXPECT_EQ(Run("seconds 0.5\n", 0.1f), 0);
    EXPECT_EQ(engine.time.frameCount, 70);
    EXPECT_TRUE(Message().empty());
}

TEST_F(ConsoleTest, UntilStopsAtTheFrameThePredicateHolds) {
    // The timer shows `later` in its tenth update, and the wait must end after that same frame,
    // not one later.
    EXPECT_EQ(Run("until active later true\n"), 0);
    EXPECT_EQ(engine.time.frameCount, 10);
    EXPECT_EQ(Run("until active later true\n"), 0);  // holds already: no frame
    EXPECT_EQ(engine.time.frameCount, 10);
}

TEST_F(ConsoleTest, UntilFailsAfterItsTimeoutWithWhatItFound) {
    // One frame first, then a timeout of 0.5 s, which is 30 steps of 1/60 s: 31 in all. The last
    // line would bring the count to 131 if the script went on after the failure.
    EXPECT_EQ(Run("frames 1\nuntil scene 1 0.5\nframes 100\n"), 1);
    EXPECT_EQ(engine.time.frameCount, 31);  // 30 frames of 1/60 s, and nothing after the failure
    EXPECT_EQ(Message(), "t.lws:2: timed out after 0.5 s: expected scene 1, found 0");
}

TEST_F(ConsoleTest, KeyIsDownForExactlyOneFrame) {
    // The key command takes a frame of its own. The first press is frame 1, "frames 3" runs 2 to
    // 4, and the second press is frame 5. Two held frames for two presses show that the key is let
    // go again after its frame.
    EXPECT_EQ(Run("key space\nframes 3\nkey space\nframes 2\n"), 0);
    EXPECT_EQ(keys->downFrames, (std::vector<long>{1, 5}));
    EXPECT_EQ(keys->heldFrames, 2);
    EXPECT_FALSE(engine.input.GetKey(Key::Space));
}

TEST_F(ConsoleTest, LoadSwapsTheSceneInWithinTheCommand) {
    // The load takes one frame, and the new scene is in place before the next line is read, so a
    // script needs no wait after it. The checks themselves take no frames.
    EXPECT_EQ(Run("expect scene 0\nload 1\nexpect scene 1\nexpect active menuRoot true\n"), 0);
    EXPECT_EQ(engine.time.frameCount, 1);
    // A scene number outside the list is a command that can't be carried out, so the code is 2 and
    // not the 1 of a failed check.
    EXPECT_EQ(Run("load 4\n"), 2);
    EXPECT_EQ(Message(), "t.lws:1: scene 4 is not in the scene list (0..2)");
}

TEST_F(ConsoleTest, ExitCodesAndMessagesNameTheLine) {
    struct Row {
        const char* script;
        int code;
        const char* message;
        // Tells when the script stopped. A bad line found while loading gives 0 frames even with
        // "frames 2" above it, while a target that is missing at run time lets the earlier lines
        // run first.
        long frames;  // frames run before the console ended
    };
    // The rows share one engine, and the last one loads scene 2. Rows that expect scene 0 or its
    // objects must therefore stay above it.
    const Row rows[] = {
        {"# a comment\nframes 2\n\nexpect scene 0\n", 0, "", 2},
        {"frames 2\nquit\nframes 50\n", 0, "", 2},
        {"frames 2\nexpect scene 1\nframes 50\n", 1, "t.lws:2: expected scene 1, found 0", 2},
        {"frames 2\nexpect active nowhere true\n", 2, "t.lws:2: no object at nowhere", 2},
        {"frames 2\ntap \"no such button\"\n", 2, "t.lws:2: no object at \"no such button\"", 2},
        // A bad line anywhere stops the script before it starts.
        {"frames 2\n\nfly away\n", 2, "t.lws:3: unknown command \"fly\"", 0},
        {"frames 2\nexpect text a \"open\n", 2, "t.lws:2: unterminated quote", 0},
        {"screenshot shot.png\n", 2, "t.lws:1: screenshot needs a window", 0},
        {"ads reward\n", 2, "t.lws:1: ads: no ad network in this build", 0},
        {"drag 10 0\n", 2, "t.lws:1: drag needs a pointer target (pointer PATH enter)", 0},
        {"print nowhere\n", 2, "t.lws:1: no object at nowhere", 0},
        {"say \"at {nowhere}\"\n", 2, "t.lws:1: no object at nowhere", 0},
        {"load 2\nsay \"at {Canvas/nextButton}\"\n", 2, "t.lws:2: Canvas/nextButton has no Text", 1},
    };
    for (const Row& r : rows) {
        // The engine keeps counting from row to row, so the frames of one row are the difference
        // between before and after.
        long before = engine.time.frameCount;
        EXPECT_EQ(Run(r.script), r.code) << r.script;
        EXPECT_EQ(Message(), r.message) << r.script;
        EXPECT_EQ(engine.time.frameCount - before, r.frames) << r.script;
    }
}

// "say" narrates: one line with each {PATH} replaced by the object's text; verbose, the full state of
// each named object follows the line.
TEST_F(ConsoleTest, SayPrintsOneLineWithTheTextsItNamesAndVerboseAddsTheirState) {
    // An object named twice is filled in twice, and the text around the braces is kept. The output
    // is compared in full, so the line with no braces must be printed as it stands, with nothing
    // added.
    EXPECT_EQ(Run("load 2\nsay \"Money: {Canvas/moneyText}, twice {Canvas/moneyText}!\"\nsay plain\n"), 0);
    EXPECT_EQ(out.str(), "Money: 78,200, twice 78,200!\nplain\n");

    out.str("");
    // Run has no verbose switch, so the console is put together by hand here, with the same output
    // stream emptied first.
    console = std::make_unique<Console>(engine, "t.lws");
    console->SetOutput(&out);
    console->SetVerbose(true);
    console->LoadScript("load 2\nsay \"Money: {Canvas/moneyText}\"\n");
    EXPECT_EQ(RunHeadless(engine, console.get(), HeadlessSettings{}), 0);
    const std::string said = out.str();
    // rfind with position 0 asks whether the output starts with this text: the spoken line comes
    // first and the object's path opens the state below it.
    EXPECT_EQ(said.rfind("Money: 78,200\nCanvas/moneyText\n", 0), 0u) << said;
    EXPECT_NE(said.find("Text \"78,200\""), std::string::npos) << said;
}

TEST_F(ConsoleTest, TheGameQuittingEndsTheScriptWithExitZero) {
    // 0.05 s is three steps of 1/60 s, so the game quits during the third of the 100 frames. The
    // false check after them is never reached, or the code would be 1.
    engine.scheduler.DelayedCall(
        0.05f, [this] { engine.app.Quit(); }, engine.scene());
    EXPECT_EQ(Run("frames 100\nexpect scene 5\n"), 0);
    EXPECT_EQ(engine.time.frameCount, 3);
}

TEST_F(ConsoleTest, LinesFromASourceArePulledAsTheyAreNeeded) {
    std::vector<std::string> lines{"frames 2", "expect scene 0", "frames 1", "expect scene 1"};
    size_t next = 0;
    console = std::make_unique<Console>(engine, "stdin");
    // Used in place of LoadScript when lines arrive one at a time, as from standard input.
    // Returning false means there are no more lines.
    console->SetLineSource([&](std::string& line) {
        // By the time of each request the frames of the earlier lines must be done: 0 before the
        // first line, 2 before the second and third, and 3 before the fourth. A console that read
        // ahead would ask too early and fail the check in here.
        if (next >= lines.size()) return false;
        // Each line is asked for only once the ones before it have run.
        EXPECT_EQ(engine.time.frameCount, next == 0 ? 0 : (next < 3 ? 2 : 3));
        line = lines[next++];
        return true;
    });
    EXPECT_EQ(RunHeadless(engine, console.get(), {}), 1);
    EXPECT_EQ(Message(), "stdin:4: expected scene 1, found 0");
}

TEST_F(ConsoleTest, PlaceMovesTheTransformAndTellsThePhysicsHook) {
    std::vector<std::string> placed;
    // Stands in for the physics side. It is told the new position and rotation, because moving the
    // transform alone would not move a body that physics keeps for itself.
    ConsoleHooks::place = [&](GameObject& o, Vec3 p, Quat r) {
        // A half turn can be read back as 180 or -180, and rounding hides small float errors, so
        // the absolute rounded heading is recorded.
        placed.push_back(o.name + " " + FormatConsoleNumber(p.x) + " " + FormatConsoleNumber(p.z) + " " +
                         FormatConsoleNumber(std::fabs(std::round(r.YawDegrees()))));
    };
    EXPECT_EQ(Run("place car 3 1 -7 180\nexpect position car 3 1 -7 0.001\n"), 0) << Message();
    EXPECT_NEAR(std::fabs(engine.Find("car")->transform.rotation().YawDegrees()), 180.0f, 0.01f);
    EXPECT_EQ(Run("place car at spawnPoint\nexpect position car 10 0.5 -4 0.001\n"), 0) << Message();
    EXPECT_NEAR(engine.Find("car")->transform.rotation().YawDegrees(), 90.0f, 0.01f);
    // One hook call for each place command, with the values that ended up on the car. The second
    // line shows the spawn point's heading of 90 passed on.
    EXPECT_EQ(placed, (std::vector<std::string>{"car 3 -7 180", "car 10 -4 90"}));
    EXPECT_EQ(Run("place car at nowhere\n"), 2);
}

TEST_F(ConsoleTest, PrefCommandsWriteTheStore) {
    store.SetInt("Old", 1);
    // The checks run inside the same script as the writes, so they see each change at once, before
    // anything is committed. "Old" must still be present after "Money" is deleted, since a delete
    // touches one key.
    EXPECT_EQ(Run("pref set int Money 1500\n"
                  "pref set float Volume 0.5\n"
                  "pref set string \"Car Name\" \"Red Fox\"\n"
                  "expect pref int Money 1500\n"
                  "expect pref float Volume 0.5\n"
                  "expect pref string \"Car Name\" \"Red Fox\"\n"
                  "pref delete Money\n"
                  "expect pref absent Money\n"
                  "expect pref present Old\n"),
              0)
        << Message();
    // Read from the store itself, so the test doesn't rest on the console's own pref check to
    // confirm a console write.
    EXPECT_EQ(store.GetString("Car Name"), "Red Fox");
    EXPECT_EQ(Run("pref clear\nexpect pref absent Old\n"), 0) << Message();
    EXPECT_EQ(store.Size(), 0u);
}

TEST_F(ConsoleTest, ServiceCommandsReachTheirHooksAndTheApplication) {
    LocalAdNetwork network;
    // Attaching is what makes the "ads" command work; before it, and again after Detach, the
    // command ends the script with code 2.
    network.Attach(engine);
    std::vector<bool> net;
    ConsoleHooks::net = [&](bool online) { net.push_back(online); };
    Log::Info("before");
    ConsoleEvents::Record("design SkipLevel");
    // The second ads mode replaces the first, while the clock steps add up: 86400 - 600 = 85800
    // seconds ahead. The log and event checks come before "log clear", which empties both.
    EXPECT_EQ(Run("ads abandon\nads reward\nnet offline\nclock +86400\nclock -600\n"
                  "expect log before\nexpect event \"design SkipLevel\"\nlog clear\n"),
              0)
        << Message();
    EXPECT_EQ(network.mode(), AdsMode::Reward);
    EXPECT_EQ(net, (std::vector<bool>{false}));
    EXPECT_EQ(engine.app.internetReachability, NetworkReachability::NotReachable);
    EXPECT_EQ(engine.app.clockOffset, std::chrono::seconds(86400 - 600));
    EXPECT_TRUE(Log::Captured().empty());
    EXPECT_TRUE(ConsoleEvents::All().empty());
    // The missing log line makes this run fail with 1, but "net online" above it has already taken
    // effect, as the next check shows.
    EXPECT_EQ(Run("net online\nexpect log before\n"), 1);
    EXPECT_EQ(engine.app.internetReachability, NetworkReachability::ReachableViaLocalArea);
    // The network is a local variable and goes before the engine does, so it has to be taken off
    // the engine while both exist.
    network.Detach(engine);
    EXPECT_EQ(Run("ads reward\n"), 2);
    EXPECT_EQ(Message(), "t.lws:1: ads: no ad network in this build");
}

TEST_F(ConsoleTest, HeldDrivingInputsStayUntilChanged) {
    auto& drive = ConsoleDriveInput::Get();
    // Stays false until a driving command is given, so the script's values can be told apart from
    // untouched ones.
    EXPECT_FALSE(drive.active);
    EXPECT_EQ(Run("hold gas 1\nhold steer -0.5\nframes 3\nhold handbrake 1\ngear 0\n"), 0) << Message();
    EXPECT_TRUE(drive.active);
    EXPECT_EQ(drive.gas, 1.0f);
    EXPECT_EQ(drive.steer, -0.5f);
    EXPECT_EQ(drive.brake, 0.0f);
    EXPECT_EQ(drive.handbrake, 1.0f);
    EXPECT_EQ(drive.gear, 0.0f);
    EXPECT_EQ(drive.gearSerial, 1);
    // A second script changes the gas and the gear and leaves the steering alone. It must still be
    // -0.5 afterwards: held inputs belong to the shared drive input, not to the console that set
    // them.
    EXPECT_EQ(Run("gear 0\nhold gas 0\n"), 0);
    // The gear value alone can't show that a command was repeated, so a reader has to watch the
    // serial number.
    EXPECT_EQ(drive.gearSerial, 2);  // the same value again still counts as a new gear command
    EXPECT_EQ(drive.gas, 0.0f);
    EXPECT_EQ(drive.steer, -0.5f);
}

TEST_F(ConsoleTest, TreeAndPrintDescribeObjects) {
    // Moves the object out of the scene's own list, so the tree must show it under a separate
    // heading and its path must begin with that heading.
    engine.DontDestroyOnLoad(engine.Find("keys"));
    EXPECT_EQ(Run("tree\nprint Canvas/hiddenPanel/inner\ntree Canvas/hiddenPanel\n"), 0) << Message();
    std::string text = out.str();
    const char* expected[] = {
        "scene 0 Splash\n",
        "  Canvas\n    menu\n      title\n    hiddenPanel (inactive)\n      inner\n",
        "DontDestroyOnLoad\n  keys",
        "Canvas/hiddenPanel/inner\n  name inner\n  active false (self true)\n",
        "components none\n",
        "hiddenPanel (inactive)\n  inner\n",
    };
    // The pieces are looked for one by one, so the output between them may change. The indentation
    // is part of each piece, because it carries the parent and child relation.
    for (const char* e : expected) EXPECT_NE(text.find(e), std::string::npos) << e << "\n---\n" << text;
    out.str("");
    EXPECT_EQ(Run("print DontDestroyOnLoad/keys\n"), 0);
    EXPECT_NE(out.str().find("DontDestroyOnLoad/keys\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("components KeyWatcher"), std::string::npos) << out.str();
}

TEST_F(ConsoleTest, WidgetPredicatesReadTextsColoursAndValues) {
    engine.LoadSceneNow(2);
    struct Row {
        const char* predicate;
        bool holds;
        const char* message;
    };
    // Text has to match in full, so "00" fails against "78,200". Colours allow 0.01 for each
    // channel: 0.509 against 0.5 is 0.009 off and passes, 0.52 is 0.02 off and fails. A button
    // inside a locked group counts as not interactable although its own flag is on.
    const Row rows[] = {
        {"text Canvas/moneyText \"78,200\"", true, ""},
        {"text Canvas/moneyText \"00\"", false, "expected text \"00\", found \"78,200\""},
        {"text **/moneyText 78,200", true, ""},
        {"color Canvas/moneyText 1 0.5 0 1", true, ""},
        {"color Canvas/moneyText 1 0.509 0 1", true, ""},  // within 0.01
        {"color Canvas/moneyText 1 0.52 0 1", false, "expected color 1 0.52 0 1, found 1 0.5 0 1"},
        {"color Canvas/carLoadingIcon 0 0 1 0.5", true, ""},
        {"fill Canvas/carLoadingIcon 0.45", true, ""},
        {"fill Canvas/carLoadingIcon 0.5", false, "expected fill 0.5, found 0.45"},
        {"value Canvas/loadingSlider 0.5", true, ""},
        {"value Canvas/gearBox 0.25", true, ""},
        {"value Canvas/gearBox 0.3", false, "expected value 0.3, found 0.25"},
        {"interactable Canvas/nextButton true", true, ""},
        {"interactable Canvas/lockedButton false", true, ""},
        {"interactable Canvas/lockedGroup/groupButton false", true, ""},  // a canvas group locks it
        {"interactable Canvas/nextButton false", false, "expected interactable false, found true"},
    };
    for (const Row& r : rows) {
        PredicateOutcome o = Check(r.predicate);
        EXPECT_EQ(o.holds(), r.holds) << r.predicate << " -> " << o.Message();
        if (!r.holds) {
            EXPECT_EQ(o.Message(), r.message) << r.predicate;
        }
    }
    // Each object exists but lacks the widget that the predicate reads, so the answer is BadTarget
    // and the message says what is missing.
    for (const char* p :
         {"text Canvas/carLoadingIcon x", "color Canvas/loadingSlider 1 1 1 1", "value Canvas/moneyText 1",
          "fill Canvas/moneyText 1", "interactable Canvas/moneyText true"}) {
        PredicateOutcome o = Check(p);
        EXPECT_EQ(o.status, PredicateOutcome::Status::BadTarget) << p << " -> " << o.Message();
        EXPECT_NE(o.Message().find(" has no "), std::string::npos) << o.Message();
    }
}

TEST_F(ConsoleTest, TapClicksOnlyWhatAPlayerCouldTap) {
    // Without an event system there is nothing to test a touch against, so the tap must go
    // straight to the button. This has to run before scene 2 is loaded.
    EXPECT_EQ(Run("tap plainButton\n"), 0) << Message();  // no event system in this scene
    engine.LoadSceneNow(2);
    EXPECT_EQ(Run("tap Canvas/nextButton\ntap **/nextButton\n"), 0) << Message();
    // A tap also leaves the button selected, as a real touch does, so code that reads the
    // selection sees the same state.
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), engine.Find("Canvas/nextButton"));
    // These taps are refused with code 1: the button is there, but a player could not press it.
    // The group buttons are found by path and still turned down because of their parents.
    const std::pair<const char*, const char*> refused[] = {
        {"tap Canvas/lockedButton\n", "t.lws:1: cannot tap Canvas/lockedButton: not interactable"},
        {"tap Canvas/hiddenButton\n", "t.lws:1: cannot tap Canvas/hiddenButton: not active"},
        {"tap Canvas/fadedPanel/behindGlass\n",
         "t.lws:1: cannot tap Canvas/fadedPanel/behindGlass: a canvas group blocks it"},
        {"tap Canvas/lockedGroup/groupButton\n",
         "t.lws:1: cannot tap Canvas/lockedGroup/groupButton: not interactable"},
    };
    for (const auto& [script, message] : refused) {
        EXPECT_EQ(Run(script), 1) << script;
        EXPECT_EQ(Message(), message);
    }
    // A text has no Button at all, so this is a wrong target with code 2 rather than a refused
    // tap.
    EXPECT_EQ(Run("tap Canvas/moneyText\n"), 2);
    EXPECT_EQ(Message(), "t.lws:1: Canvas/moneyText has no Button");
    // The next button appears twice because two different paths led to it. None of the four
    // refused buttons is in the list.
    EXPECT_EQ(clicks, (std::vector<std::string>{"plainButton", "nextButton", "nextButton"}));
}

TEST_F(ConsoleTest, PointerAndDragReachTheHandlerWithThePointerAxes) {
    engine.LoadSceneNow(2);
    EXPECT_EQ(
        Run("pointer Canvas/dragArea enter\nframes 1\ndrag 30 -10\nframes 1\npointer Canvas/dragArea exit\n"),
        0)
        << Message();
    // The area's centre is (960, 440) on the canvas: pressed there, moved by (30, -10), lifted.
    EXPECT_EQ(journal->events,
              (std::vector<std::string>{"enter", "down 960,440", "drag 30,-10 axes 30,-10", "up", "exit"}));
    // Leaving the target, or the target going with its scene, leaves nothing to drag on.
    EXPECT_EQ(Run("drag 1 1\n"), 2);
    EXPECT_EQ(Message(), "t.lws:1: drag needs a pointer target (pointer PATH enter)");
    // Loading scene 2 again destroys the entered area and builds a new one at the same path. The
    // console must forget the old target and not drag on an object that is gone, and it must not
    // pick up the new one by name.
    EXPECT_EQ(Run("pointer Canvas/dragArea enter\nload 2\ndrag 1 1\n"), 2);
    EXPECT_EQ(Message(), "t.lws:3: drag needs a pointer target (pointer PATH enter)");
}

TEST_F(ConsoleTest, PrintShowsWidgetValues) {
    engine.LoadSceneNow(2);
    EXPECT_EQ(Run("print Canvas/moneyText\nprint Canvas/lockedButton\ntree Canvas\n"), 0) << Message();
    std::string text = out.str();
    // The plain tree line marks what stands out about an object: its text, its fill, whether it is
    // inactive and whether its button is locked. "actions 1" is the one click handler the fixture
    // added.
    for (const char* e : {"components RectTransform, Text\n", "Text \"78,200\" color 1 0.5 0 1\n",
                          "Button interactable false tappable false actions 1\n",
                          "  moneyText  text \"78,200\"\n", "  lockedButton  [Button, not interactable]\n",
                          "  carLoadingIcon  [fill 0.45]\n", "  hiddenButton (inactive)  [Button]\n"})
        EXPECT_NE(text.find(e), std::string::npos) << e << "\n---\n" << text;
}

TEST(HeadlessLoop, AStopSignalEndsTheRunAndRestoresTheHandler) {
    Engine engine;
    struct Raiser : Component {
        void Update() override {
            // The signal comes from inside the third frame. That frame is still finished, and the
            // loop stops before a fourth.
            if (engine().time.frameCount == 3) std::raise(SIGTERM);
        }
    };
    engine.AddScene("A", [](Scene& s) { s.CreateObject("r")->AddComponent<Raiser>(); });
    engine.LoadSceneNow(0);
    // 128 plus the signal number is the usual shell code for a process ended by a signal; for
    // SIGTERM, 15, it is 143. A null console is allowed, and the loop then runs with no script.
    EXPECT_EQ(RunHeadless(engine, nullptr, {}), 128 + SIGTERM);
    EXPECT_EQ(engine.time.frameCount, 3);
    EXPECT_EQ(HeadlessStopSignal(), SIGTERM);
    HeadlessSettings limited;
    limited.maxFrames = 4;
    // The signal from the first run must not end this one at once. It runs its 4 frames, from 3 to
    // 7, and the raiser stays quiet because it acts on frame 3 alone.
    EXPECT_EQ(RunHeadless(engine, nullptr, limited), 0);
    EXPECT_EQ(engine.time.frameCount, 7);
    // std::signal returns the handler that was set before the call, so SIG_DFL here shows that the
    // loop had already put the default back.
    EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL);  // our handler is gone again
}

}  // namespace
