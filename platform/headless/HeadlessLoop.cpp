#include "platform/headless/HeadlessLoop.h"

#include <signal.h>

#include <csignal>
#include <string>

#include "engine/console/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/StartupTimeline.h"

namespace lw {

namespace {

volatile std::sig_atomic_t g_signal = 0;

extern "C" void OnStopSignal(int sig) {
    g_signal = sig;
}

// Installs the stop handlers for the lifetime of one run and puts the old ones back after it. Without
// SA_RESTART, so a read of the script from standard input is interrupted too.
class StopSignals {
  public:
    StopSignals() {
        g_signal = 0;
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        sigaction(SIGINT, &action, &oldInt_);
        sigaction(SIGTERM, &action, &oldTerm_);
    }
    ~StopSignals() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

  private:
    struct sigaction oldInt_ {};
    struct sigaction oldTerm_ {};
};

int g_lastSignal = 0;

}  // namespace

int HeadlessStopSignal() {
    return g_lastSignal;
}

int RunHeadless(Engine& engine, Console* console, const HeadlessSettings& settings) {
    StopSignals signals;
    g_lastSignal = 0;
    long frames = 0;
    for (;;) {
        if (console && !console->Advance()) break;
        if (engine.app.quitRequested() || g_signal != 0) break;
        if (settings.maxFrames >= 0 && frames >= settings.maxFrames) break;
        engine.Tick(settings.dt);
        ++frames;
        if (settings.interactive && !StartupTimeline::finished() && settings.interactive(engine))
            StartupTimeline::Finish("first interactive frame (scene " + std::to_string(engine.sceneIndex()) +
                                    ")");
        if (console) console->FrameDone();
    }
    if (g_signal != 0) {
        g_lastSignal = g_signal;
        if (console) console->Stop(128 + g_signal);
        return 128 + g_signal;
    }
    if (console) {
        // The game quit or the frame limit was reached (a relaunch the script asked for goes on instead).
        if (!console->finished() && console->relaunch() == Console::Relaunch::None) console->Stop(0);
        return console->exitCode();
    }
    return 0;
}

}  // namespace lw
