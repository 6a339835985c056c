#pragma once
// One run of the game in a window: owns the SDL window, the GL context and every drawing and device part,
// and runs the frame loop.
#include <SDL.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/console/Console.h"
#include "platform/sdl/input/InputPump.h"
#include "platform/sdl/render/DynamicResolution.h"
#include "platform/sdl/render/SceneCollector.h"
#include "platform/sdl/render/SceneRenderer.h"
#include "platform/sdl/render/TextureCache.h"
#include "platform/sdl/ui/ConsoleOverlay.h"
#include "platform/sdl/ui/TextRenderer.h"
#include "platform/sdl/ui/UiBatch.h"
#include "platform/sdl/ui/UiRenderer.h"
#include "platform/sdl/window/FrameStats.h"
#include "platform/sdl/window/SlowFrames.h"
#include "platform/sdl/window/Window.h"

namespace lw {

class Engine;
class AudioOutput;
class Gamepads;

class WindowSession {
  public:
    WindowSession(Engine& engine, const WindowOptions& options);
    ~WindowSession();
    bool Open();
    int Run();

  private:
    // One frame of the loop; false when the loop ends (`exitCode` then says how).
    bool Step(int& exitCode);
    // The run's frame figures to the log, at the end of the loop.
    void LogTotals();
#ifdef __EMSCRIPTEN__
    // The browser calls the frames (one per animation frame of the page); never returns.
    [[noreturn]] void RunInPage();
#endif
    void PumpEvents(bool& running);
    // Draws the frame; false when it was left out because it would look exactly like the one on screen.
    bool RenderFrame(double& collectMs, double& submitMs);
    void UpdateDrawableSize();
    std::string RunConsoleLine(const std::string& line);
    bool StartScript();
    void ResetTypedConsole();
    void CollectTypedOutput();
    void WritePendingScreenshots();
    // A piece of readying the first 3D view (see SceneRenderer::PrepareFirstView), in a spare frame of the
    // splash.
    void PrepareFirstView();
    // Records the frame's UI quads and their stamps, and starts the frame's changed places afresh; returns
    // the texture uploads so far.
    unsigned long RecordUi();
    // Copies the off-screen frame onto the window.
    void ShowCompose();
    // One of the off-screen frame's copies or its UI pass, done once on one pixel (see RenderFrame).
    void WarmCompose();
    // Draws the frame just drawn in part once more in full (the 3D view as `info` says; without it a page
    // alone) and logs whether the two pictures match.
    void CheckPartialFrame(const RenderFrameInfo* info, GLuint target);
    // Waits out the rest of a slowed frame while the window is hidden or unfocused, or shows a menu.
    void IdleWait(std::chrono::steady_clock::time_point frameStart, bool menu) const;

    Engine& engine_;
    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext gl_ = nullptr;
    int drawableW_ = 0, drawableH_ = 0;
    float renderFactor_ = 1;          // rendering resolution / window size, as the quality level sets it
    DynamicResolution dynamic_;       // and the share of that the frame budget allows
    bool sceneDrawn_ = false;         // the last frame drew the 3D view
    unsigned long shownUploads_ = 0;  // texture uploads up to the frame on screen
    bool windowChanged_ = true;
    long unchangedFrames_ = 0;
    // Over the 3D view the frame is put together off screen and copied to the window, so a frame where
    // only some things moved redraws just those places (the rest kept from the frame before).
    RenderTarget compose_;
    // What compose_ holds: nothing usable, the frame on screen over the 3D view, or a page alone.
    enum class ComposeHolds { Nothing, Scene, Page };
    ComposeHolds composeHolds_ = ComposeHolds::Nothing;
    static constexpr int kComposeWarmSteps = 3;
    int composeWarm_ = 0;  // steps of WarmCompose done
    bool warmAfterSwap_ = false;
    bool redrawAll_ = false;  // the console asked for the next frame in full
    std::vector<ChangeStamp> uiStamps_, shownUiStamps_;
    DirtyRegion dirty_{6};
    bool checkPartial_ = false;  // the console asked to check the next frame drawn in part
    long partialFrames_ = 0;
    double partialShare_ = 0;  // summed share of the window redrawn by those frames

    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiBatch> batch_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<Gamepads> gamepads_;
    InputPump input_;
    ConsoleOverlay console_;
    std::unique_ptr<Console> script_;
    std::unique_ptr<Console> typed_;
    std::ostringstream typedOut_;
    int typedLines_ = 0;
    SceneCollector collector_;
    FrameScene frame_;
    FrameStats stats_;
    SlowFrames slowFrames_;
    std::weak_ptr<char> drawnScene_;  // the scene whose 3D view was drawn last
    bool drovePast_ = false;          // a driving scene was drawn past its first frame
    std::vector<std::string> pendingShots_;
    std::vector<const Scene*> scenes_;
    int lastScreenW_ = 0, lastScreenH_ = 0;
    bool fullscreen_ = false;
    // Set once the first frame the player can use has been shown; the sound device opens then.
    bool startupDone_ = false;
    bool firstViewReady_ = false;
    // A window the player cannot see or is not using runs slower (the frame waits out the rest of its
    // share): hidden or minimised 10 frames a second, unfocused or on a menu 30. It starts as seen and
    // focused.
    bool windowHidden_ = false;
    bool windowUnfocused_ = false;
    // The loop's clocks.
    long frameCount_ = 0;
    std::chrono::steady_clock::time_point lastFrame_;
    std::chrono::steady_clock::time_point periodStart_;
#ifdef __EMSCRIPTEN__
    float fixedStep_ = 0;  // the page's fixed game time per frame; 0: real time
#endif
};

}  // namespace lw
