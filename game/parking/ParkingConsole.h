#pragma once
// What the parking level shows to the console's "field" check: the crash count and allowance, the
// countdown, the parkings done and the current area.
namespace lw {

void RegisterParkingConsoleFields();

}  // namespace lw
