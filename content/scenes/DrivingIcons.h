#pragma once
// The driving controls' sprites, white and tinted by their images: "ui_wheel" (steering wheel),
// "ui_pedal_gas", "ui_pedal_brake", "ui_handbrake", "ui_mirror" and "ui_gear" (gear knob). Registered once
// in the shared TextureLibrary; every scene that shows one calls this first.

namespace lw {

void RegisterDrivingIcons();

}  // namespace lw
