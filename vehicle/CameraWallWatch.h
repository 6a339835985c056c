#pragma once
// A check for scripts: after every camera step, whether the camera stands inside a solid box of the level
// (a static, non-trigger box collider). Counts the frames it did and remembers the first box it was in.
#include <string>

#include "engine/core/Component.h"

namespace lw {

class CameraWallWatch : public Component {
  public:
    int framesWatched() const { return frames_; }
    int framesInside() const { return inside_; }
    const std::string& firstBox() const { return firstBox_; }

    void LateUpdate() override;

  private:
    int frames_ = 0, inside_ = 0;
    std::string firstBox_;
};

}  // namespace lw
