#include "platform/sdl/window/WindowSession.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/console/ConsoleHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StartupTimeline.h"
#include "engine/ui/CanvasScaler.h"
#include "platform/sdl/audio/AudioOutput.h"
#include "platform/sdl/input/Gamepads.h"
#include "platform/sdl/render/ProgramCache.h"
#include "platform/sdl/render/Screenshot.h"
#include "platform/sdl/window/Window.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/web/WebPage.h"
#endif

namespace lw {

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

constexpr const char* kFontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kFontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

WindowSession::WindowSession(Engine& engine, const WindowOptions& options)
    : engine_(engine), options_(options), input_(engine.input) {}

WindowSession::~WindowSession() {
    ConsoleHooks::screenshot = nullptr;
    ConsoleHooks::redraw = nullptr;
    engine_.app.urlOpener = nullptr;
    audio_.reset();
    gamepads_.reset();
    ui_.reset();
    text_.reset();
    batch_.reset();
    scene_.reset();
    textures_.reset();
    if (gl_) SDL_GL_DeleteContext(gl_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool WindowSession::Open() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    std::string error;
    if (!StartVideo(error)) {
        Log::Error("Window: " + error);
        return false;
    }
    StartupTimeline::Mark("video started");
#ifdef __EMSCRIPTEN__
    // WebGL 2 (OpenGL ES 3.0); the page's canvas is the window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    fullscreen_ = options_.fullscreen;
    window_ = SDL_CreateWindow("Lotwright", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(320, options_.width), std::max(180, options_.height), flags);
    if (!window_) {
        Log::Error(std::string("Window: cannot open a window: ") + SDL_GetError());
        return false;
    }
    gl_ = SDL_GL_CreateContext(window_);
    if (!gl_) {
        Log::Error(std::string("Window: no OpenGL 3.3 core context: ") + SDL_GetError());
        return false;
    }
    // Timed runs go as fast as they can; a player's run waits for the display.
    SDL_GL_SetSwapInterval(options_.frames > 0 ? 0 : 1);
    Log::Info(std::string("Window: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    StartupTimeline::Mark("window and GL context");
    ProgramCache::Configure(options_.programCacheDir);

    textures_ = std::make_unique<TextureCache>();
    scene_ = std::make_unique<SceneRenderer>(*textures_);
    batch_ = std::make_unique<UiBatch>();
    text_ = std::make_unique<TextRenderer>();
    if (!scene_->Init() || !batch_->Init()) return false;
    StartupTimeline::Mark("UI program built");
    if (!text_->Init(kFontRegular, kFontBold)) Log::Warning("Window: texts will not be drawn (no font)");
    StartupTimeline::Mark("fonts opened");
    ui_ = std::make_unique<UiRenderer>(*batch_, *textures_, *text_);
    ui_->renderTexture = [this](std::string_view name) { return scene_->LiveRenderTexture(name); };

    // The sound device opens after the first screen the player can use is shown (see Run).
    audio_ = std::make_unique<AudioOutput>();
    gamepads_ = std::make_unique<Gamepads>();
    gamepads_->Open();
    StartupTimeline::Mark("game controllers opened");

    // Phones and tablets steer by touch or tilt; everything else is a desktop with keys and game controllers.
#if defined(__ANDROID__) || defined(__IPHONEOS__)
    engine_.app.handheld = true;
#else
    engine_.app.handheld = false;
#endif

    UpdateDrawableSize();
    // The window is the device: its size is the full screen size the game measures and scales.
    engine_.app.deviceWidth = drawableW_;
    engine_.app.deviceHeight = drawableH_;
    engine_.app.SetResolution(drawableW_, drawableH_, fullscreen_);
    lastScreenW_ = engine_.app.screenWidth;
    lastScreenH_ = engine_.app.screenHeight;
    engine_.app.urlOpener = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };

    console_.run = [this](const std::string& line) { return RunConsoleLine(line); };
    Log::SetListener([this](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info) console_.AddLine(std::string(line));
    });
    ConsoleHooks::screenshot = [this](const std::string& file, std::string& error) {
        std::filesystem::path dir = std::filesystem::path(file).parent_path();
        if (!dir.empty() && !std::filesystem::is_directory(dir)) {
            error = "no folder " + dir.string();
            return false;
        }
        pendingShots_.push_back(file);
        return true;
    };
    ConsoleHooks::redraw = [this](bool check) {
        if (check)
            checkPartial_ = true;
        else
            redrawAll_ = true;
    };
    return true;
}

void WindowSession::UpdateDrawableSize() {
    SDL_GL_GetDrawableSize(window_, &drawableW_, &drawableH_);
    drawableW_ = std::max(1, drawableW_);
    drawableH_ = std::max(1, drawableH_);
    int winW = 1, winH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    // The UI canvas takes the window's shape, so edge and corner controls sit at the window's edges.
    CanvasScaler::SetScreen(drawableW_, drawableH_);
    // Events come in window points; drawing happens in drawable pixels (they differ on high-DPI screens).
    CanvasMapping pointMapping = CanvasMapping::For(winW, winH);
    input_.SetMapping(pointMapping, winW, winH);
}

bool WindowSession::StartScript() {
    if (options_.script.empty()) return true;
    std::ifstream in(options_.script);
    if (!in) {
        Log::Error("Window: cannot read the console script " + options_.script);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    script_ = std::make_unique<Console>(engine_, "script");
    script_->SetHttpClient(options_.http);
    if (!script_->LoadScript(text.str())) {
        Log::Error(script_->message());
        return false;
    }
    return true;
}

void WindowSession::ResetTypedConsole() {
    typed_ = std::make_unique<Console>(engine_, "console");
    typed_->SetEndAtLastLine(false);
    typed_->SetOutput(&typedOut_);
    typed_->SetHttpClient(options_.http);
}

void WindowSession::CollectTypedOutput() {
    std::string out = typedOut_.str();
    if (!out.empty()) {
        std::istringstream lines(out);
        for (std::string l; std::getline(lines, l);) console_.AddLine(l);
        typedOut_.str({});
    }
    if (typed_ && typed_->finished()) {
        if (typed_->exitCode() == 0) {
            engine_.app.Quit();  // "quit" typed
        } else {
            console_.AddLine(typed_->message());
            ResetTypedConsole();
        }
    }
}

std::string WindowSession::RunConsoleLine(const std::string& line) {
    std::istringstream in(line);
    std::string cmd, arg;
    in >> cmd;
    std::getline(in >> std::ws, arg);
    if (cmd == "fps") return stats_.Describe();
    if (cmd == "redraw") {
        redrawAll_ = true;
        return "redraw: the next frame is drawn in full";
    }
    if (cmd == "quality" && !arg.empty()) {
        engine_.app.SetQualityLevel(std::atoi(arg.c_str()));
        return "quality " + std::to_string(engine_.app.qualityLevel);
    }
    if (options_.runLine) return options_.runLine(engine_, line);
    if (!typed_) ResetTypedConsole();
    if (!typed_->AddLine(line, ++typedLines_)) {
        std::string why = typed_->message();
        ResetTypedConsole();
        return why;
    }
    return "";
}

void WindowSession::PumpEvents(bool& running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            running = false;
            continue;
        }
        if (e.type == SDL_WINDOWEVENT) {
            windowChanged_ = true;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                UpdateDrawableSize();
                engine_.app.deviceWidth = drawableW_;
                engine_.app.deviceHeight = drawableH_;
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                input_.ReleaseAll();
                engine_.SetPaused(true);
                windowHidden_ = true;
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                engine_.SetPaused(false);
                windowHidden_ = false;
            } else if (e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                windowHidden_ = true;
            } else if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                windowHidden_ = false;
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input_.ReleaseAll();
                windowUnfocused_ = true;
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                windowUnfocused_ = false;
            }
            continue;
        }
        if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            if (e.key.keysym.sym == SDLK_BACKQUOTE) {
                console_.Toggle();
                input_.ReleaseAll();
                continue;
            }
            if (e.key.keysym.sym == SDLK_F11) {
                fullscreen_ = !fullscreen_;
                SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
                continue;
            }
        }
        if (console_.Handle(e)) continue;
        if (gamepads_ && gamepads_->Handle(e)) continue;
        input_.Handle(e);
    }
    input_.EndFrame();
}

