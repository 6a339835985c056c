#include "app/WindowRun.h"

#include <iostream>
#include <memory>
#include <sstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/SystemLanguage.h"
#include "content/Scenes.h"

#include "engine/console/Console.h"
#include "engine/console/ConsoleTokenizer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/services/Haptics.h"

#if LW_HAVE_SDL
#include "platform/sdl/window/SystemLocale.h"
#include "platform/sdl/window/Window.h"
#endif

namespace lw {

#if LW_HAVE_SDL

bool WindowBuilt() {
    return true;
}

namespace {

// Lines typed into the window's console. Each failure is shown and the next line starts afresh.
class TypedConsole {
  public:
    TypedConsole(Engine& engine, HttpClient& http) : engine_(engine), http_(http) {}

    std::string Run(const std::string& line) {
        std::vector<std::string> args;
        std::string error;
        if (TokenizeConsoleLine(line, args, error) && args.size() == 1 && args[0] == "quit") {
            engine_.app.Quit();
            return "";
        }
        if (!console_ || console_->finished()) {
            console_ = std::make_unique<Console>(engine_, "console");
            console_->SetEndAtLastLine(false);
            console_->SetHttpClient(&http_);
            console_->SetOutput(&out_);
        }
        out_.str("");
        console_->AddLine(line, ++lines_);
        console_->Advance();  // commands that need no frames are done at once
        return Answer();
    }
    void BeforeFrame() {
        if (console_ && !console_->finished()) console_->Advance();
    }
    void AfterTick() {
        if (!console_ || console_->finished()) return;
        console_->FrameDone();
        if (console_->finished() && !console_->message().empty()) Log::Warning(console_->message());
    }

  private:
    std::string Answer() {
        std::string text = out_.str();
        if (console_->finished() && !console_->message().empty()) text += console_->message();
        while (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }

    Engine& engine_;
    HttpClient& http_;
    std::unique_ptr<Console> console_;
    std::ostringstream out_;
    int lines_ = 0;
};

}  // namespace

int RunWindowGame(Engine& engine, const AppOptions& options, Console* script, HttpClient& http) {
    if (!DisplayAvailable()) {
        Log::Error("No display to open a window on; run with --headless.");
        return 2;
    }
    // The device language comes from the desktop's preferred locales unless the command line named one.
    if (!options.languageGiven) {
        std::string code = PreferredLocaleLanguage();
        if (!code.empty()) engine.app.systemLanguage = SystemLanguageFromLocale(code);
    }
    // The warning pulse rumbles a connected game controller.
    Haptics::SetBackend([](HapticType, bool rumbleController) {
        return rumbleController && RumbleGameControllers(0.6f, 150);
    });
    // The GL driver's big buffers (the 3D view's, made again at each change of its resolution) go back to
    // the system once freed: allocations from 128 kB up get mappings of their own, not glibc's rising
    // threshold that leaves them in the heap.
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    TypedConsole typed(engine, http);
    WindowOptions w;
    if (options.screenGiven) {
        w.width = options.game.screenWidth;
        w.height = options.game.screenHeight;
    }
    w.frames = options.frames > 0 ? options.frames : 0;
    w.screenshot = options.screenshot;
    w.programCacheDir = options.game.dataDir + "/program-cache";
    w.interactive = [](const Engine& e) { return !IsSplashScene(e.sceneIndex()); };
    w.driving = [](const Engine& e) { return IsDrivingScene(e.sceneIndex()); };
    w.runLine = [&typed](Engine&, const std::string& line) { return typed.Run(line); };
    // A script that has ended runs one more frame, so a screenshot it asked for last is still drawn.
    bool ending = false;
    w.beforeFrame = [&](Engine&, int& exitCode) {
        typed.BeforeFrame();
        if (!script) return true;
        if (script->Advance()) return true;
        if (script->relaunch() != Console::Relaunch::None) return false;  // the game ends and starts again
        if (!ending) {
            ending = true;
            return true;
        }
        exitCode = script->exitCode();
#ifdef __EMSCRIPTEN__
        // In the browser the page ends with the window's loop: what the desktop prints after it is said now.
        if (!script->message().empty()) std::cerr << script->message() << '\n';
#endif
        return false;
    };
    w.afterTick = [&](Engine&) {
        if (script && !ending) script->FrameDone();
        typed.AfterTick();
    };
    int code = RunWindowed(engine, w);
    Haptics::SetBackend(nullptr);
    // The player closed the window (unless the script asked for the game to start again).
    if (script && !script->finished() && script->relaunch() == Console::Relaunch::None) script->Stop(0);
    return script && script->exitCode() != 0 ? script->exitCode() : code;
}

#else

bool WindowBuilt() {
    return false;
}

int RunWindowGame(Engine&, const AppOptions&, Console*, HttpClient&) {
    Log::Error("This build has no window; run with --headless.");
    return 2;
}

#endif

}  // namespace lw
