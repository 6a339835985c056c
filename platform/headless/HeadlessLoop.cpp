#include "platform/headless/HeadlessLoop.h"

#include <csignal>

#include "engine/console/Console.h"
#include "engine/core/Engine.h"

namespace lw {

namespace {

volatile std::sig_atomic_t g_signal = 0;

extern "C" void OnStopSignal(int sig) { g_signal = sig; }

// Installs the stop handlers for the lifetime of one run and puts the old ones back after it.
class StopSignals {
public:
    StopSignals() {
        g_signal = 0;
        oldInt_ = std::signal(SIGINT, OnStopSignal);
        oldTerm_ = std::signal(SIGTERM, OnStopSignal);
    }
    ~StopSignals() {
        std::signal(SIGINT, oldInt_ == SIG_ERR ? SIG_DFL : oldInt_);
        std::signal(SIGTERM, oldTerm_ == SIG_ERR ? SIG_DFL : oldTerm_);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    void (*oldInt_)(int);
    void (*oldTerm_)(int);
};

int g_lastSignal = 0;

}  // namespace

int HeadlessStopSignal() { return g_lastSignal; }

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
        if (console) console->FrameDone();
    }
    if (g_signal != 0) {
        g_lastSignal = g_signal;
        if (console) console->Stop(128 + g_signal);
        return 128 + g_signal;
    }
    if (console) {
        if (!console->finished()) console->Stop(0);  // the game quit or the frame limit was reached
        return console->exitCode();
    }
    return 0;
}

}  // namespace lw
