#pragma once
// What the ghost car shows to the console's "field" check: whether a kept run was loaded, whether the
// ghost is on screen now and how many poses its run has.
namespace lw {

void RegisterReplayConsoleFields();

}  // namespace lw