bool WindowSession::RenderFrame(double& collectMs, double& submitMs) {
    auto t0 = Clock::now();
    // The rendering resolution follows the game's choice, as a share of the window.
    const Application& app = engine_.app;
    if (app.screenWidth != lastScreenW_ || app.screenHeight != lastScreenH_) {
        lastScreenW_ = app.screenWidth;
        lastScreenH_ = app.screenHeight;
        renderFactor_ =
            std::clamp(static_cast<float>(app.screenWidth) / std::max(1, app.deviceWidth), 0.2f, 1.0f);
    }
    // Under the player's choice, the share the frame budget allows right now.
    float factor = renderFactor_ * dynamic_.scale();
    BufferSize buffer = SceneBufferSize(drawableW_, drawableH_, factor);
    int rw = buffer.width, rh = buffer.height;
    scenes_.clear();
    scenes_.push_back(&engine_.scene());
    scenes_.push_back(&engine_.persistent());
    CanvasMapping mapping = CanvasMapping::For(drawableW_, drawableH_);
    ui_->Prepare(scenes_, mapping, drawableW_, drawableH_);
    // A page that hides the whole window saves the 3D view under it.
    bool sceneHidden = ui_->hidesScene();
    sceneDrawn_ = !sceneHidden;
    if (!sceneHidden) collector_.Collect(scenes_, frame_);
    auto t1 = Clock::now();
    auto unchanged = [&] {
        collectMs = Ms(t0, t1);
        submitMs = Ms(t1, Clock::now());
        return false;
    };
    if (sceneHidden) {
        // A page over the whole window: only the places where its quads changed are drawn again (a
        // badge fading in, a pulsing button), and a page exactly as in the frame on screen not at all.
        unsigned long uploads = RecordUi();
        if (composeHolds_ != ComposeHolds::Page || windowChanged_ || redrawAll_ || uploads != shownUploads_)
            dirty_.AddAll();
        else
            AddChanges(shownUiStamps_, uiStamps_, dirty_);
        shownUploads_ = uploads;
        shownUiStamps_.swap(uiStamps_);
        windowChanged_ = false;
        redrawAll_ = false;
        if (dirty_.empty() && pendingShots_.empty()) {
            // Exactly the frame on screen: nothing drawn or shown.
            batch_->Discard();
            text_->EndFrame();
            return unchanged();
        }
        stats_.AddScene(0, 0);
        if (composeWarm_ < kComposeWarmSteps || !compose_.Ensure(drawableW_, drawableH_, 0, false)) {
            composeHolds_ = ComposeHolds::Nothing;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, drawableW_, drawableH_);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            batch_->End();
        } else {
            GLuint target = compose_.resolvedFramebuffer();
            glBindFramebuffer(GL_FRAMEBUFFER, target);
            glClearColor(0, 0, 0, 1);
            if (dirty_.all()) {
                glClear(GL_COLOR_BUFFER_BIT);
                batch_->End(target);
            } else {
                glEnable(GL_SCISSOR_TEST);
                for (const PixelRect& r : dirty_.rects()) {
                    glScissor(r.x0, r.y0, r.width(), r.height());
                    glClear(GL_COLOR_BUFFER_BIT);
                }
                glDisable(GL_SCISSOR_TEST);
                bool check = checkPartial_;
                batch_->End(target, &dirty_.rects(), check);
                if (check) CheckPartialFrame(nullptr, target);
                ++partialFrames_;
                partialShare_ +=
                    static_cast<double>(dirty_.area()) / (static_cast<double>(drawableW_) * drawableH_);
            }
            composeHolds_ = ComposeHolds::Page;
            ShowCompose();
        }
    } else {
        RenderFrameInfo info;
        info.renderWidth = rw;
        info.renderHeight = rh;
        info.quality = app.qualityLevel;
        info.time = static_cast<float>(engine_.time.unscaledTime);
        // The 3D view is drawn in part when nothing about the window changed since the last frame; the
        // whole frame is put together in part off screen when the view has the window's resolution.
        bool scenePartial = !windowChanged_ && !redrawAll_;
        // Until the copies and the UI into the off-screen frame have each been done once (one a frame, on
        // a pixel nobody sees), frames go straight to the window: a software rasteriser makes its pixel
        // code for each of them the first time, and that stays out of the first frames of the menu.
        bool composable = rw == drawableW_ && rh == drawableH_ && composeWarm_ >= kComposeWarmSteps;
        windowChanged_ = false;
        redrawAll_ = false;
        scene_->Render(frame_, info, scenePartial);
        const SceneUpdate& update = scene_->update();
        bool sceneKept = scenePartial && !update.all;  // the scene buffer changed only in update.rects
        unsigned long uploads = RecordUi();
        if (!sceneKept || uploads != shownUploads_) {
            dirty_.AddAll();
        } else {
            if (composable)
                for (const PixelRect& r : update.rects) dirty_.Add(r);
            else if (!update.rects.empty())
                dirty_.AddAll();
            AddChanges(shownUiStamps_, uiStamps_, dirty_);
        }
        shownUploads_ = uploads;
        shownUiStamps_.swap(uiStamps_);
        if (dirty_.empty() && pendingShots_.empty()) {
            // Exactly the frame on screen: nothing drawn or shown.
            batch_->Discard();
            text_->EndFrame();
            return unchanged();
        }
        stats_.AddScene(scene_->stats().drawCalls, scene_->stats().triangles);
        bool check = checkPartial_ && sceneKept;
        if (!composable || !compose_.Ensure(drawableW_, drawableH_, 0, false)) {
            composeHolds_ = ComposeHolds::Nothing;
            // After the frame is shown, one more step of readying the off-screen frame (with this frame's
            // quads for the UI step).
            warmAfterSwap_ = composeWarm_ < kComposeWarmSteps && rw == drawableW_ && rh == drawableH_;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, drawableW_, drawableH_);
            scene_->Present(drawableW_, drawableH_);
            batch_->End(0, nullptr, check || warmAfterSwap_);
            if (check) CheckPartialFrame(&info, 0);
            if (!warmAfterSwap_) batch_->Discard();
            if (sceneKept) {
                // The 3D view was still drawn in part.
                long long area = 0;
                for (const PixelRect& r : update.rects) area += r.area();
                ++partialFrames_;
                partialShare_ += static_cast<double>(area) / (static_cast<double>(rw) * rh);
            }
        } else {
            GLuint target = compose_.resolvedFramebuffer();
            if (dirty_.all() || composeHolds_ != ComposeHolds::Scene) {
                scene_->Present(drawableW_, drawableH_, target);
                batch_->End(target, nullptr, check);
            } else {
                for (const PixelRect& r : dirty_.rects()) scene_->PresentRect(r, target);
                batch_->End(target, &dirty_.rects(), check);
                ++partialFrames_;
                partialShare_ +=
                    static_cast<double>(dirty_.area()) / (static_cast<double>(drawableW_) * drawableH_);
            }
            if (check) CheckPartialFrame(&info, target);
            composeHolds_ = ComposeHolds::Scene;
            ShowCompose();
        }
    }
    text_->EndFrame();
    auto t2 = Clock::now();
    collectMs = Ms(t0, t1);  // the UI walk included
    submitMs = Ms(t1, t2);
    return true;
}

