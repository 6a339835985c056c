#pragma once
// The garage's console predicate: `material PATH R G B A TEXTURE`, the base colour and texture of the
// material an object is drawn with (the paint of a car's body), for scripts that check what a player sees.
namespace lw {

void RegisterGarageConsoleCommands();

}  // namespace lw
