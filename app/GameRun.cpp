#include "app/GameRun.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "app/ContentDir.h"
#include "app/WindowRun.h"
#include "content/Scenes.h"
#include "engine/console/Console.h"
#include "engine/console/ConsoleHooks.h"
#include "engine/core/Culture.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StartupTimeline.h"
#include "engine/core/Tween.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/CanvasScaler.h"
#include "game/replay/GhostKeeper.h"
#include "game/replay/ReplayPlayer.h"
#include "game/replay/ReplayRecorder.h"
#include "game/replay/ReplayWatch.h"
#include "game/rewards/DailyRewards.h"
#include "game/shell/GameConsole.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/worldclock/WorldClockConsole.h"
#include "tools/autopilot/Autopilot.h"
#include "vehicle/ConsoleDriveInput.h"
#include "vehicle/VehicleSettings.h"

#ifndef LW_VERSION
#define LW_VERSION "0.0.0"
#endif
#ifndef LW_CONTENT_DIR
#define LW_CONTENT_DIR "content"
#endif

namespace lw {

namespace {

// Delivers the answers of the app's web client at frame step 6.
class HttpPoller final : public FrameService {
  public:
    explicit HttpPoller(HttpClient& http) : http_(http) {}
    void OnFrame(Engine&) override { http_.Poll(); }

