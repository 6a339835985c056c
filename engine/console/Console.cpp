#include "engine/console/Console.h"

#include <iostream>

#include "engine/console/ConsoleHooks.h"
#include "engine/console/ConsolePredicates.h"
#include "engine/console/ConsolePrinter.h"
#include "engine/console/ConsoleTokenizer.h"
#include "engine/console/ConsoleWidgets.h"
#include "engine/console/DriveInput.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/Prefs.h"

namespace lw {

namespace {
using Kind = ConsoleCommand::Kind;
// Real time counts as elapsed when it is this close to the asked-for span (frame steps are floats).
constexpr double kTimeSlack = 1e-6;
}  // namespace

Console::Console(Engine& engine, std::string scriptName)
    : engine_(engine), scriptName_(std::move(scriptName)), out_(&std::cout) {}

bool Console::AddLine(std::string_view text, int number) {
    if (finished_) return false;
    std::vector<std::string> args;
    std::string error;
    ConsoleCommand c;
    if (!TokenizeConsoleLine(text, args, error) || (!args.empty() && !ParseConsoleCommand(args, c, error))) {
        line_ = number;
        Fail(2, error);
        return false;
    }
    if (args.empty()) return true;
    c.line = number;
    queue_.push_back(std::move(c));
    return true;
}

bool Console::LoadScript(std::string_view text) {
    int number = 0;
    while (!text.empty() || number == 0) {
        size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        if (!AddLine(line, ++number)) return false;
        if (eol == std::string_view::npos) break;
    }
    return true;
}

void Console::Stop(int exitCode, std::string message) {
    if (finished_) return;
    finished_ = true;
    exitCode_ = exitCode;
    message_ = std::move(message);
    wait_ = Wait{};
}

void Console::Fail(int exitCode, const std::string& what) {
    Stop(exitCode, scriptName_ + ":" + std::to_string(line_) + ": " + what);
}

bool Console::NextCommand(ConsoleCommand& out) {
    while (queue_.empty() && source_) {
        std::string text;
        if (!source_(text)) {
            source_ = nullptr;
            break;
        }
        if (!AddLine(text, ++sourceLine_)) return false;
    }
    if (queue_.empty()) return false;
    out = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

bool Console::Advance() {
    while (!finished_) {
        if (wait_.kind != Wait::Kind::None) return true;
        ConsoleCommand c;
        if (!NextCommand(c)) {
            if (!finished_ && endAtLastLine_) Stop(0);
            return false;
        }
        line_ = c.line;
        Execute(c);
    }
    return false;
}

void Console::FrameDone() {
    if (finished_) return;
    switch (wait_.kind) {
        case Wait::Kind::None:
            return;
        case Wait::Kind::Frames:
            if (--wait_.frames <= 0) wait_ = Wait{};
            return;
        case Wait::Kind::KeyUp:
            engine_.input.QueueKey(wait_.key, false);  // released at the start of the next frame
            wait_ = Wait{};
            return;
        case Wait::Kind::Drag:
            RunDragStep();
            return;  // steps 1..3
        case Wait::Kind::Seconds:
        case Wait::Kind::Until:
            CheckWait();
            return;
    }
}

// Seconds and until: true once the wait is over.
bool Console::CheckWait() {
    double elapsed = engine_.time.unscaledTime - wait_.start;
    if (wait_.kind == Wait::Kind::Seconds) {
        if (elapsed + kTimeSlack >= wait_.seconds) wait_ = Wait{};
        return wait_.kind == Wait::Kind::None;
    }
    PredicateOutcome r = EvaluatePredicate(engine_, wait_.predicate);
    if (r.holds()) {
        wait_ = Wait{};
        return true;
    }
    if (elapsed + kTimeSlack >= wait_.seconds) {
        Fail(1, "timed out after " + FormatConsoleNumber(wait_.seconds) + " s: " + r.Message());
        return true;
    }
    return false;
}

GameObject* Console::Require(const std::string& path) {
    GameObject* o = engine_.Find(path);
    if (!o) Fail(2, "no object at " + QuoteConsoleArgument(path));
    return o;
}

void Console::Execute(const ConsoleCommand& c) {
    auto& drive = ConsoleDriveInput::Get();
    switch (c.kind) {
        case Kind::Load:
            if (c.integer >= engine_.sceneCount()) {
                Fail(2, "scene " + std::to_string(c.integer) + " is not in the scene list (0.." +
                            std::to_string(engine_.sceneCount() - 1) + ")");
                return;
            }
            engine_.LoadScene(static_cast<int>(c.integer));
            wait_.kind = Wait::Kind::Frames;  // the frame that swaps the scene in
            wait_.frames = 1;
            return;
        case Kind::Frames:
            if (c.integer > 0) {
                wait_.kind = Wait::Kind::Frames;
                wait_.frames = static_cast<long>(c.integer);
            }
            return;
        case Kind::Seconds:
            wait_.kind = Wait::Kind::Seconds;
            wait_.start = engine_.time.unscaledTime;
            wait_.seconds = c.numbers[0];
            CheckWait();
            return;
        case Kind::Until: {
            wait_.kind = Wait::Kind::Until;
            wait_.start = engine_.time.unscaledTime;
            wait_.seconds = c.numbers[0];
            wait_.predicate = c.predicate;
            PredicateOutcome r = EvaluatePredicate(engine_, c.predicate);
            if (r.holds())
                wait_ = Wait{};
            else if (c.numbers[0] <= 0)
                Fail(1, "timed out after 0 s: " + r.Message());
            return;
        }
        case Kind::Expect: {
            PredicateOutcome r = EvaluatePredicate(engine_, c.predicate);
            if (r.status == PredicateOutcome::Status::Fails)
                Fail(1, r.Message());
            else if (r.status == PredicateOutcome::Status::BadTarget)
                Fail(2, r.Message());
            return;
        }
        case Kind::Tap:
            RunTap(c);
            return;
        case Kind::Key:
            engine_.input.QueueKey(c.key, true);
            wait_.kind = Wait::Kind::KeyUp;  // down for the next frame, released at the one after
            wait_.key = c.key;
            return;
        case Kind::Hold: {
            float v = static_cast<float>(c.numbers[0]);
            switch (c.axis) {
                case ConsoleCommand::Axis::Steer:
                    drive.steer = v;
                    break;
                case ConsoleCommand::Axis::Gas:
                    drive.gas = v;
                    break;
                case ConsoleCommand::Axis::Brake:
                    drive.brake = v;
                    break;
                case ConsoleCommand::Axis::Handbrake:
                    drive.handbrake = v;
                    break;
            }
            drive.active = true;
            return;
        }
        case Kind::Gear:
            drive.gear = static_cast<float>(c.numbers[0]);
            ++drive.gearSerial;
            drive.active = true;
            return;
        case Kind::Drag:
            if (!pointerTarget_) {
                Fail(2, "drag needs a pointer target (pointer PATH enter)");  // none yet, or it was destroyed
                return;
            }
            wait_.kind = Wait::Kind::Drag;
            wait_.step = 0;
            wait_.dx = static_cast<float>(c.numbers[0]);
            wait_.dy = static_cast<float>(c.numbers[1]);
            RunDragStep();
            return;
        case Kind::Pointer:
            RunPointer(c);
            return;
        case Kind::Place:
        case Kind::PlaceAt:
            RunPlace(c);
            return;
        case Kind::PrefSet:
        case Kind::PrefDelete:
        case Kind::PrefClear:
            RunPref(c);
            return;
        case Kind::Ads:
            if (!ConsoleHooks::ads) {
                Fail(2, "ads: no ad network in this build");
                return;
            }
            ConsoleHooks::ads(c.ads);
            return;
        case Kind::Net:
            RunNet(c.flag);
            return;
        case Kind::Clock:
            engine_.app.clockOffset += std::chrono::seconds(c.integer);
            return;
        case Kind::LogClear:
            Log::ClearCaptured();
            ConsoleEvents::Clear();
            return;
        case Kind::Print:
            if (GameObject* o = Require(c.path)) PrintObject(*out_, *o);
            return;
        case Kind::Tree:
            if (c.path.empty()) {
                PrintSceneTree(*out_, engine_);
            } else if (GameObject* o = Require(c.path)) {
                PrintTree(*out_, *o);
            }
            return;
        case Kind::Screenshot: {
            if (!ConsoleHooks::screenshot) {
                Fail(2, "screenshot needs a window");
                return;
            }
            std::string error;
            if (!ConsoleHooks::screenshot(c.path, error)) {
                Fail(2, "screenshot " + c.path + ": " + error);
                return;
            }
            // The picture is taken when the next frame has been drawn; the script waits for that frame, so
            // the commands after it cannot change what the picture shows.
            wait_.kind = Wait::Kind::Frames;
            wait_.frames = 1;
            return;
        }
        case Kind::Quit:
            queue_.clear();
            source_ = nullptr;
            Stop(0);
            return;
    }
}

void Console::RunTap(const ConsoleCommand& c) {
    GameObject* o = Require(c.path);
    if (!o) return;
    std::string who = QuoteConsoleArgument(c.path);
    switch (ConsoleWidgets::Tap(*o)) {
        case ConsoleWidgets::TapResult::Tapped:
            return;
        case ConsoleWidgets::TapResult::NoButton:
            Fail(2, who + " has no Button");
            return;
        case ConsoleWidgets::TapResult::Inactive:
            Fail(1, "cannot tap " + who + ": not active");
            return;
        case ConsoleWidgets::TapResult::NotInteractable:
            Fail(1, "cannot tap " + who + ": not interactable");
            return;
        case ConsoleWidgets::TapResult::Blocked:
            Fail(1, "cannot tap " + who + ": a canvas group blocks it");
            return;
    }
}

void Console::RunPointer(const ConsoleCommand& c) {
    GameObject* o = Require(c.path);
    if (!o) return;
    if (c.flag) {
        if (GameObject* old = pointerTarget_.Get(); old && old != o) ConsoleWidgets::PointerExit(*old);
        pointerTarget_ = Handle<GameObject>(o);
        ConsoleWidgets::PointerEnter(*o);
        // The pointer itself goes there too, so the event system's own hover agrees and a drag starts on it.
        if (auto center = ConsoleWidgets::CanvasCenter(*o)) engine_.input.QueuePointer(*center);
    } else {
        ConsoleWidgets::PointerExit(*o);
        if (pointerTarget_.Get() == o) pointerTarget_.Reset();
    }
}

// A drag is the player's finger on the pointer target: pressed there in the first frame, moved by (DX, DY)
// in the second (the pointer axes read DX, DY in that frame and the pressed handler gets its drag step),
// lifted in the third.
void Console::RunDragStep() {
    switch (wait_.step++) {
        case 0:
            engine_.input.QueuePointerButton(true);
            return;
        case 1:
            engine_.input.QueuePointer(engine_.input.pointerPosition() + Vec2{wait_.dx, wait_.dy});
            return;
        case 2:
            engine_.input.QueuePointerButton(false);
            return;
        default:
            wait_ = Wait{};
            return;
    }
}

void Console::RunPlace(const ConsoleCommand& c) {
    GameObject* o = Require(c.path);
    if (!o) return;
    Vec3 position;
    Quat rotation;
    if (c.kind == Kind::PlaceAt) {
        GameObject* at = Require(c.path2);
        if (!at) return;
        position = at->transform.position();
        rotation = at->transform.rotation();
    } else {
        position = {static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1]),
                    static_cast<float>(c.numbers[2])};
        rotation = Quat::Yaw(static_cast<float>(c.numbers[3]));
    }
    o->transform.SetPositionAndRotation(position, rotation);
    // The physics side moves the rigid body along (and stops it); without it only the transform moves.
    if (ConsoleHooks::place) ConsoleHooks::place(*o, position, rotation);
}

void Console::RunPref(const ConsoleCommand& c) {
    PrefsStore& store = engine_.prefs() ? *engine_.prefs() : Prefs::Store();
    switch (c.kind) {
        case Kind::PrefSet:
            switch (c.prefType) {
                case PrefsType::Int:
                    store.SetInt(c.path, static_cast<int>(c.integer));
                    break;
                case PrefsType::Float:
                    store.SetFloat(c.path, static_cast<float>(c.numbers[0]));
                    break;
                case PrefsType::String:
                    store.SetString(c.path, c.value);
                    break;
                case PrefsType::None:
                    break;
            }
            return;
        case Kind::PrefDelete:
            store.DeleteKey(c.path);
            return;
        default:
            store.DeleteAll();
            return;
    }
}

void Console::RunNet(bool online) {
    engine_.app.internetReachability =
        online ? NetworkReachability::ReachableViaLocalArea : NetworkReachability::NotReachable;
    if (http_) http_->SetOffline(!online);
    if (ConsoleHooks::net) ConsoleHooks::net(online);
}

}  // namespace lw