unsigned long WindowSession::RecordUi() {
    batch_->Begin(drawableW_, drawableH_);
    ui_->Draw();
    console_.Draw(*batch_, *text_, *textures_, drawableW_, drawableH_);
    batch_->Stamps(uiStamps_);
    dirty_.Reset(drawableW_, drawableH_);
    return textures_->uploads() + text_->uploads();
}

void WindowSession::ShowCompose() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, compose_.resolvedFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, drawableW_, drawableH_, 0, 0, drawableW_, drawableH_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void WindowSession::WarmCompose() {
    if (!compose_.Ensure(drawableW_, drawableH_, 0, false)) {
        composeWarm_ = kComposeWarmSteps;
        return;
    }
    GLuint target = compose_.resolvedFramebuffer();
    const std::vector<PixelRect> corner{{0, 0, 1, 1}};
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    switch (composeWarm_++) {
        case 0:  // the scene buffer onto the frame, whole and in part
            scene_->Present(drawableW_, drawableH_, target);
            scene_->PresentRect(corner[0], target);
            break;
        case 1:  // the UI into the frame
            glDisable(GL_SCISSOR_TEST);
            batch_->End(target, &corner, true);
            break;
        default:  // the frame onto the window
            glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, drawableW_, drawableH_, 0, 0, drawableW_, drawableH_, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
            break;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void WindowSession::CheckPartialFrame(const RenderFrameInfo* info, GLuint target) {
    checkPartial_ = false;
    size_t bytes = static_cast<size_t>(drawableW_) * drawableH_ * 4;
    std::vector<unsigned char> part(bytes), whole(bytes);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    glReadPixels(0, 0, drawableW_, drawableH_, GL_RGBA, GL_UNSIGNED_BYTE, part.data());
    if (info) {
        scene_->Render(frame_, *info, false);
        scene_->Present(drawableW_, drawableH_, target);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    batch_->End(target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    glReadPixels(0, 0, drawableW_, drawableH_, GL_RGBA, GL_UNSIGNED_BYTE, whole.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    long differ = 0;
    size_t first = 0;
    for (size_t i = 0; i < bytes; i += 4)
        if (part[i] != whole[i] || part[i + 1] != whole[i + 1] || part[i + 2] != whole[i + 2]) {
            if (differ++ == 0) first = i / 4;
        }
    if (differ == 0) {
        Log::Info("Renderer: partial redraw matches the full frame");
        return;
    }
    long x = static_cast<long>(first % static_cast<size_t>(drawableW_));
    long y = drawableH_ - 1 - static_cast<long>(first / static_cast<size_t>(drawableW_));
    Log::Error("Renderer: partial redraw differs from the full frame in " + std::to_string(differ) +
               " pixels, the first at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
}

void WindowSession::WritePendingScreenshots() {
    for (const std::string& file : pendingShots_) {
        std::string error;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        if (WriteFramebufferPng(file, drawableW_, drawableH_, error))
            Log::Info("Screenshot saved to " + file);
        else
            Log::Error("Screenshot failed: " + error);
    }
    pendingShots_.clear();
}

void WindowSession::PrepareFirstView() {
    if (firstViewReady_) return;
    // The size the first 3D frame will draw at: the quality's share of the window, at the budget's scale.
    const Application& app = engine_.app;
    float factor =
        std::clamp(static_cast<float>(app.screenWidth) / std::max(1, app.deviceWidth), 0.2f, 1.0f) *
        dynamic_.scale();
    BufferSize buffer = SceneBufferSize(drawableW_, drawableH_, factor);
    int rw = buffer.width, rh = buffer.height;
    firstViewReady_ = scene_->PrepareFirstView(rw, rh, drawableW_, drawableH_, app.qualityLevel);
    StartupTimeline::Mark(firstViewReady_ ? "spare time: the 3D view's copy onto the window done once"
                                          : "spare time: 3D programs, scene buffer and shadow map ready");
}

void WindowSession::IdleWait(Clock::time_point frameStart, bool menu) const {
    if (options_.frames > 0) return;  // timed runs go flat out
    double shareMs = windowHidden_ ? 100.0 : windowUnfocused_ || menu ? 1000.0 / 30.0 : 0.0;
    double spent = Ms(frameStart, Clock::now());
    if (shareMs > spent) SDL_Delay(static_cast<Uint32>(shareMs - spent));
}

int WindowSession::Run() {
    if (!StartScript()) return 2;
    lastFrame_ = Clock::now();
    periodStart_ = lastFrame_;
#ifdef __EMSCRIPTEN__
    RunInPage();
#else
    int exitCode = 0;
    while (Step(exitCode)) {
    }
    LogTotals();
    return exitCode;
#endif
}

void WindowSession::LogTotals() {
    Log::Info("Frame stats: " + stats_.DescribeTotal());
    if (slowFrames_.count() > 0) Log::Info(slowFrames_.Summary());
    if (drovePast_) Log::Info(slowFrames_.LateSummary());
    if (unchangedFrames_ > 0)
        Log::Info("Frame stats: " + std::to_string(unchangedFrames_) + " frames unchanged, not drawn again");
    if (partialFrames_ > 0) {
        char share[32];
        std::snprintf(share, sizeof share, "%.1f",
                      100.0 * partialShare_ / static_cast<double>(partialFrames_));
        Log::Info("Frame stats: " + std::to_string(partialFrames_) + " frames drawn in part (" + share +
                  " % of the window each on average)");
    }
    if (ProgramCache::active())
        Log::Info("Renderer: " + std::to_string(ProgramCache::loaded()) + " programs from the cache, " +
                  std::to_string(ProgramCache::stored()) + " built and kept");
    Log::SetListener(nullptr);
}

bool WindowSession::Step(int& exitCode) {
    // The loop counters live on between frames (the page calls one frame at a time).
    long& frame = frameCount_;
    Clock::time_point& last = lastFrame_;
    Clock::time_point& periodStart = periodStart_;
    auto frameStart = Clock::now();
    float dt =
        std::clamp(static_cast<float>(std::chrono::duration<double>(frameStart - last).count()), 0.0f, 0.1f);
    if (frame == 0) dt = 1.0f / 60.0f;
#ifdef __EMSCRIPTEN__
    if (fixedStep_ > 0) dt = fixedStep_;
#endif
    last = frameStart;
    bool running = true;
    PumpEvents(running);
    if (!running) return false;
    if (options_.beforeFrame && !options_.beforeFrame(engine_, exitCode)) return false;
    if (script_ && !script_->Advance() && script_->finished()) {
        exitCode = script_->exitCode();
        if (exitCode != 0) Log::Error(script_->message());
        return false;
    }
    if (typed_) typed_->Advance();
    gamepads_->Update(engine_.input);
    auto tickStart = Clock::now();
    engine_.Tick(dt);
    auto tickEnd = Clock::now();
    if (script_) script_->FrameDone();
    if (typed_) typed_->FrameDone();
    CollectTypedOutput();
    if (options_.afterTick) options_.afterTick(engine_);
    audio_->Update(engine_, dt);
    if (engine_.app.quitRequested()) return false;
    // The frames up to the first usable one are told step by step in the start-up timeline.
    bool timeFrame = !startupDone_ && (frame == 0 || !options_.interactive || options_.interactive(engine_));
    std::string frameName = frame == 0 ? "first frame" : "first interactive frame";
    if (timeFrame)
        StartupTimeline::Mark(frameName + ": game step (scene " + std::to_string(engine_.sceneIndex()) + ")");
    bool last_frame = options_.frames > 0 && frame + 1 >= options_.frames;
    if (!options_.screenshot.empty() && (last_frame || (options_.frames <= 0 && frame == 0)))
        pendingShots_.push_back(options_.screenshot);
    double collectMs = 0, submitMs = 0;
    FrameCost cost;
    cost.meshes = -static_cast<long>(scene_->meshesMade());
    cost.textures = -static_cast<long>(scene_->texturesMade());
    cost.programs = -scene_->programsBuilt();
    cost.states = -static_cast<long>(scene_->statesPrimed());
    std::weak_ptr<char> sceneToken = engine_.scene().Watch();
    bool sceneStart = sceneToken.owner_before(drawnScene_) || drawnScene_.owner_before(sceneToken);
    bool drawn = RenderFrame(collectMs, submitMs);
    if (sceneDrawn_) drawnScene_ = sceneToken;
    if (timeFrame) StartupTimeline::Mark(frameName + ": drawn");
    ++frame;
    WritePendingScreenshots();
    auto swapStart = Clock::now();
    if (drawn)
        SDL_GL_SwapWindow(window_);
    else
        ++unchangedFrames_;
    auto frameEnd = Clock::now();
    if (!startupDone_) {
        startupDone_ = !options_.interactive || options_.interactive(engine_);
        if (startupDone_) {
            StartupTimeline::Finish(frameName + ": shown");
            audio_->Open();
        } else {
            if (frame == 1) StartupTimeline::Mark("first frame: shown");
            PrepareFirstView();
        }
    }
    stats_.Add(Ms(frameStart, frameEnd), Ms(tickStart, tickEnd), collectMs, submitMs,
               Ms(swapStart, frameEnd));
    cost.frameMs = Ms(frameStart, frameEnd);
    cost.tickMs = Ms(tickStart, tickEnd);
    cost.collectMs = collectMs;
    cost.submitMs = submitMs;
    cost.swapMs = Ms(swapStart, frameEnd);
    cost.meshes += static_cast<long>(scene_->meshesMade());
    cost.textures += static_cast<long>(scene_->texturesMade());
    cost.programs += scene_->programsBuilt();
    cost.states += static_cast<long>(scene_->statesPrimed());
    bool madeSomething = cost.meshes + cost.textures + cost.programs + cost.states > 0;
    bool driving = options_.driving && options_.driving(engine_);
    if (driving) {
        std::string slow = slowFrames_.Add(frame, cost);
        if (!slow.empty()) Log::Info(slow);
        if (!sceneStart) slowFrames_.AddLate(cost);
        drovePast_ = drovePast_ || !sceneStart;
    }
    // Programs no screen has drawn with yet are not built ahead in spare frames: each scene's first frame
    // builds what it draws (3 MB less at the menu for the variants only the levels use).
    if (warmAfterSwap_) {
        // Its pixels are drawn over by the next frame before it is shown.
        WarmCompose();
        batch_->Discard();
        warmAfterSwap_ = false;
    }
    if (options_.showStats && Ms(periodStart, frameEnd) > 3000) {
        Log::Info("Frame stats: " + stats_.Describe());
        stats_.ResetPeriod();
        periodStart = frameEnd;
    }
    if (last_frame) return false;
    bool menu = options_.driving && !options_.driving(engine_);
    // A player's run keeps its frame budget by the 3D view's resolution (timed runs keep theirs). A frame
    // that made meshes, textures, programs or draw states paid once for them and says nothing of the next.
    if (options_.frames <= 0 && sceneDrawn_ && !madeSomething) {
        dynamic_.SetBudget(menu || windowUnfocused_ ? 1000.0 / 30.0 : 1000.0 / 60.0);
        if (dynamic_.AddFrame(Ms(frameStart, frameEnd), Ms(frameStart, swapStart)))
            Log::Info(dynamic_.change());
    }
#ifdef __EMSCRIPTEN__
    web::AfterFrame();  // the page paces the frames itself
#else
    IdleWait(frameStart, menu || !drawn);
#endif
    return true;
}

#ifdef __EMSCRIPTEN__
void WindowSession::RunInPage() {
    // The page's loop keeps this frame of the stack (and the engine and game below it) alive: the call
    // does not return, and the game ends by ending the page's run.
    web::StartPage();
    fixedStep_ = static_cast<float>(web::FixedStep());
    emscripten_set_main_loop_arg(
        [](void* self) {
            auto* session = static_cast<WindowSession*>(self);
            int exitCode = 0;
            if (session->Step(exitCode)) return;
            session->LogTotals();
            // What the desktop does after its loop: the saved data is committed as the game shuts down.
            session->engine_.Shutdown();
            web::EndPage(exitCode);
        },
        this, 0, 1);
    __builtin_unreachable();
}
#endif

}  // namespace lw
