#pragma once
// What the driving feedback shows to the console's "field" check: a car's knocks in fun mode and the knocks
// the scene has shown.
namespace lw {

void RegisterDrivingConsoleFields();

}  // namespace lw
