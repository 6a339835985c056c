#pragma once
// The choice of controls: a screen on a canvas of its own over every page of the scene, with a tile for each
// way to drive (the device's own shown when it opens), built with every settings panel.
namespace lw {

class ControlChoice;
class Scene;
class Settings;

ControlChoice* BuildControlChoiceScreen(Scene& scene, Settings* settings, bool waterfront);

}  // namespace lw
