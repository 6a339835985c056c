// The engine's own console commands: frames and waits, taps, keys and the pointer, objects, saved data,
// the network switch, the clock, the log, output and the end of the script.
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/console/Console.h"
#include "engine/console/ConsoleHooks.h"
#include "engine/console/ConsolePrinter.h"
#include "engine/console/ConsoleRegistry.h"
#include "engine/console/ConsoleTokenizer.h"
#include "engine/console/ConsoleWidgets.h"
#include "engine/core/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/Prefs.h"

namespace lw {

namespace {

// Real time counts as elapsed when it is this close to the asked-for span (frame steps are floats).
constexpr double kTimeSlack = 1e-6;

// Called when a command runs, not when it is parsed, so it picks the store the engine has at that
// moment and falls back to the shared one when the engine has none.
PrefsStore& Store(Engine& engine) {
    return engine.prefs() ? *engine.prefs() : Prefs::Store();
}

// Runs both tap and tap!, which differ only in hitTest. An object without a control fails with 2,
// as a wrong target; a control that cannot be tapped now fails with 1, so a script's exit code
// tells the two apart.
void Tap(Console& c, const std::string& path, bool hitTest) {
    GameObject* o = c.Require(path);
    if (!o) return;
    std::string who = QuoteConsoleArgument(path);
    ConsoleWidgets::TapOutcome outcome = ConsoleWidgets::Tap(*o, hitTest);
    switch (outcome.result) {
        case ConsoleWidgets::TapResult::Tapped:
            return;
        case ConsoleWidgets::TapResult::NoButton:
            c.Fail(2, who + " has no Button");
            return;
        case ConsoleWidgets::TapResult::Inactive:
            c.Fail(1, "cannot tap " + who + ": not active");
            return;
        case ConsoleWidgets::TapResult::NotInteractable:
            c.Fail(1, "cannot tap " + who + ": not interactable");
            return;
        case ConsoleWidgets::TapResult::Blocked:
            c.Fail(1, "cannot tap " + who + ": a canvas group blocks it");
            return;
        case ConsoleWidgets::TapResult::Covered:
            c.Fail(1, "cannot tap " + who + ": " +
                          (outcome.cover ? "covered by " + QuoteConsoleArgument(ObjectPath(*outcome.cover))
                                         : std::string("nothing at its centre takes a touch")));
            return;
    }
}

void Pointer(Console& c, const std::string& path, bool enter) {
    GameObject* o = c.Require(path);
    if (!o) return;
    // A reference to the console's own handle, so the target set here is the one Drag later reads.
    // Being a handle, it yields null once the object is destroyed.
    Handle<GameObject>& target = c.pointerTarget();
    if (enter) {
        // The old target hears its exit before the new one hears its enter, as with a real
        // pointer. Entering the same object again skips the exit but still sends the enter.
        if (GameObject* old = target.Get(); old && old != o) ConsoleWidgets::PointerExit(*old);
        target = Handle<GameObject>(o);
        ConsoleWidgets::PointerEnter(*o);
        // The pointer itself goes there too, so the event system's own hover agrees and a drag starts on it.
        if (auto center = ConsoleWidgets::CanvasCenter(*o)) c.engine().input.QueuePointer(*center);
    } else {
        ConsoleWidgets::PointerExit(*o);
        // Leaving an object that is not the target still sends the exit, but the target stays as
        // it was.
        if (target.Get() == o) target.Reset();
    }
}

// A drag is the player's finger on the pointer target: pressed there in the first frame, moved by (DX, DY)
// in the second (the pointer axes read DX, DY in that frame and the pressed handler gets its drag step),
// lifted in the third.
void Drag(Console& c, Vec2 delta) {
    if (!c.pointerTarget()) {
        c.Fail(2, "drag needs a pointer target (pointer PATH enter)");  // none yet, or it was destroyed
        return;
    }
    Input& input = c.engine().input;
    // Queued before the wait, so the first frame already sees the press.
    input.QueuePointerButton(true);
    // The function runs after each frame, and the step counter lives in the closure, which is why
    // it is mutable. After frame 1 step 0 queues the move, after frame 2 step 1 queues the
    // release, and after frame 3 the default case ends the wait. Returning true any sooner would
    // let the next command start before the release has had its frame.
    c.Wait([delta, step = 0](Console& c) mutable {
        Input& input = c.engine().input;
        switch (step++) {
            case 0:
                // Added to where the pointer is now, not to the target's centre, so a second drag
                // goes on from where the first one ended unless something moved the pointer
                // between them.
                input.QueuePointer(input.pointerPosition() + delta);
                return false;
            case 1:
                input.QueuePointerButton(false);
                return false;
            default:
                return true;
        }
    });
}

// Shared by both forms of place. The object is looked up when the command runs, so it may be one
// that an earlier command of the script brought in.
void Place(Console& c, const std::string& path, Vec3 position, Quat rotation) {
    GameObject* o = c.Require(path);
    if (!o) return;
    o->transform.SetPositionAndRotation(position, rotation);
    // The physics side moves the rigid body along (and stops it); without it only the transform moves.
    if (ConsoleHooks::place) ConsoleHooks::place(*o, position, rotation);
}

// "until": checked before the first frame and after each; fails with what it found after `timeout` real
// seconds. A path that names nothing yet counts as "not yet".
void Until(Console& c, ConsoleCheck check, double timeout) {
    // Only holds() is asked, here and in the wait, so a bad target is waited for like a predicate
    // that is merely false. The expect command tells the two apart.
    PredicateOutcome r = check(c.engine());
    if (r.holds()) return;
    // A timeout of 0 means this one check and no frames.
    if (timeout <= 0) {
        c.Fail(1, "timed out after 0 s: " + r.Message());
        return;
    }
    // Unscaled time, so a changed time scale neither stretches nor shortens the timeout.
    double start = c.engine().time.unscaledTime;
    // The check moves into the waiting function, so the parameter must not be used after this
    // line. It has to live there because Until returns before the wait is over.
    c.Wait([check = std::move(check), timeout, start](Console& c) {
        PredicateOutcome r = check(c.engine());
        // Tested before the time, so a predicate that comes true in the very frame the timeout
        // runs out still passes.
        if (r.holds()) return true;
        // With a timeout of 2, an elapsed time of 1.9999995 plus the slack gives 2.0000005 and
        // counts as 2; without the slack one more frame would run.
        if (c.engine().time.unscaledTime - start + kTimeSlack >= timeout) {
            c.Fail(1, "timed out after " + FormatConsoleNumber(timeout) + " s: " + r.Message());
            // True ends the wait although the command failed; false would go on to another frame
            // and fail again.
            return true;
        }
        return false;
    });
}

// Depth first through the children, whether or not an object is active.
void ClearAnimatorHistories(GameObject& o) {
    if (auto* animator = o.GetComponent<Animator>()) animator->ClearHistory();
    for (size_t i = 0; i < o.childCount(); ++i) ClearAnimatorHistories(*o.child(i));
}
void ClearAnimatorHistories(Engine& engine) {
    // Persistent objects live in a scene of their own, so walking only the current scene would
    // leave their animators' histories in place.
    for (Scene* scene : {&engine.scene(), &engine.persistent()})
        for (size_t i = 0; i < scene->rootCount(); ++i) ClearAnimatorHistories(*scene->root(i));
}

// The commands here and in the other groups work in two stages. The outer function parses the
// arguments and reports bad ones with a.Fail; the function it returns does the work when the
// command runs. Whatever the second stage needs is captured by value, so it does not lean on the
// ConsoleArgs. Anything that depends on the game, such as looking up a path, belongs in the second
// stage, since the scene may change between the two.
void RegisterFlow() {
    ConsoleRegistry::AddCommand(
        "load", "load N", "direct load of scene N (as the splash does); runs the frame that swaps it in",
        [](ConsoleArgs& a) -> ConsoleAction {
            a.Count(1);
            // This range only keeps the number within an int for the cast below. How many scenes
            // there are is known from the engine, so that is checked when the command runs.
            long long n = a.Int("scene", 0, 1000000);
            return [n](Console& c) {
                Engine& e = c.engine();
                // With three scenes 0, 1 and 2 pass, and 3 fails with the range 0..2 in its
                // message.
                if (n >= e.sceneCount()) {
                    c.Fail(2, "scene " + std::to_string(n) + " is not in the scene list (0.." +
                                  std::to_string(e.sceneCount() - 1) + ")");
                    return;
                }
                e.LoadScene(static_cast<int>(n));
                c.WaitFrames(1);  // the frame that swaps the scene in
            };
        });
    ConsoleRegistry::AddCommand("frames", "frames N", "runs N frames", [](ConsoleArgs& a) -> ConsoleAction {
        a.Count(1);
        long long n = a.Int("frame count", 0, 100000000);
        // The upper bound of 100000000 fits a 32-bit long, so the cast loses nothing on platforms
        // where long is that small.
        return [n](Console& c) { c.WaitFrames(static_cast<long>(n)); };
    });
    ConsoleRegistry::AddCommand("seconds", "seconds S",
                                "runs frames until S seconds of real (unscaled) time have passed",
                                [](ConsoleArgs& a) -> ConsoleAction {
                                    a.Count(1);
                                    double s = a.Real("seconds", 0.0, 1.0e7);
                                    return [s](Console& c) {
                                        // Asking for 0 seconds runs no frame. Without this the
                                        // wait would run one before its first test.
                                        if (s <= kTimeSlack) return;
                                        double start = c.engine().time.unscaledTime;
                                        c.Wait([s, start](Console& c) {
                                            // The slack keeps float steps that add up to just
                                            // under S from costing a further frame: for S = 1, an
                                            // elapsed 0.9999995 is enough.
                                            return c.engine().time.unscaledTime - start + kTimeSlack >= s;
                                        });
                                    };
                                });
    ConsoleRegistry::AddCommand(
        "until", "until PREDICATE [S]",
        "runs frames until the predicate holds (checked before the first frame and after each); fails (exit "
        "1) after S real seconds, default 30. A path that names nothing yet counts as \"not yet\"",
        [](ConsoleArgs& a) -> ConsoleAction {
            // The predicate is parsed through its own ConsoleArgs, which a then takes back. What
            // is still left in a after that is the timeout, so this order has to stay: predicate,
            // Take, timeout.
            ConsoleArgs p = a.Sub(a.pos(), a.usage(), 1);
            ConsoleCheck check = ParseConsolePredicate(p);
            a.Take(p);
            double timeout = 30.0;
            // The default stands unless an argument is left over. "until PREDICATE 5" waits up to
            // 5 seconds and "until PREDICATE" up to 30.
            if (a.ok() && a.left() > 0) timeout = a.Real("timeout", 0.0, 1.0e7);
            // After a parse error there may be no usable check, so no action is built.
            if (!a.ok()) return nullptr;
            // The check is passed on as a copy, since Until moves from its parameter; the action
            // keeps its own.
            return [check, timeout](Console& c) { Until(c, check, timeout); };
        });
    ConsoleRegistry::AddCommand("expect", "expect PREDICATE", "fails (exit 1) unless the predicate holds now",
                                [](ConsoleArgs& a) -> ConsoleAction {
                                    ConsoleCheck check = ParseConsolePredicate(a);
                                    if (!a.ok()) return nullptr;
                                    return [check](Console& c) {
                                        // Checked once, with no frame run. A predicate that holds
                                        // is silent; one that fails gives exit 1, and one whose
                                        // target is bad gives exit 2, where until would have kept
                                        // waiting.
                                        PredicateOutcome r = check(c.engine());
                                        if (r.status == PredicateOutcome::Status::Fails)
                                            c.Fail(1, r.Message());
                                        else if (r.status == PredicateOutcome::Status::BadTarget)
                                            c.Fail(2, r.Message());
                                    };
                                });
    ConsoleRegistry::AddCommand("quit", "quit", "ends the script (exit 0)",
                                [](ConsoleArgs& a) -> ConsoleAction {
                                    a.Count(0);
                                    return [](Console& c) { c.EndScript(); };
                                });
    ConsoleRegistry::AddCommand("help", "help [NAME]",
                                "lists every command and predicate with its usage, or the forms of one",
                                [](ConsoleArgs& a) -> ConsoleAction {
                                    a.Count(0, 1);
                                    // Empty when no name was given, which selects the full list
                                    // below.
                                    std::string name = a.Text();
                                    return [name](Console& c) {
                                        std::string text = name.empty() ? ConsoleRegistry::HelpText()
                                                                        : ConsoleRegistry::HelpText(name);
                                        // An empty help text means that the registry knows neither
                                        // a command nor a predicate of that name.
                                        if (text.empty()) {
                                            c.Fail(2, "help: no command or predicate \"" + name + "\"");
                                            return;
                                        }
                                        c.out() << text;
                                    };
                                });
}

void RegisterInput() {
    ConsoleRegistry::AddCommand(
        "tap", "tap PATH",
        "a player's tap at the centre of the object's button: fails (exit 1) unless it is active in the "
        "hierarchy, interactable, not behind a canvas group that lets touches through, under an enabled "
        "canvas, and what takes a touch at its centre is the button itself (else the message names the "
        "cover)",
        [](ConsoleArgs& a) -> ConsoleAction {
            a.Count(1);
            std::string path = a.Path();
            // The hit test is the only difference from tap! below; the state checks and messages
            // come from the same helper.
            return [path](Console& c) { Tap(c, path, true); };
        });
    ConsoleRegistry::AddCommand(
        "tap!", "tap! PATH",
        "taps the object's button as tap does, but wherever it is: another element covering it does not stop "
        "the tap",
        [](ConsoleArgs& a) -> ConsoleAction {
            a.Count(1);
            std::string path = a.Path();
            return [path](Console& c) { Tap(c, path, false); };
        });
    ConsoleRegistry::AddCommand(
        "key", "key NAME",
        "the key is down for the next frame (which runs) and released at the start of the one after: escape, "
        "left, right, up, down, space, return, a-z, 0-9, backspace, tab",
        [](ConsoleArgs& a) -> ConsoleAction {
            a.Count(1);
            std::string name = a.Text();
            // Looked up while parsing, so a misspelt key is reported before the command runs and
            // the action captures a ready key.
            Key key = KeyFromName(name);
            // Asking ok() first keeps an earlier complaint, such as a wrong argument count, from
            // being followed by one about the name.
            if (a.ok() && key == Key::None) a.Fail("unknown key \"" + name + "\"");
            return [key](Console& c) {
                // The press is queued before the wait so that the one frame this command runs sees
                // it. The release is queued after that frame and is still pending when the command
                // ends; it takes effect in whichever frame runs next.
                c.engine().input.QueueKey(key, true);
                c.Wait([key](Console& c) {
                    c.engine().input.QueueKey(key, false);  // released at the start of the next frame
                    return true;
                });
            };
        });
    ConsoleRegistry::AddCommand(
        "pointer", "pointer PATH enter|exit",
        "the pointer enters or leaves the object (and moves to its centre on enter); the entered object is "
        "the pointer target",
        [](ConsoleArgs& a) -> ConsoleAction {
            a.Count(2);
            std::string path = a.Path();
            // Bool gives true for the first word and false for the second, so swapping the words
            // would swap enter and exit.
            bool enter = a.Bool("enter", "exit");
            return [path, enter](Console& c) { Pointer(c, path, enter); };
        });
    ConsoleRegistry::AddCommand(
        "drag", "drag DX DY",
        "a drag on the pointer target: pressed there, moved by DX, DY canvas pixels in the next frame (the "
        "pointer axes read DX, DY), released in the frame after; three frames",
        [](ConsoleArgs& a) -> ConsoleAction {
            a.Count(2);
            // Read in separate statements because each Real takes the next argument; as arguments
            // of a single call their order of evaluation would not be fixed.
            float dx = static_cast<float>(a.Real("DX"));
            float dy = static_cast<float>(a.Real("DY"));
            return [dx, dy](Console& c) { Drag(c, {dx, dy}); };
        });
}

void RegisterWorld() {
    ConsoleRegistry::AddCommand(
        "place",
        {{"place PATH X Y Z YAW",
          "puts the object (and its rigid body) at a world position, turned YAW degrees about the vertical "
          "axis"},
         {"place PATH at PATH2", "puts the object at the world position and rotation of another"}},
        [](ConsoleArgs& a) -> ConsoleAction {
            // The two forms are told apart by shape: three arguments with "at" in the middle. Peek
            // counts from 0 and takes nothing. Any other line, even one of three arguments, is
            // held to the five of the coordinate form.
            if (a.left() == 3 && a.Peek(1) == "at") {
                std::string path = a.Path();
                // Steps over the word "at", so that the next Path reads PATH2.
                a.Text();
                std::string at = a.Path();
                return [path, at](Console& c) {
                    // The goal is looked up first, when the command runs: the object goes to where
                    // the goal is at that moment, and if the goal is missing nothing is moved.
                    GameObject* to = c.Require(at);
                    if (!to) return;
                    Place(c, path, to->transform.position(), to->transform.rotation());
                };
            }
            a.Count(5);
            std::string path = a.Path();
            Vec3 p;
            // One statement per coordinate keeps the order X, Y, Z, as each Real takes the next
            // argument.
            p.x = static_cast<float>(a.Real("coordinate"));
            p.y = static_cast<float>(a.Real("coordinate"));
            p.z = static_cast<float>(a.Real("coordinate"));
            float yaw = static_cast<float>(a.Real("yaw"));
            return [path, p, yaw](Console& c) { Place(c, path, p, Quat::Yaw(yaw)); };
        });
    ConsoleRegistry::AddCommand(
        "pref",
        {{"pref set int|float|string KEY VALUE", "writes a saved key"},
         {"pref delete KEY", "deletes one saved key"},
         {"pref clear", "deletes every saved key"}},
        [](ConsoleArgs& a) -> ConsoleAction {
            // The action word is taken before any count, so each Count below covers only what
            // follows it. For "pref set int KEY VALUE" both words are gone by then and Count(2)
            // stands for the key and the value.
            std::string sub = a.Text();
            if (sub == "set") {
                std::string type = a.Text();
                if (type != "int" && type != "float" && type != "string") {
                    // A missing type arrives as empty text and gets its own message, so the user
                    // is not shown an unknown type "".
                    a.Fail(type.empty() ? "pref set needs a type" : "unknown pref type \"" + type + "\"");
                    return nullptr;
                }
                a.Count(2);
                std::string key = a.Text();
                if (type == "int") {
                    // The bounds are those of a 32-bit int, so the cast from long long keeps the
                    // value; a larger number is a parse error, not a wrapped one.
                    int v = static_cast<int>(a.Int("value", std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
                    return [key, v](Console& c) { Store(c.engine()).SetInt(key, v); };
                }
                if (type == "float") {
                    // Limited to the finite range of float, so a large double cannot turn into
                    // infinity in the cast.
                    float v = static_cast<float>(a.Real("value", -std::numeric_limits<float>::max(),
                                                        std::numeric_limits<float>::max()));
                    return [key, v](Console& c) { Store(c.engine()).SetFloat(key, v); };
                }
                // Taken as it stands, so digits given with the type string are saved as text.
                std::string v = a.Text();
                return [key, v](Console& c) { Store(c.engine()).SetString(key, v); };
            }
            if (sub == "delete") {
                a.Count(1);
                std::string key = a.Text();
                return [key](Console& c) { Store(c.engine()).DeleteKey(key); };
            }
            if (sub == "clear") {
                a.Count(0);
                // Deletes from the same store that set writes to, as all the pref actions go
                // through Store.
                return [](Console& c) { Store(c.engine()).DeleteAll(); };
            }
            a.Fail(sub.empty() ? "pref needs set, delete or clear" : "unknown pref action \"" + sub + "\"");
            return nullptr;
        });
    ConsoleRegistry::AddCommand(
        "net", "net online|offline", "network reachability, and every web request failing with \"offline\"",
        [](ConsoleArgs& a) -> ConsoleAction {
            a.Count(1);
            bool online = a.Bool("online", "offline");
            return [online](Console& c) {
                // Reachability is what the game can ask about, while the switch on the HTTP client
                // is what makes requests fail. Both are set from the one flag so that they agree.
                c.engine().app.internetReachability =
                    online ? NetworkReachability::ReachableViaLocalArea : NetworkReachability::NotReachable;
                // The run may have no HTTP client. The flag is inverted because the client is told
                // about being offline.
                if (c.http()) c.http()->SetOffline(!online);
                // An optional hook, called last, when the reachability and the client already have
                // their new state.
                if (ConsoleHooks::net) ConsoleHooks::net(online);
            };
        });
    ConsoleRegistry::AddCommand("clock", "clock +SECONDS", "moves the device clock on (or back, with -)",
                                [](ConsoleArgs& a) -> ConsoleAction {
                                    a.Count(1);
                                    // The bound is 2 to the 40th seconds either way, which leaves
                                    // plenty of room in a long long when offsets add up.
                                    long long s = a.Int("seconds", -(1LL << 40), 1LL << 40);
                                    return [s](Console& c) {
                                        // Added to the offset rather than replacing it: 60, then
                                        // 60, then -20 leaves the clock 100 seconds ahead of where
                                        // it was.
                                        c.engine().app.clockOffset += std::chrono::seconds(s);
                                    };
                                });
    ConsoleRegistry::AddCommand(
        "log", "log clear",
        "forgets the captured log lines, the analytics events and the animators' triggers",
        [](ConsoleArgs& a) -> ConsoleAction {
            a.Count(1);
            std::string sub = a.Text();
            // "clear" is the only action, so the function below does not need to capture the word.
            if (a.ok() && sub != "clear") a.Fail("unknown log action \"" + sub + "\"");
            return [](Console& c) {
                // The three records are emptied together, so that later checks see only what
                // happens after this command. No frame runs in between.
                Log::ClearCaptured();
                ConsoleEvents::Clear();
                ClearAnimatorHistories(c.engine());
            };
        });
}

// Only asks the console for a relaunch; the game is not ended inside this call. A run that cannot
// start the game again refuses with exit 2 and goes on with the game it has. The name serves only
// the message.
void Relaunch(Console& c, Console::Relaunch kind, const char* name) {
    if (!c.relaunchAllowed()) {
        // The std::string is needed because two character pointers cannot be joined with +.
        c.Fail(2, std::string(name) + ": this run cannot start the game again");
        return;
    }
    c.RequestRelaunch(kind);
}

void RegisterLifecycle() {
    ConsoleRegistry::AddCommand(
        "app",
        {{"app pause",
          "the host pauses the application (a phone going to the background): every component is "
          "told, and the saved data is committed"},
         {"app resume", "the host resumes the application (the phone coming back): every component is told"}},
        [](ConsoleArgs& a) -> ConsoleAction {
            a.Count(1);
            bool pause = a.Bool("pause", "resume");
            // One engine call serves both directions; pause is true for the first word, "pause".
            return [pause](Console& c) { c.engine().SetPaused(pause); };
        });
    ConsoleRegistry::AddCommand("restart", "restart",
                                "ends the game as a player quitting would (the saved data is committed) and "
                                "starts it again on the same "
                                "save, at the start scene; the script goes on",
                                [](ConsoleArgs& a) -> ConsoleAction {
                                    a.Count(0);
                                    return [](Console& c) {
                                        // Restart and kill share the helper and differ only in the
                                        // kind they pass on, which carries the difference in what
                                        // happens to the saved data.
                                        Relaunch(c, Console::Relaunch::Restart, "restart");
                                    };
                                });
    ConsoleRegistry::AddCommand("kill", "kill",
                                "ends the game abruptly, without the final commit (what was written since "
                                "the last frame is lost), and "
                                "starts it again on what the save file kept; the script goes on",
                                [](ConsoleArgs& a) -> ConsoleAction {
                                    a.Count(0);
                                    return [](Console& c) { Relaunch(c, Console::Relaunch::Kill, "kill"); };
                                });
}

// A "say" line in pieces: literal text, and the paths written {PATH} whose Text is put in their place.
struct SayPiece {
    // Literal text as it will be printed, or the path without its braces.
    std::string text;
    // True when the text names an object to look up when the line is said.
    bool path = false;
};

// Cuts the line at its braces from left to right. "Score {hud/score}!" gives the literal "Score ",
// the path hud/score and the literal "!". Every brace is taken as a mark, so there is no way to
// write a literal one. An empty line gives no pieces and is still a success. On failure the pieces
// found so far stay in the vector, so the caller must look at the result before using them.
bool SplitSayLine(const std::string& line, std::vector<SayPiece>& pieces, std::string& error) {
    size_t at = 0;
    while (at < line.size()) {
        size_t open = line.find('{', at);
        size_t close = line.find('}', at);
        // A brace that is not found gives npos, the largest size_t, so this also catches a } with
        // no { after it. With neither brace left both are npos and the test is false.
        if (close < open) {
            error = "a } without its {";
            return false;
        }
        if (open == std::string::npos) {
            pieces.push_back({line.substr(at), false});
            break;
        }
        // Skipped when a brace stands at the start or right after another path, so no empty
        // literals are stored.
        if (open > at) pieces.push_back({line.substr(at, open - at), false});
        if (close == std::string::npos) {
            error = "a { without its }";
            return false;
        }
        // An empty path could name no object, so it is refused here while parsing and not left to
        // the lookup.
        if (close == open + 1) {
            error = "an empty {}";
            return false;
        }
        pieces.push_back({line.substr(open + 1, close - open - 1), true});
        // Goes on behind the closing brace. If that was the last character the loop ends, with no
        // empty piece added.
        at = close + 1;
    }
    return true;
}

void RegisterOutput() {
    ConsoleRegistry::AddCommand(
        "say", "say \"TEXT\"",
        "prints TEXT as one line, each {PATH} in it replaced by that object's Text; with --verbose also the "
        "full state of those objects",
        [](ConsoleArgs& a) -> ConsoleAction {
            a.Count(1);
            std::string line = a.Text();
            std::vector<SayPiece> pieces;
            std::string error;
            // Split while parsing, so a brace mistake is reported then; looking up the objects has
            // to wait until the command runs.
            if (a.ok() && !SplitSayLine(line, pieces, error)) a.Fail(error);
            return [pieces](Console& c) {
                // The line is gathered whole before anything is written, so a missing object or
                // one without a Text leaves no half line in the output.
                std::string said;
                std::vector<GameObject*> named;
                for (const SayPiece& piece : pieces) {
                    if (!piece.path) {
                        said += piece.text;
                        continue;
                    }
                    GameObject* o = c.Require(piece.text);
                    if (!o) return;
                    // Read now, so the line shows the text as it is when the command runs.
                    std::optional<std::string> text = ConsoleWidgets::Text(*o);
                    if (!text) {
                        c.Fail(2, QuoteConsoleArgument(piece.text) + " has no Text");
                        return;
                    }
                    said += *text;
                    // Kept in the order of the line for the verbose print; an object named twice
                    // is printed twice.
                    named.push_back(o);
                }
                c.out() << said << '\n';
                if (c.verbose())
                    for (GameObject* o : named) PrintObject(c.out(), *o);
            };
        });
    ConsoleRegistry::AddCommand(
        "print", "print PATH",
        "prints the object: path, name, active flags, tag, position, components and widget values",
        [](ConsoleArgs& a) -> ConsoleAction {
            a.Count(1);
            std::string path = a.Path();
            return [path](Console& c) {
                if (GameObject* o = c.Require(path)) PrintObject(c.out(), *o);
            };
        });
    ConsoleRegistry::AddCommand(
        "tree", "tree [PATH]",
        "prints the object tree under PATH, or the whole current scene and the persistent objects",
        [](ConsoleArgs& a) -> ConsoleAction {
            a.Count(0, 1);
            // Path is read only when there is an argument. The empty string stands for no path and
            // selects the whole tree below.
            std::string path = a.left() == 1 ? a.Path() : std::string();
            return [path](Console& c) {
                if (path.empty()) {
                    PrintSceneTree(c.out(), c.engine());
                } else if (GameObject* o = c.Require(path)) {
                    PrintTree(c.out(), *o);
                }
            };
        });
    ConsoleRegistry::AddCommand(
        "redraw", "redraw full|check",
        "full: the next frame is drawn whole; check: the next frame drawn in part (only where something "
        "changed) is drawn again whole and compared pixel by pixel, logging \"Renderer: partial redraw "
        "matches the full frame\" or an error with the pixels that differ (window only; headless: exit 2, "
        "\"redraw needs a window\")",
        [](ConsoleArgs& a) -> ConsoleAction {
            a.Count(1);
            // Choice gives the index of the word in the list: 0 for full, 1 for check. Reordering
            // the list would swap the two modes.
            bool check = a.Choice("a redraw mode", {"full", "check"}) == 1;
            return [check](Console& c) {
                // Without a window the hook is not set. This is asked when the command runs, so a
                // script holding the command can still be parsed without one.
                if (!ConsoleHooks::redraw) {
                    c.Fail(2, "redraw needs a window");
                    return;
                }
                ConsoleHooks::redraw(check);
            };
        });
    ConsoleRegistry::AddCommand("screenshot", "screenshot FILE",
                                "saves the next drawn frame as a PNG and runs that frame, so later commands "
                                "do not change the picture "
                                "(window only; headless: exit 2, \"screenshot needs a window\")",
                                [](ConsoleArgs& a) -> ConsoleAction {
                                    a.Count(1);
                                    std::string file = a.Text();
                                    // A quoted empty argument passes the count, so it is refused
                                    // separately.
                                    if (a.ok() && file.empty()) a.Fail("an empty file name");
                                    return [file](Console& c) {
                                        if (!ConsoleHooks::screenshot) {
                                            c.Fail(2, "screenshot needs a window");
                                            return;
                                        }
                                        std::string error;
                                        // The hook reports its own failure through error; in that
                                        // case no frame is run.
                                        if (!ConsoleHooks::screenshot(file, error)) {
                                            c.Fail(2, "screenshot " + file + ": " + error);
                                            return;
                                        }
                                        // The picture is taken when the next frame has been drawn; the script
                                        // waits for that frame, so the commands after it cannot change what
                                        // the picture shows.
                                        c.WaitFrames(1);
                                    };
                                });
}

}  // namespace

// The one function here that other files can call, as the rest sits in the unnamed namespace. A
// new group of commands needs its call added to this list, or the registry will never hear of it.
void RegisterEngineConsoleCommands() {
    RegisterFlow();
    RegisterInput();
    RegisterWorld();
    RegisterLifecycle();
    RegisterOutput();
}

}  // namespace lw
