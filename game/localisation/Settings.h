#pragma once
// The settings panel, the same in the main menu, the parking scene and the "waterfront" scene: driving
// controls (one choice for normal driving and one for drift runs), graphics quality, language, music and
// sound. Every choice is saved and re-applied whenever a scene with the panel starts.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "game/shell/SavedKeys.h"

namespace lw {

class AudioSource;
class Button;
class MeshRenderer;

class Settings : public Component {
  public:
    struct QualityLevel {
        int saved;        // "GraphicsQuality"
        int preset;       // the renderer's quality level
        double factor;    // of the kept screen size
        bool richGround;  // the ground materials
    };
    // "Ultra", "High", "Medium", "Low"; nullopt for anything else.
    static std::optional<QualityLevel> QualityFor(std::string_view quality);

    Button* steeringWheelController = nullptr;
    Button* touchScreenController = nullptr;
    Button* gyroController = nullptr;
    Button* ultraGraphics = nullptr;
    Button* highGraphics = nullptr;
    Button* mediumGraphics = nullptr;
    Button* lowGraphics = nullptr;
    Color selectedColor{0.20f, 0.74f, 0.33f, 1};
    Color deselectedColor{0.40f, 0.44f, 0.52f, 1};
    // One button per language table, each named by its code; the active language's shows selectedColor.
    std::vector<Button*> languageButtons;
    Button* musicButton = nullptr;
    Button* soundButton = nullptr;
    AudioSource* music = nullptr;
    AudioSource* driftMusic = nullptr;
    AudioSource* buttonClick1 = nullptr;
    AudioSource* buttonClick2 = nullptr;
    bool musicOn = true;
    bool soundOn = true;
    float theScreenWidth = 0;
    float theScreenHeight = 0;
    MeshRenderer* floor = nullptr;
    MeshRenderer* road = nullptr;
    MeshRenderer* sidewalk = nullptr;
    MaterialPtr floormatlow, floormathigh, roadmatlow, roadmathigh, sidewalklow, sidewalkhigh;

    void Start() override;

    void ChooseControl(std::string_view controlType);
    void ChooseDriftControl(std::string_view controlType);
    void ChooseControl_waterfront(std::string_view control);
    void ChooseGraphicsQuality(std::string_view quality);
    void ChangeLanguage(std::string_view language);
    void Music();
    void Sound();
    void highmaterials();
    void lowmaterials();

  private:
    void ApplyControl(const IntKey& key, std::string_view controlType, bool save);
    void ApplyQuality(std::string_view quality, bool save);
    void ColorQualityButtons(Button* chosen);
    void ColorLanguageButtons();
    void SwitchSources();
    void SetButtonText(Button* button, std::string_view text);
};

}  // namespace lw
