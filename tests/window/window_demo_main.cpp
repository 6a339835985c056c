// Runs the window test scene: lw_window_demo [--frames N] [--screenshot FILE] [--width W --height H]
// [--quality Q] [--scale F] [--until-tapped N] [--close-up] [--no-mirror] [--stats] [--program-cache DIR]
// --until-tapped N: the screenshot is taken N frames after the test button was clicked, then the run ends
// (or at --frames, with exit code 3 when the button was never clicked).
#include <cstdlib>
#include <iostream>
#include <string>

#include "DemoScene.h"
#include "engine/console/ConsoleHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/sdl/window/Window.h"

int main(int argc, char** argv) {
    lw::WindowOptions options;
    lw::DemoSceneObjects objects;
    int quality = 4;
    float scale = 1;
    long untilTapped = -1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--frames")
            options.frames = std::atol(next().c_str());
        else if (a == "--screenshot")
            options.screenshot = next();
        else if (a == "--width")
            options.width = std::atoi(next().c_str());
        else if (a == "--height")
            options.height = std::atoi(next().c_str());
        else if (a == "--quality")
            quality = std::atoi(next().c_str());
        else if (a == "--scale")
            scale = static_cast<float>(std::atof(next().c_str()));
        else if (a == "--until-tapped")
            untilTapped = std::atol(next().c_str());
        else if (a == "--no-mirror")
            objects.mirrorShown = false;
        else if (a == "--close-up")
            objects.closeUp = true;
        else if (a == "--stats")
            options.showStats = true;
        else if (a == "--program-cache")
            options.programCacheDir = next();
        else {
            std::cerr << "unknown option " << a << "\n";
            return 2;
        }
    }
    lw::Engine engine;
    engine.AddScene("windowDemo", [&](lw::Scene& s) { lw::BuildDemoScene(s, objects); });
    engine.LoadSceneNow(0);

    bool applied = false;
    options.beforeFrame = [&](lw::Engine& e, int&) {
        if (!applied) {
            // The window has set the device size by now; apply the test's quality and resolution share.
            e.app.SetQualityLevel(quality);
            e.app.SetResolution(static_cast<int>(e.app.deviceWidth * scale),
                                static_cast<int>(e.app.deviceHeight * scale), true);
            applied = true;
        }
        return true;
    };
    int exitCode = 0;
    long frame = 0, sinceTap = 0;  // counted by the frame hook below, which outlives the block
    if (untilTapped >= 0) {
        const long limit = options.frames;
        const std::string shot = options.screenshot;
        options.frames = 0;
        options.screenshot.clear();
        exitCode = 3;
        options.afterTick = [&, limit, shot, untilTapped](lw::Engine& e) {
            ++frame;
            if (objects.tapped) {
                ++sinceTap;
                if (sinceTap == untilTapped) {
                    lw::Log::Info("Test button was clicked");
                    std::string error;
                    if (!shot.empty() && !lw::ConsoleHooks::screenshot(shot, error)) lw::Log::Error(error);
                    exitCode = 0;
                }
                if (sinceTap > untilTapped) e.app.Quit();
            }
            if (limit > 0 && frame >= limit) e.app.Quit();
        };
    }
    int rc = lw::RunWindowed(engine, options);
    return rc != 0 ? rc : exitCode;
}
