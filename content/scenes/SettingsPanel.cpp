#include "content/scenes/SettingsPanel.h"

#include <string>
#include <string_view>

#include "content/scenes/UiKit.h"
#include "content/scenes/menu/MenuSprites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/Language.h"
#include "game/localisation/LanguageManager.h"
#include "game/localisation/Settings.h"

namespace lw {

namespace {

constexpr std::array<std::string_view, 7> kLanguageCodes{"ENG", "TUR", "GER", "RUS", "SPA", "FRE", "ARA"};

Text* RowTitle(GameObject* panel, std::string name, std::string_view text, float y) {
    return ui::Label(panel, std::move(name), text, ui::at::kTopLeft, {230, y}, {380, 90}, 40,
                     ui::colors::kWhite, TextAlignment::MiddleLeft, true);
}

}  // namespace

SettingsPanel BuildSettingsPanel(GameObject* page, GameObject* holder, bool waterfront) {
    RegisterMenuSprites();
    const Language& lang = LanguageManager::Current();
    SettingsPanel parts;
    Settings* s = holder->AddComponent<Settings>();
    parts.settings = s;

    ui::Backdrop(page, "backdrop", ui::colors::kShade);
    parts.header = ui::Label(page, "settingsHeader", lang.settings, ui::at::kTop, {0, -190}, {900, 110}, 72,
                             ui::colors::kWhite, TextAlignment::MiddleCenter, true);
    GameObject* panel =
        &ui::Panel(page, "panel", ui::at::kCenter, {0, -70}, {1500, 780}, ui::colors::kPanel)->gameObject();

    // Controls: three pictures.
    parts.controls = RowTitle(panel, "controls", lang.controls, -90);
    struct ControlChoice {
        const char* name;
        const char* sprite;
        const char* argument;
        Button* Settings::*field;
    };
    const ControlChoice choices[] = {
        {"steeringWheelController", "ui_wheel", "SteeringWheel", &Settings::steeringWheelController},
        {"touchScreenController", "ui_touch", "TouchScreen", &Settings::touchScreenController},
        {"gyroController", "ui_tilt", "Gyro", &Settings::gyroController},
    };
    float x = 560;
    for (const ControlChoice& c : choices) {
        Button* b = ui::MakeButton(panel, c.name, ui::at::kTopLeft, {x, -90}, {200, 130}, s->deselectedColor);
        ui::Icon(&b->gameObject(), "icon", c.sprite, ui::at::kCenter, {0, 0}, 104);
        const std::string argument = c.argument;
        b->onClick.Add([s, argument, waterfront] {
            if (waterfront) {
                s->ChooseControl_waterfront(argument);
            } else {
                s->ChooseControl(argument);
            }
        });
        s->*c.field = b;
        x += 240;
    }

    // Graphics quality.
    parts.graphics = RowTitle(panel, "graphics", lang.graphics, -270);
    struct QualityChoice {
        const char* name;
        const char* argument;
        const std::string* text;
        Button* Settings::*field;
        Text* SettingsPanel::*label;
    };
    const QualityChoice qualities[] = {
        {"ultraGraphics", "Ultra", &lang.ultra, &Settings::ultraGraphics, &SettingsPanel::ultra},
        {"highGraphics", "High", &lang.high, &Settings::highGraphics, &SettingsPanel::high},
        {"mediumGraphics", "Medium", &lang.medium, &Settings::mediumGraphics, &SettingsPanel::medium},
        {"lowGraphics", "Low", &lang.low, &Settings::lowGraphics, &SettingsPanel::low},
    };
    x = 560;
    for (const QualityChoice& q : qualities) {
        Button* b = ui::MakeButton(panel, q.name, ui::at::kTopLeft, {x + 20, -270}, {220, 110},
                                   s->deselectedColor, *q.text, 36);
        const std::string argument = q.argument;
        b->onClick.Add([s, argument] { s->ChooseGraphicsQuality(argument); });
        s->*q.field = b;
        parts.*q.label = ui::ButtonText(b);
        x += 240;
    }

    // Music and sound.
    parts.audio = RowTitle(panel, "audio", lang.music, -440);
    s->musicButton = ui::MakeButton(panel, "musicButton", ui::at::kTopLeft, {695, -440}, {450, 110},
                                    ui::colors::kPurple, lang.musicOn, 38);
    s->musicButton->onClick.Add([s] { s->Music(); });
    s->soundButton = ui::MakeButton(panel, "soundButton", ui::at::kTopLeft, {1185, -440}, {450, 110},
                                    ui::colors::kPurple, lang.soundOn, 38);
    s->soundButton->onClick.Add([s] { s->Sound(); });

    // Language: one button per language code.
    parts.language = RowTitle(panel, "language", lang.language, -610);
    x = 560;
    for (size_t i = 0; i < kLanguageCodes.size(); ++i) {
        const std::string code(kLanguageCodes[i]);
        Button* b =
            ui::MakeButton(panel, code, ui::at::kTopLeft, {x, -610}, {126, 96}, ui::colors::kBlue, code, 32);
        b->onClick.Add([s, code] { s->ChangeLanguage(code); });
        parts.languageButtons[i] = b;
        s->languageButtons.push_back(b);
        x += 140;
    }

    parts.backButton = ui::BackButton(page);
    return parts;
}

}  // namespace lw
