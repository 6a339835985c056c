#pragma once
// Frame-time figures of the window: frames per second and where the main thread's time goes.
#include <string>

namespace lw {

struct FrameStats {
    // Sums over the current period, in milliseconds.
    // game: Engine::Tick; gather: the scene walk for the renderer plus the UI tree walk (both our own CPU
    // work, no GL); draw: the GL calls of the frame (our loops and the driver); present: buffer swap.
    double frameMs = 0, tickMs = 0, collectMs = 0, submitMs = 0, swapMs = 0;
    long frames = 0;
    // Whole run.
    double totalSeconds = 0;
    long totalFrames = 0;
    double totalTickMs = 0, totalCollectMs = 0, totalSubmitMs = 0, totalSwapMs = 0;

    void Add(double frame, double tick, double collect, double submit, double swap) {
        frameMs += frame, tickMs += tick, collectMs += collect, submitMs += submit, swapMs += swap;
        ++frames;
        totalSeconds += frame / 1000.0;
        ++totalFrames;
        totalTickMs += tick, totalCollectMs += collect, totalSubmitMs += submit, totalSwapMs += swap;
    }
    // "fps 58.2 | frame 17.2 ms | game 0.41 | gather 0.12 | draw calls 1.9 | present 14.6 | scene 212 draws,
    // 61.3k triangles" for the period.
    std::string Describe() const;
    std::string DescribeTotal() const;
    // The 3D scene's draw calls and triangles of a frame (the UI's come on top).
    double sceneDraws = 0, sceneTriangles = 0, totalSceneDraws = 0, totalSceneTriangles = 0;
    long sceneFrames = 0, totalSceneFrames = 0;
    void AddScene(int draws, int triangles) {
        sceneDraws += draws, sceneTriangles += triangles, ++sceneFrames;
        totalSceneDraws += draws, totalSceneTriangles += triangles, ++totalSceneFrames;
    }
    void ResetPeriod() {
        frameMs = tickMs = collectMs = submitMs = swapMs = 0, frames = 0;
        sceneDraws = sceneTriangles = 0, sceneFrames = 0;
    }
};

}  // namespace lw
