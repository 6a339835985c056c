/*
 * Lays out the settings page row by row and wires each button. Settings is added to `holder`
 * before the rows, because they take its colours, store their buttons in it and call it on a
 * click. The driving factors and guidance switches work differently: each gets its own component
 * with a pointer to a saved key, and a press goes to that component. The titles, quality labels,
 * language buttons and back button are also returned in a SettingsPanel, so the caller can reach
 * them without searching the page.
 */
#include "content/scenes/SettingsPanel.h"

#include <string>
#include <string_view>

#include "content/scenes/ControlChoiceScreen.h"
#include "content/scenes/DrivingIcons.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/menu/MenuSprites.h"
#include "engine/core/GameObject.h"
#include "engine/render/ImagePainter.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/driving/DrivingSettingStepper.h"
#include "game/guidance/ControlChoice.h"
#include "game/guidance/GuidanceToggle.h"
#include "game/localisation/Language.h"
#include "game/localisation/LanguageManager.h"
#include "game/localisation/Settings.h"

namespace lw {

namespace {

// The order here sets the order on screen and the index in SettingsPanel::languageButtons, which
// needs a slot for each code. A code is at once the button's name, its caption and the argument of
// ChangeLanguage.
constexpr std::array<std::string_view, 7> kLanguageCodes{"ENG", "TUR", "GER", "RUS", "SPA", "FRE", "ARA"};

constexpr Color kIconWhite{1, 1, 1, 1};

// Two arrow heads on a shaft: across for the camera distance, upright for its height.
Bitmap DoubleArrow(bool upright) {
    ImagePainter p(96, 96);
    // Swaps the axes for the upright arrow, so one set of points draws both pictures: at(22, 48)
    // is (22, 48) across and (48, 22) upright.
    auto at = [upright](float a, float b) { return upright ? Vec2{b, a} : Vec2{a, b}; };
    // The shaft runs from 22 to 74 and so reaches 8 pixels into each head, whose bases lie at 30
    // and 66. That leaves no gap at the joins.
    Vec2 a = at(22, 48), b = at(74, 48);
    p.Fill([a, b](float x, float y) { return ImagePainter::Segment(x, y, a.x, a.y, b.x, b.y, 6); },
           kIconWhite);
    p.Fill([&](float x, float y) { return ImagePainter::Triangle(x, y, at(6, 48), at(30, 28), at(30, 68)); },
           kIconWhite);
    p.Fill([&](float x, float y) { return ImagePainter::Triangle(x, y, at(90, 48), at(66, 28), at(66, 68)); },
           kIconWhite);
    Bitmap img = p.Take();
    // The picture is an icon, not a tile, so it should not wrap round at its edges.
    img.repeat = false;
    return img;
}

// One driving factor: its picture, minus, the value, plus.
void FactorStepper(GameObject* panel, std::string name, std::string sprite, const FloatKey& key, float x,
                   float y) {
    GameObject* group = ui::Node(panel, name, ui::at::kTopLeft, {x, y}, {440, 90});
    ui::Icon(group, "icon", std::move(sprite), ui::at::kLeft, {40, 0}, 70);
    auto* stepper = group->AddComponent<DrivingSettingStepper>();
    // The stepper keeps the key's address, so pass a key that lives as long as the panel, never a
    // temporary.
    stepper->key = &key;
    Button* minus =
        ui::MakeButton(group, "minus", ui::at::kLeft, {140, 0}, {84, 80}, ui::colors::kBlue, "-", 44);
    // The first text is worked out here from the saved value; the stepper gets the label itself.
    stepper->value =
        ui::Label(group, "value", DrivingSettingStepper::Percent(key.Get()), ui::at::kLeft, {260, 0},
                  {140, 80}, 36, ui::colors::kWhite, TextAlignment::MiddleCenter, true);
    Button* plus =
        ui::MakeButton(group, "plus", ui::at::kLeft, {380, 0}, {84, 80}, ui::colors::kBlue, "+", 44);
    minus->onClick.Add([stepper] { stepper->Step(-1); });
    plus->onClick.Add([stepper] { stepper->Step(1); });
}

// One guidance switch in the bottom row; its label follows the saved key and the language.
void GuidanceSwitch(GameObject* panel, std::string name, const IntKey& key, std::string Language::*onText,
                    std::string Language::*offText, float x) {
    const Language& lang = LanguageManager::Current();
    // Any non-zero value of the key counts as on for the first caption.
    Button* b = ui::MakeButton(panel, std::move(name), ui::at::kTopLeft, {x, -730}, {330, 90},
                               ui::colors::kPurple, key.Get() != 0 ? lang.*onText : lang.*offText, 27);
    auto* toggle = b->gameObject().AddComponent<GuidanceToggle>();
    toggle->key = &key;
    toggle->label = ui::ButtonText(b);
    // These are pointers to Language members, not copies of the strings, so the caption can be
    // read again from another Language.
    toggle->onText = onText;
    toggle->offText = offText;
    b->onClick.Add([toggle] { toggle->Toggle(); });
}

Text* RowTitle(GameObject* panel, std::string name, std::string_view text, float y) {
    return ui::Label(panel, std::move(name), text, ui::at::kTopLeft, {230, y}, {380, 90}, 40,
                     ui::colors::kWhite, TextAlignment::MiddleLeft, true);
}

}  // namespace

// `page` receives the visible parts and `holder` the Settings component. Each call adds a new
// Settings, so call it once per holder.
SettingsPanel BuildSettingsPanel(GameObject* page, GameObject* holder, bool waterfront) {
    // Registering the sprites here as well lets a scene build the panel without having registered
    // the menu's pictures itself.
    RegisterMenuSprites();
    RegisterDrivingIcons();
    const Language& lang = LanguageManager::Current();
    SettingsPanel parts;
    Settings* s = holder->AddComponent<Settings>();
    parts.settings = s;

    ui::Backdrop(page, "backdrop", ui::colors::kShade);
    // The header stands clear above the panel (taller scripts too), and the panel keeps a margin under
    // its last row.
    parts.header = ui::Label(page, "settingsHeader", lang.settings, ui::at::kTop, {0, -164}, {900, 110}, 72,
                             ui::colors::kWhite, TextAlignment::MiddleCenter, true);
    GameObject* panel =
        &ui::Panel(page, "panel", ui::at::kCenter, {0, -80}, {1500, 800}, ui::colors::kPanel)->gameObject();

    // Controls: three pictures.
    parts.controls = RowTitle(panel, "controls", lang.controls, -80);
    // Inside this function the local struct hides lw::ControlChoice, which is why the choice
    // screen further down is named with its namespace.
    struct ControlChoice {
        const char* name;
        const char* sprite;
        const char* argument;
        Button* Settings::*field;
    };
    // Each entry ties a button to its Settings field and to the text sent on a click. The member
    // pointer lets one loop fill three different fields, so a new control needs an entry here and
    // a field in Settings.
    const ControlChoice choices[] = {
        {"steeringWheelController", "ui_wheel", "SteeringWheel", &Settings::steeringWheelController},
        {"touchScreenController", "ui_touch", "TouchScreen", &Settings::touchScreenController},
        {"gyroController", "ui_tilt", "Gyro", &Settings::gyroController},
    };
    float x = 560;
    for (const ControlChoice& c : choices) {
        // Every button starts in the deselected colour; the loop does not read or mark the saved
        // choice.
        Button* b = ui::MakeButton(panel, c.name, ui::at::kTopLeft, {x, -80}, {200, 130}, s->deselectedColor);
        ui::Icon(&b->gameObject(), "icon", c.sprite, ui::at::kCenter, {0, 0}, 104);
        const std::string argument = c.argument;
        b->onClick.Add([s, argument, waterfront] {
            // `waterfront` is captured when the panel is built, so a button calls the same one of
            // the two methods for its whole life.
            if (waterfront) {
                s->ChooseControl_waterfront(argument);
            } else {
                s->ChooseControl(argument);
            }
        });
        s->*c.field = b;
        x += 240;
    }
    // The whole-screen choice of controls (the first run's), opened again from the end of the row.
    lw::ControlChoice* choice = BuildControlChoiceScreen(*page->scene(), s, waterfront);
    Button* again = ui::MakeButton(panel, "chooseControlsButton", ui::at::kTopLeft, {1320, -80}, {300, 110},
                                   ui::colors::kPurple, lang.chooseControls, 28);
    again->onClick.Add([choice] { choice->Open(); });

    // Graphics quality.
    parts.graphics = RowTitle(panel, "graphics", lang.graphics, -230);
    struct QualityChoice {
        const char* name;
        const char* argument;
        const std::string* text;
        Button* Settings::*field;
        Text* SettingsPanel::*label;
    };
    // The text pointers refer to strings inside `lang` and are read only in the loop below, so
    // nothing keeps them after the build.
    const QualityChoice qualities[] = {
        {"ultraGraphics", "Ultra", &lang.ultra, &Settings::ultraGraphics, &SettingsPanel::ultra},
        {"highGraphics", "High", &lang.high, &Settings::highGraphics, &SettingsPanel::high},
        {"mediumGraphics", "Medium", &lang.medium, &Settings::mediumGraphics, &SettingsPanel::medium},
        {"lowGraphics", "Low", &lang.low, &Settings::lowGraphics, &SettingsPanel::low},
    };
    x = 560;
    for (const QualityChoice& q : qualities) {
        // The row shares the 240 step of the controls, but its buttons are 20 wider and start 20
        // further right: 580, 820, 1060 and 1300, with 20 free between neighbours.
        Button* b = ui::MakeButton(panel, q.name, ui::at::kTopLeft, {x + 20, -230}, {220, 110},
                                   s->deselectedColor, *q.text, 36);
        const std::string argument = q.argument;
        b->onClick.Add([s, argument] { s->ChooseGraphicsQuality(argument); });
        s->*q.field = b;
        parts.*q.label = ui::ButtonText(b);
        x += 240;
    }

    // Music and sound.
    parts.audio = RowTitle(panel, "audio", lang.music, -370);
    // Both audio buttons are built with their "on" caption; the saved state is not read here.
    s->musicButton = ui::MakeButton(panel, "musicButton", ui::at::kTopLeft, {695, -370}, {450, 110},
                                    ui::colors::kPurple, lang.musicOn, 38);
    s->musicButton->onClick.Add([s] { s->Music(); });
    s->soundButton = ui::MakeButton(panel, "soundButton", ui::at::kTopLeft, {1185, -370}, {450, 110},
                                    ui::colors::kPurple, lang.soundOn, 38);
    s->soundButton->onClick.Add([s] { s->Sound(); });

    // Language: one button per language code.
    parts.language = RowTitle(panel, "language", lang.language, -500);
    x = 560;
    for (size_t i = 0; i < kLanguageCodes.size(); ++i) {
        // An owned string, because the click handler keeps its own copy of the code.
        const std::string code(kLanguageCodes[i]);
        Button* b =
            ui::MakeButton(panel, code, ui::at::kTopLeft, {x, -500}, {126, 96}, ui::colors::kBlue, code, 32);
        b->onClick.Add([s, code] { s->ChangeLanguage(code); });
        parts.languageButtons[i] = b;
        // The button is kept twice, by index for the caller and appended to the Settings list,
        // both in the order of kLanguageCodes.
        s->languageButtons.push_back(b);
        x += 140;
    }

    // Driving: camera distance and height, steering sensitivity.
    TextureLibrary& sprites = TextureLibrary::Shared();
    // The library is shared, so a later panel finds the pictures already there. Only
    // "set_distance" is tested, so the two generators must always be registered together.
    if (!sprites.Has("set_distance")) {
        sprites.RegisterGenerator("set_distance", [] { return DoubleArrow(false); });
        sprites.RegisterGenerator("set_height", [] { return DoubleArrow(true); });
    }
    // The groups are 440 wide and 440 apart (270, 710, 1150), so they meet edge to edge; a wider
    // group would overlap its neighbour.
    FactorStepper(panel, "cameraDistance", "set_distance", SavedKeys::CameraDistance, 270, -620);
    FactorStepper(panel, "cameraHeight", "set_height", SavedKeys::CameraHeight, 710, -620);
    FactorStepper(panel, "steeringSensitivity", "ui_wheel", SavedKeys::SteeringSensitivity, 1150, -620);

    // Driving guidance: the ghost car, guide lines, parking sensors and the colour-blind palette, each
    // switched with one tap.
    GuidanceSwitch(panel, "ghostCarButton", SavedKeys::ShowGhost, &Language::ghostOn, &Language::ghostOff,
                   230);
    // The switches are 330 wide and 350 apart, which leaves 20 between them.
    GuidanceSwitch(panel, "guideLinesButton", SavedKeys::GuideLines, &Language::guideLinesOn,
                   &Language::guideLinesOff, 580);
    GuidanceSwitch(panel, "parkingSensorsButton", SavedKeys::ParkingSensors, &Language::sensorsOn,
                   &Language::sensorsOff, 930);
    GuidanceSwitch(panel, "colorBlindPaletteButton", SavedKeys::ColorBlindPalette, &Language::paletteOn,
                   &Language::paletteOff, 1280);

    // The back button sits on the page, not on the panel. No click handler is added here; the
    // caller gets the button through the result.
    parts.backButton = ui::BackButton(page);
    return parts;
}

}  // namespace lw
