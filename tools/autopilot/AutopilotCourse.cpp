/*
 * Turns a target's text into a level layout plus live readings of the game playing that level.
 * Parse checks the text, then Make picks one of two courses by the fun flag and fills its layout
 * from the level's file. From then on a course looks the scene's controllers up again on every
 * query and keeps no pointer to them. While a controller or its part does not exist yet, queries
 * answer null, -1, false or 0, so they can be asked before the scene is set up.
 */
#include "tools/autopilot/AutopilotCourse.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "game/driving/HitCounter.h"
#include "game/menus/FunModeController.h"
#include "game/menus/FunModeLevel.h"
#include "game/parking/CrashSystem.h"
#include "game/parking/LevelController.h"
#include "game/parking/LevelDetection.h"
#include "game/parking/ParkingAreas.h"
#include "game/parking/Timer.h"
#include "game/parking/UIController.h"
#include "vehicle/CarController.h"

namespace lw {

// Use `out` only after true: its fields are written before the last checks, so "fun-999" can leave
// it changed and still return false.
bool AutopilotTarget::Parse(const std::string& text, AutopilotTarget& out) {
    std::string number;
    if (text.rfind("parking-", 0) == 0) {
        out.fun = false;
        number = text.substr(8);
    } else if (text.rfind("fun-", 0) == 0) {
        out.fun = true;
        number = text.substr(4);
    } else {
        return false;
    }
    // At most three digits and nothing else, so atoi meets no sign, space or overflow.
    // "parking-007" gives level 7; "parking-0" passes here and fails the range check below.
    if (number.empty() || number.size() > 3 || number.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out.level = std::atoi(number.c_str());
    return out.level >= 1 && out.level <= (out.fun ? kFunLevelCount : kLevelCount);
}

std::string AutopilotTarget::Name() const {
    return (fun ? "fun-" : "parking-") + std::to_string(level);
}

namespace {

class ParkingCourse final : public AutopilotCourse {
  public:
    bool edgesBlock() const override { return false; }

    GameObject* frame() const override {
        LevelDetection* d = detection();
        return d && d->parkingAreasController ? d->currentLevel : nullptr;
    }

    int area() const override {
        LevelDetection* d = detection();
        // An area object that is set but inactive counts as none, whatever the area number says.
        if (!d || !d->currentParkingArea || !d->currentParkingArea->activeInHierarchy()) return -1;
        return d->currentParkingAreaNumber;
    }

    // Counts against the layout file's areas: with three areas, two completed parkings are not a
    // win, the third is.
    bool won() const override {
        LevelController* lc = LevelController::Instance.Get();
        return lc && lc->completedParkings >= static_cast<int>(data_.areas.size());
    }

    bool lost() const override {
        LevelDetection* d = detection();
        return d && d->uiController && d->uiController->gameOverMenu &&
               d->uiController->gameOverMenu->activeSelf();
    }

    int crashes(const CarController& car) const override {
        const CrashSystem* c = car.gameObject().GetComponent<CrashSystem>();
        return c ? c->crash : 0;
    }

    // Also -1 when a timed level's controller object carries no Timer.
    double timeLeft() const override {
        LevelController* lc = LevelController::Instance.Get();
        if (!lc || !lc->timeMode) return -1;
        const Timer* t = lc->gameObject().GetComponent<Timer>();
        return t ? t->timeLeft : -1;
    }

  private:
    static LevelDetection* detection() {
        LevelController* lc = LevelController::Instance.Get();
        return lc ? lc->levelDetection : nullptr;
    }
};

class FunCourse final : public AutopilotCourse {
  public:
    bool edgesBlock() const override { return true; }

    GameObject* frame() const override {
        FunModeController* f = FunModeController::Instance.Get();
        FunModeLevel* level = f ? f->CurrentLevelObject() : nullptr;
        return level && level->gameObject().activeInHierarchy() ? &level->gameObject() : nullptr;
    }

    // The one fun area has index 0, and completing it turns this to -1.
    int area() const override {
        FunModeController* f = FunModeController::Instance.Get();
        return f && f->currentParkingArea && !f->parkingCompleted ? 0 : -1;
    }

    bool won() const override {
        FunModeController* f = FunModeController::Instance.Get();
        return f && f->parkingCompleted;
    }

    bool lost() const override { return false; }

    // Nothing is counted in fun mode; its knocks stand in for crashes.
    int crashes(const CarController& car) const override {
        const HitCounter* h = car.gameObject().GetComponent<HitCounter>();
        return h ? h->hits : 0;
    }

    double timeLeft() const override { return -1; }
};

}  // namespace

std::unique_ptr<AutopilotCourse> AutopilotCourse::Make(const AutopilotTarget& target,
                                                       const std::string& contentDir, std::string& error) {
    std::unique_ptr<AutopilotCourse> course;
    std::string path;
    if (target.fun) {
        course = std::make_unique<FunCourse>();
        path = contentDir + "/levels/fun/" + FunLevelFileName(target.level);
    } else {
        course = std::make_unique<ParkingCourse>();
        path = contentDir + "/levels/" + LevelFileName(target.level);
    }
    std::vector<std::string> errors;
    course->data_ = LoadLevelFile(path, errors);
    // One error rejects the whole level, and just the first is passed on.
    if (!errors.empty()) {
        error = errors.front();
        return nullptr;
    }
    // Without this check a parking level with no areas would count as won at zero parkings, and
    // area index 0 would point at nothing.
    if (course->data_.areas.empty()) {
        error = path + ": the level has no parking area";
        return nullptr;
    }
    return course;
}

}  // namespace lw
