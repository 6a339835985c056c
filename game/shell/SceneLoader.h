#pragma once
// The loading screen and its routine, shared by every owner of a loading screen (the main-menu hub, the
// parking scene's UI, the drift results): show the screen, load the scene in the background and, on every
// frame until it has replaced the current one, show the progress on the bar, the car icon and the text.
#include <string>
#include <string_view>

namespace lw {

class Component;
class GameObject;
class Image;
class Slider;
class Text;

class SceneLoader {
  public:
    GameObject* loadingScreen = nullptr;
    Slider* loadingSlider = nullptr;
    Image* carLoadingIcon = nullptr;  // optional (the drift results have none)
    Text* loadingText = nullptr;

    // Shows the loading screen and starts the load and its routine on `owner` (the routine ends with the
    // owner's scene). The current scene runs on until the new one replaces it. A scene is left once: a
    // second call while the load runs is ignored.
    void ChangeScene(Component& owner, int sceneIndex);
    // A scene change has been started (the scene is being left).
    bool loading() const { return loading_; }

    // The bar's share for a load progress: progress / 0.9, clamped to 0..1.
    static float BarValue(float progress);
    // The language's loading text, ".. %" and the bar's share in percent, to the nearest whole number with
    // halves to even ("LOADING.. %50").
    static std::string ProgressText(std::string_view loading, float barValue);
    // Writes the three displays for a load progress.
    void ShowProgress(float progress);

  private:
    bool loading_ = false;
};

}  // namespace lw
