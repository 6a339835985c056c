#pragma once
// The parking scene's own icons, made in code and registered in the shared texture library by name:
//   "park_crash" (impact burst), "park_lot" (parking sign P), "park_timer" (stopwatch),
//   "park_restart" (circular arrow), "park_car" (car side view, the loading icon), "park_video" (play sign),
//   "park_asphalt" (the light, tiling ground surface of the lots).
namespace lw {

void RegisterParkingSprites();

}  // namespace lw
