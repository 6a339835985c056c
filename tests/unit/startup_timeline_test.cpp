// The start-up timeline: steps stamped in order, told in the log once, and only when switched on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StartupTimeline.h"

namespace lw {
namespace {

// Checks the start-up timeline through the steps it keeps and the lines it logs. This helper picks
// the captured lines that carry the timeline's prefix, so other messages do not upset the counts.
// Timeline and log are shared by the whole process, so the fixture clears both before a test and
// leaves the timeline off and empty after it.
std::vector<std::string> StartupLines() {
    std::vector<std::string> out;
    for (const std::string& line : Log::Captured())
        if (line.find("Start-up: ") != std::string::npos) out.push_back(line);
    return out;
}

class StartupTimelineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartupTimeline::Reset();
        Log::SetEcho(false);
        Log::ClearCaptured();
    }
    void TearDown() override {
        StartupTimeline::SetEnabled(false);
        StartupTimeline::Reset();
        Log::SetEcho(true);
    }
};

TEST_F(StartupTimelineTest, StepsAreToldInOrderWithTheirGapsOnceAtTheFirstFinish) {
    StartupTimeline::SetEnabled(true);
    StartupTimeline::Mark("save opened");
    StartupTimeline::Mark("window opened");
    EXPECT_TRUE(StartupTimeline::Finish("first interactive frame"));
    EXPECT_FALSE(StartupTimeline::Finish("again"));
    StartupTimeline::Mark("late step");  // after the end: not kept

    const auto& steps = StartupTimeline::Steps();
    // Two marks and the step added by the first Finish; the second Finish and the late mark add
    // none.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].name, "save opened");
    EXPECT_EQ(steps[2].name, "first interactive frame");
    // Equal times are allowed, since two steps can fall within one tick of the clock.
    EXPECT_LE(steps[0].ms, steps[1].ms);
    EXPECT_LE(steps[1].ms, steps[2].ms);

    std::vector<std::string> lines = StartupLines();
    // One line for each of the three steps, then the total.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find(" ms (+"), std::string::npos);
    EXPECT_NE(lines[0].find(") save opened"), std::string::npos);
    EXPECT_NE(lines[1].find(") window opened"), std::string::npos);
    EXPECT_NE(lines[2].find(") first interactive frame"), std::string::npos);
    EXPECT_NE(lines[3].find("Start-up: interactive after "), std::string::npos);
}

TEST_F(StartupTimelineTest, SwitchedOffItStampsButTellsNothing) {
    // SetEnabled is not called: the test relies on the timeline being off by default and after
    // TearDown.
    StartupTimeline::Mark("save opened");
    EXPECT_TRUE(StartupTimeline::Finish("first interactive frame"));
    EXPECT_TRUE(StartupTimeline::finished());
    EXPECT_EQ(StartupTimeline::Steps().size(), 2u);
    EXPECT_TRUE(StartupLines().empty());
}

}  // namespace
}  // namespace lw
