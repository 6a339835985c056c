#pragma once
// A scene built only for the window tests: a small car park with the player's car, parked cars, kerbs,
// cones, water, a parking area and a UI with a top bar, a test button and driving controls.
namespace lw {

class Scene;
class Button;
class Image;
class Text;

struct DemoSceneObjects {
    Button* tapButton = nullptr;
    Image* tapButtonImage = nullptr;
    Text* tapButtonText = nullptr;
    bool tapped = false;
    bool closeUp = false;
    bool mirrorShown = true;  // the rear-view camera object starts shown  // camera near the player's car (to
                              // judge the car's look)
};

// Fills the scene; `objects` receives the pieces the tests poke.
void BuildDemoScene(Scene& scene, DemoSceneObjects& objects);

}  // namespace lw
