#pragma once
// What the decoration animations show to the console's "field" check: the water's texture offset, the
// show car's turning speed, the brake lights' input,
// the accuracy stars of a won level and the stars a level button shows.
namespace lw {

void RegisterGuidanceConsoleFields();

}  // namespace lw
