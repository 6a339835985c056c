#pragma once
// The paint menu beside the garage: a row of colour buttons that preview a colour on the shown car at once,
// then save it for that car, buy it with gold or unlock it with a rewarded video. Leaving without saving
// puts the car's previous paint back. Colours are owned for every car at once; the colour saved for each
// car is painted onto its body material at every main-menu start.
//
// Painting writes four properties of the car's body material: "_Color", "_SpecColor", "_Glossiness" and
// "_MainTex" (empty for plain colours, the pattern for a camouflage). The garage and every driving scene
// draw the car with that one material, so the paint shows wherever the car is driven.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace lw {

class Button;
class CarSelection;
class ColorInformation;
class GameObject;
class Material;
class Text;

class CarCustomizer : public Component {
  public:
    // The first one created keeps the slot.
    static inline InstanceSlot<CarCustomizer> Instance;

    GameObject* colorsParent = nullptr;
    std::vector<GameObject*> colors;
    GameObject* pop_up = nullptr;
    Text* pop_up_message = nullptr;
    GameObject* purchaseProcessObjects = nullptr;
    Button* selectColor = nullptr;
    Button* buyColor = nullptr;
    Button* watchButton = nullptr;
    std::vector<Button*> colorButtons;

    Color _nonSavedMaterialColor{1, 1, 1, 1};
    Color _nonSavedMaterialSpecularColor{0.5f, 0.5f, 0.5f, 1};
    std::string _nonSavedMaterialTexture;
    float _nonSavedSmoothness = 0;
    bool _userSelectedColor = false;
    std::string _buttonName;
    std::string selectedColorName;

    void Awake() override;
    void Start() override;

    // A colour button was tapped: the one now selected in the event system, or the one given.
    void SelectColor();
    void SelectColor(GameObject* button);
    void SelectColorButton();
    // Buys the colour being previewed. Its own price is charged; the binding's `price` is only compared
    // with it (one pop-up serves every colour, so a binding's figure can belong to another colour).
    void BuyColorButton(int price);
    void WatchADButton();
    void UnlockCamouflage();
    void StoreNonSavedMaterials();
    void CheckColorsAvailability();
    void BackButtonFromCustomize();
    void ChooseNonSavedColor();
    void PaintToSavedColor();

    // Both rebuild `colors` from the children of colorsParent and mark every free colour owned, so free
    // colours are owned from the first play on and a colour made free later is owned at the next start.
    void SetInitialColors() { GrantFreeColors(); }
    void ClearPreviousData() { GrantFreeColors(); }

    // Writes a colour onto a material (a camouflage: white base and its pattern; a plain colour: no texture).
    static void Paint(Material& material, const ColorInformation& colour, bool keepSpecular = false);
    // The same, as a plain colour or as a camouflage whatever the colour's own type says.
    static void Paint(Material& material, const ColorInformation& colour, bool camouflage, bool keepSpecular);

  private:
    void RebuildColors();
    void GrantFreeColors();
    void RestoreSavedColors();
    ColorInformation* InfoNamed(std::string_view name) const;
    Material* ShownMaterial() const;
    std::string ShownCarName() const;

    CarSelection* _carSelection = nullptr;
    // The colour a rewarded video was asked for, unlocked when its reward arrives.
    std::string videoColorName_;
};

}  // namespace lw
