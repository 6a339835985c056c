#pragma once
// The game's scene list. The app calls RegisterScenes once, before the first scene loads; it adds every
// scene to the engine in build order: 0 "Splash", 1 "MainMenu", 2 "WebDemoScene 5", 3 "waterfront".
#include "engine/core/Engine.h"
#include "game/shell/GameOptions.h"

namespace lw {

void RegisterScenes(Engine& engine, const GameOptions& options);

// The scenes the player drives a car in (the parking scene and the harbour), whose runs are recorded.
bool IsDrivingScene(int index);

// The splash, which only loads the menu: its frames are not yet ones the player can use.
bool IsSplashScene(int index);

// The level played in the current scene has been won (a parking level or a fun level).
bool LevelWonInScene();

}  // namespace lw
