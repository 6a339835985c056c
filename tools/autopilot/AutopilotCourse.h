#pragma once
// What the autopilot reads of the level being played: the level's layout from its designer file, where the
// level object stands in the world, which area is offered now, and how the level is going (won, lost,
// crashes, time). One for the parking levels of the parking scene, one for the fun levels of the
// "waterfront" scene.
#include <memory>
#include <string>

#include "content/LevelFormat.h"

namespace lw {

class CarController;
class GameObject;

struct AutopilotTarget {
    bool fun = false;  // a fun level rather than a parking level
    int level = 1;
    // "parking-7" or "fun-12"; false for anything else.
    static bool Parse(const std::string& text, AutopilotTarget& out);
    std::string Name() const;
};

class AutopilotCourse {
  public:
    virtual ~AutopilotCourse() = default;

    // Reads the level's file below `contentDir`; on failure returns null with `error` set.
    static std::unique_ptr<AutopilotCourse> Make(const AutopilotTarget& target, const std::string& contentDir,
                                                 std::string& error);

    const LevelData& data() const { return data_; }
    // Whether the ground's edges drop away (the harbour's quays), so they must be kept clear like walls.
    virtual bool edgesBlock() const = 0;
    // The level object whose local frame the layout is given in; null until the scene has set it up.
    virtual GameObject* frame() const = 0;
    // The index of the area offered now, -1 while none is shown (between two areas).
    virtual int area() const = 0;
    virtual bool won() const = 0;
    virtual bool lost() const = 0;
    virtual int crashes(const CarController& car) const = 0;
    // Seconds left on the clock of a timed level (negative when the level has none).
    virtual double timeLeft() const = 0;

  protected:
    LevelData data_;
};

}  // namespace lw
