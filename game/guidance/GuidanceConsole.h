#pragma once
// What the decoration animations show to the console's "field" check: the water's texture offset, the
// show car's turning speed and the brake lights' input.
namespace lw {

void RegisterGuidanceConsoleFields();

}  // namespace lw