  private:
    HttpClient& http_;
};

int Fail(const std::string& message) {
    std::cerr << "lotwright: " << message << '\n';
    return 2;
}

// What a new launch of the process would start with: the driving inputs a script held, the vehicle
// settings the last run chose and the random streams.
void ResetProcessState(const GameOptions& g) {
    ConsoleDriveInput::Get().Reset();
    VehicleSettings::ResetShared();
    Tweens::SeedRandom(g.seed);
}

uint64_t DrawSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

}  // namespace

int RunGame(AppOptions& options) {
    GameOptions& g = options.game;
    if (!g.headless && !WindowBuilt()) return Fail("this build has no window; run it with --headless");
    if (g.headless && !options.screenshot.empty()) return Fail("--screenshot: screenshot needs a window");

    // The script is read and checked before anything starts, so a bad line costs nothing.
    RegisterGameConsoleCommands();
    std::string scriptName;
    std::string scriptText;
    if (options.script == "-") {
        scriptName = "stdin";
    } else if (!options.script.empty()) {
        std::ifstream in(options.script, std::ios::binary);
        if (!in) return Fail("--script " + options.script + ": cannot read the file");
        std::ostringstream text;
        text << in.rdbuf();
        scriptText = text.str();
        scriptName = options.script;
    }

    if (!options.logFile.empty() && !Log::SetFile(options.logFile))
        return Fail("--log-file " + options.logFile + ": cannot open the file for writing");

    // A replay runs as its recording did: its seed, frame step and scene, on a save of its own in memory (the
    // player's save is neither read nor written). A file that cannot be played is refused and the game starts
    // as usual.
    std::unique_ptr<Replay> replay;
    if (!options.replay.empty()) {
        auto file = std::make_unique<Replay>();
        std::string error;
        if (Replay::ReadFile(options.replay, *file, error)) {
            replay = std::move(file);
            g.seed = replay->seed;
            options.seedGiven = true;
            g.dt = replay->frameStep;
            g.startScene = replay->scene;
        } else {
            std::cerr << "lotwright: --replay " << options.replay << ": refused: " << error << '\n';
            Log::Warning("Replay refused: " + options.replay + ": " + error);
        }
    }
    if (!options.seedGiven) g.seed = DrawSeed();
    g.contentDir = ResolveContentDir(std::getenv("LOTWRIGHT_CONTENT"), ExecutablePath(), LW_CONTENT_DIR);
    const Culture* culture = Culture::Find(g.culture);
    Culture::SetCurrent(culture ? *culture : Culture::FromName(g.culture));
    Tweens::SeedRandom(g.seed);  // shakes repeat from run to run with the same --seed
    // libcurl runs without signal handling (worker threads); a peer closing a socket must not kill the game.
    std::signal(SIGPIPE, SIG_IGN);

    // The autopilot plays its level from the file the scene is built from, on a save of its own in memory.
    std::unique_ptr<AutopilotCourse> course;
    AutopilotTarget target;
    if (!options.autopilot.empty()) {
        AutopilotTarget::Parse(options.autopilot, target);
        std::string error;
        course = AutopilotCourse::Make(target, g.contentDir, error);
        if (!course) return Fail("--autopilot " + options.autopilot + ": " + error);
    }

    PrefsStore store;
    if (replay || course) {
        store.OpenInMemory();
    } else {
        store.Open(g.dataDir);  // a store that cannot use its file logs why and runs in memory
    }
    StartupTimeline::Mark("save opened");
    Prefs::Use(&store);
    std::unique_ptr<ReplayPlayer> player;
    std::unique_ptr<ReplayRecorder> recorder;
    std::unique_ptr<GhostKeeper> ghosts;
    std::unique_ptr<ReplayWatch> watch;
    if (replay) {
        ReplayPlayer::SeedSave(*replay);
        player = std::make_unique<ReplayPlayer>(std::move(*replay), options.script.empty());
    } else {
        if (course) g.startScene = Autopilot::Prepare(target, options.autopilotCar);
        recorder = std::make_unique<ReplayRecorder>(g.dataDir + "/" + ReplayRecorder::kFileName, LW_VERSION,
                                                    g.seed, g.dt, IsDrivingScene);
        recorder->levelWon = LevelWonInScene;
        // The best run of every level is kept beside the save for its ghost car; runs are watched in the
        // game from the outcome screens. An autopilot run is nobody's best run: it keeps no ghost.
        if (!course) {
            ghosts = std::make_unique<GhostKeeper>(g.dataDir);
            watch = std::make_unique<ReplayWatch>();
        }
    }
    // After the recorder: the autopilot's input is what gets recorded.
    std::unique_ptr<Autopilot> autopilot;
    if (course) autopilot = std::make_unique<Autopilot>(target, std::move(course));
    HttpClient http;
    http.SetOffline(g.offline);
    g.http = &http;
    HttpPoller poller(http);
    // The console's "worldclock" points the game's calendar at the local world clock: the loaded menu at
    // once, and every menu built later in this run.
    RegisterWorldClockConsoleCommands([](const std::string& url) {
        DailyRewards::clockOverride = url;
        if (DailyRewards* calendar = DailyRewards::Instance.Get()) calendar->dateURL = url;
    });

    int code = 0;
    std::unique_ptr<Console> console;
    // One run of the game; a script's "restart" or "kill" ends it and asks for another on the same save.
    auto runOnce = [&](bool first) {
        Console::Relaunch relaunch = Console::Relaunch::None;
        Engine engine;
        PhysicsWorld physics(engine);
        // The console's "place" stops a body and puts it at the new pose (game code may install its own).
        ConsoleHooks::place = [](GameObject& object, Vec3 position, Quat rotation) {
            if (auto* body = object.GetComponent<Rigidbody>()) body->Teleport(position, rotation);
        };
        engine.SetPrefs(&store);
        engine.AddService(&poller);
        if (player) engine.AddService(player.get());
        if (recorder) engine.AddService(recorder.get());
        if (watch) {
            engine.AddService(watch.get());
            engine.beforeSceneBuild = [&engine, &watch](int index) {
                watch->BeforeSceneBuild(engine, index);
            };
        }
        if (autopilot) engine.AddService(autopilot.get());
        engine.app.systemLanguage = g.systemLanguage;
        engine.app.deviceWidth = g.screenWidth;
        engine.app.deviceHeight = g.screenHeight;
        engine.app.SetResolution(g.screenWidth, g.screenHeight, true);
        // The UI canvas takes the device screen's shape (a window sets it again from its own size).
        CanvasScaler::SetScreen(g.screenWidth, g.screenHeight);
        if (g.offline) engine.app.internetReachability = NetworkReachability::NotReachable;

        RegisterScenes(engine, g);
        StartupTimeline::Mark("scenes registered");
        if (g.startScene >= engine.sceneCount()) {
            code = Fail("--scene " + std::to_string(g.startScene) + ": the game has " +
                        std::to_string(engine.sceneCount()) + " scenes (0.." +
                        std::to_string(engine.sceneCount() - 1) + ")");
        } else {
            if (first && !scriptName.empty()) {
                console = std::make_unique<Console>(engine, scriptName);
                console->SetHttpClient(&http);
                console->AllowRelaunch(true);
                console->SetVerbose(options.verbose);
                if (options.script == "-") {
                    console->SetLineSource(
                        [](std::string& line) { return static_cast<bool>(std::getline(std::cin, line)); });
                } else {
                    console->LoadScript(scriptText);
                }
            } else if (console) {
                console->Rebind(engine);
            }
            if (console && console->finished()) {
                code = console->exitCode();  // a bad line: nothing runs
            } else {
                engine.LoadSceneNow(g.startScene);
                StartupTimeline::Mark("scene " + std::to_string(g.startScene) + " built");
                if (g.headless) {
                    HeadlessSettings settings;
                    settings.dt = g.dt;
                    settings.maxFrames = options.frames;
                    settings.interactive = [](const Engine& e) { return !IsSplashScene(e.sceneIndex()); };
                    code = RunHeadless(engine, console.get(), settings);
                } else {
                    code = RunWindowGame(engine, options, console.get(), http);
                }
                if (console) relaunch = console->relaunch();
            }
            Log::Flush();
            std::cout.flush();
            if (console && console->finished() && !console->message().empty())
                std::cerr << console->message() << '\n';
        }
        if (recorder) recorder->Finish();
        // A kill ends without the final commit: what the frame wrote after the last commit is lost.
        if (relaunch != Console::Relaunch::Kill) engine.Shutdown();  // commits the saved data
        engine.RemoveService(&poller);
        if (player) engine.RemoveService(player.get());
        if (recorder) engine.RemoveService(recorder.get());
        if (watch) engine.RemoveService(watch.get());
        engine.beforeSceneBuild = nullptr;
        if (autopilot) engine.RemoveService(autopilot.get());
        ConsoleHooks::Reset();
        return relaunch;
    };
    for (bool first = true;; first = false) {
        Console::Relaunch relaunch = runOnce(first);
        // A watch still on ends with the run, once its scene has gone (nothing of it writes the player's
        // save): the player's own store is the one closed or reopened.
        if (watch) watch->Stop();
        if (relaunch == Console::Relaunch::None) break;
        // Start again as a new launch would: the save file read back (as it was committed, or as the kill
        // left it) and the process-wide state of the last run gone.
        if (relaunch == Console::Relaunch::Kill)
            store.Abandon();
        else
            store.Close();
        store.Open(g.dataDir);
        ResetProcessState(g);
        Log::Info(relaunch == Console::Relaunch::Kill ? "Console: the game was killed and starts again"
                                                      : "Console: the game restarts");
    }
    // An autopilot run ends with its verdict: 0 when the level was done, 1 when not.
    if (autopilot) {
        autopilot->GameEnded();
        if (code == 0) code = autopilot->succeeded() ? 0 : 1;
    }
    autopilot.reset();
    StopConsoleWorldClock();
    DailyRewards::clockOverride.clear();
    Prefs::Use(nullptr);
    store.Close();
    Log::SetFile("");
    return code;
}

}  // namespace lw
