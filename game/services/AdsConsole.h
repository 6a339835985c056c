#pragma once
// The ad service's console command: "ads MODE" switches the local ad network's behaviour.
namespace lw {

void RegisterAdsConsoleCommands();

}  // namespace lw
