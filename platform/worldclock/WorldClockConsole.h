#pragma once
// The console's "worldclock" command: drives the local world-clock service (made and started on first use)
// and hands its address to `pointGameAt` after every command that leaves it listening.
//   worldclock YYYY-MM-DD | +DAYS | -DAYS            answer that date, or move it by whole days
//   worldclock nofield | status N | hang | short | baddate | huge   answer in one of the failure modes
//   worldclock down                                   stop listening (connections are refused)
#include <functional>
#include <string>

namespace lw {

void RegisterWorldClockConsoleCommands(std::function<void(const std::string& url)> pointGameAt);
// Stops and drops the service (the end of a run).
void StopConsoleWorldClock();

}  // namespace lw
