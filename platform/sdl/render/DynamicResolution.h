#pragma once
// Holds the frame rate by drawing the 3D view at a lower resolution while frames run over their budget,
// and going back up once they have room again. The saved quality level and its resolution stay as they
// are: this is a share of that resolution (1 down to `minScale`), changed in steps.
#include <string>

namespace lw {

struct BufferSize {
    int width = 0, height = 0;
    bool operator==(const BufferSize&) const = default;
};

// The 3D view's buffer for a share of the window (at least 16 pixels a side). A reduced buffer never has
// a side that is a power of two: a software rasteriser makes pixel code of its own for copies from such a
// buffer, a frame of about 100 ms at the first step to 1024 pixels of a 1280-pixel window.
BufferSize SceneBufferSize(int windowWidth, int windowHeight, float share);

class DynamicResolution {
  public:
    struct Settings {
        double budgetMs = 1000.0 / 60.0;  // one frame's share of time
        float minScale = 0.5f;
        float step = 0.1f;
        int window = 30;         // frames averaged before a step down is considered
        double upSeconds = 3;    // time within budget (with room to spare) before a step up
        double overShare = 1.2;  // mean frame over budget x this: too slow
        double roomShare = 0.8;  // mean work time under budget x this: room to go up
        double farShare = 3.0;   // mean frame over budget x this (hitches every frame): a double step down
                                 // after a third of the window
    };
    DynamicResolution() = default;
    explicit DynamicResolution(const Settings& s) : settings_(s) {}

    // One frame: `frameMs` from its start to the next (waits for the display included), `workMs` the part
    // spent working (the wait for the display left out). Returns true when the scale changed; the log line
    // for it is then in `change`.
    bool AddFrame(double frameMs, double workMs);
    void SetBudget(double ms);
    float scale() const { return scale_; }
    const std::string& change() const { return change_; }
    void Reset();

  private:
    float Snap(float scale) const;
    Settings settings_;
    float scale_ = 1;
    int frames_ = 0;
    double frameSum_ = 0, workSum_ = 0;
    double roomMs_ = 0;         // time spent with room to spare since the last change
    double holdMs_ = 0;         // time to wait after a step down before trying up again
    double sinceChangeMs_ = 0;  // time since the last step
    bool cameBackDown_ = false;
    std::string change_;
};

}  // namespace lw
