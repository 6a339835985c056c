#pragma once
// Drives the player's car through a level by itself, under the game's real physics: for each parking area in
// turn it plans a path from where the car stands, follows it (steering, pedals and the gear selector, at
// every physics step), stops in the area with the gear in the middle and waits for the game to count the
// parking. It ends with one result line: the level done, or the area it could not reach and where the car
// was; then it asks the game to quit.
//
// It sits in the driving-input tap in front of whatever tap was there (the replay recorder), which then sees
// the autopilot's input as the player's.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "tools/autopilot/AutopilotCourse.h"
#include "tools/autopilot/AutopilotDriver.h"
#include "vehicle/DriveInputTap.h"

namespace lw {

class Autopilot final : public FrameService, public DriveInputTap {
  public:
    static constexpr const char* kLogPrefix = "Autopilot: ";

    Autopilot(AutopilotTarget target, std::unique_ptr<AutopilotCourse> course);
    ~Autopilot() override;

    // The scene that plays `target`, and the saved values it starts from: the level and car chosen, the
    // crash allowance a level gets from the menu, the harbour in fun mode.
    static int Prepare(const AutopilotTarget& target, int car);

    void OnPlayerInput(CarController& car, DriveInput& input) override;
    void OnFrame(Engine& engine) override;
    // The game is over before the autopilot was: the run failed, where it had got to.
    void GameEnded();

    bool finished() const { return finished_; }
    bool succeeded() const { return succeeded_; }
    const std::string& result() const { return result_; }

  private:
    void Finish(bool ok, const std::string& text);
    std::string Where(const CarController& car) const;
    static std::string Where(const planner::Pose& centre);

    AutopilotTarget target_;
    std::unique_ptr<AutopilotCourse> course_;
    std::unique_ptr<AutopilotDriver> driver_;
    DriveInputTap* next_ = nullptr;
    long sceneLoad_ = -1;
    double clock_ = 0;  // game seconds of physics steps since the level scene loaded
    double timeLeft_ = -1;
    std::string crashPlace_;
    double wonAt_ = -1;
    bool finished_ = false;
    bool succeeded_ = false;
    bool quitAsked_ = false;
    std::string result_;
    std::string carName_;
    // Where the car was at the last step: the area being driven to and the car's centre and heading.
    int lastArea_ = -1;
    planner::Pose lastPose_;
    bool started_ = false;
};

}  // namespace lw
