#pragma once
// The sprites of the menu screens and of the settings panel and back buttons every scene uses, painted in
// code and added to the texture library under these names:
//   "ui_lock"          a padlock (white, tinted by the image colour)
//   "ui_level_open"    a level button face, open
//   "ui_level_locked"  a level button face with a padlock
//   "ui_tilt"          a tilted phone (the tilt steering choice)
//   "ui_touch"         two arrow buttons (the touch-button choice)
//   "ui_car"           a car side view (the loading icon)
//   "ui_play"          a video picture (unlocked by watching a video)
//   "ui_arrow_left"    an arrow pointing left (back buttons, the previous car)
//   "ui_tick"          a green disc with a tick (a claimed calendar day)
//   "ui_chest_silver", "ui_chest_gold"  the two reward chests
namespace lw {

// Adds the sprites once per process; later calls do nothing.
void RegisterMenuSprites();

}  // namespace lw
