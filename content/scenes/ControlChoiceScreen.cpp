/*
 * Builds a hidden screen of clickable tiles, one for each way to drive, and the ControlChoice
 * component that runs it. The component sits on the canvas while the tiles sit on a cover beneath
 * it, so hiding the cover leaves the component's own object active. A table of tiles drives the
 * layout: every entry becomes a button with icon, label and tick, and is also recorded in the
 * component's options. A click passes the tile's choice string to ControlChoice::Choose. Two of
 * the icons are painted here from simple shapes and registered as generators in the shared texture
 * library.
 */
#include "content/scenes/ControlChoiceScreen.h"

#include <string>
#include <vector>

#include "content/scenes/DrivingIcons.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/menu/MenuSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ImagePainter.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/guidance/ControlChoice.h"
#include "game/localisation/Language.h"
#include "game/localisation/LanguageManager.h"

namespace lw {

namespace {

using P = ImagePainter;
constexpr Color kWhite{1, 1, 1, 1};

// Takes the painted bitmap and turns repeating off, so that the opposite edge does not bleed in
// where the sprite is sampled at its border.
Bitmap Finish(ImagePainter& p) {
    Bitmap img = p.Take();
    img.repeat = false;
    return img;
}

// A keyboard: a rounded slab with three rows of keys and a space bar.
Bitmap Keyboard() {
    ImagePainter p(160, 112);
    // The shapes are given as centre, half sizes and corner radius: 80 ± 76 by 56 ± 50 leaves a
    // clear margin of 4 pixels at the sides and 6 above and below.
    p.Fill([](float x, float y) { return P::RoundedRect(x, y, 80, 56, 76, 50, 12); }, kWhite);
    const Color hole{0.16f, 0.2f, 0.3f, 1};
    for (int row = 0; row < 3; ++row) {
        const float cy = 24.0f + 22.0f * static_cast<float>(row);
        for (int k = 0; k < 7; ++k) {
            // The middle row is shifted by 5 like a real keyboard's staggered keys: its centres
            // run 28, 47 and on to 123, against 23 to 137 in the other rows.
            const float cx = 23.0f + 19.0f * static_cast<float>(k) + (row == 1 ? 5.0f : 0.0f);
            // The shifted row has six keys, not seven; the seventh would sit at 142, out of line
            // with the rows above and below.
            if (row == 1 && k == 6) continue;
            p.Fill([cx, cy](float x, float y) { return P::RoundedRect(x, y, cx, cy, 7, 7, 2); }, hole);
        }
    }
    p.Fill([](float x, float y) { return P::RoundedRect(x, y, 80, 90, 42, 7, 3); }, hole);
    return Finish(p);
}

// A gamepad: a body with two grips, a cross at the left and four buttons at the right.
Bitmap Gamepad() {
    ImagePainter p(160, 112);
    p.Fill(
        [](float x, float y) {
            // The shapes are distances that are negative inside, so the smallest of them is the
            // union: body and grips are filled in one go, without seams.
            return std::min({P::RoundedRect(x, y, 80, 46, 64, 30, 26), P::Circle(x, y, 34, 74, 26),
                             P::Circle(x, y, 126, 74, 26)});
        },
        kWhite);
    const Color hole{0.16f, 0.2f, 0.3f, 1};
    p.Fill(
        [](float x, float y) {
            return std::min(P::RoundedRect(x, y, 42, 50, 18, 6, 2), P::RoundedRect(x, y, 42, 50, 6, 18, 2));
        },
        hole);
    // The four buttons form a diamond, each 14 pixels from its centre at (118, 50).
    for (Vec2 c : {Vec2{118, 36}, Vec2{118, 64}, Vec2{104, 50}, Vec2{132, 50}})
        p.Fill([c](float x, float y) { return P::Circle(x, y, c.x, c.y, 7); }, hole);
    return Finish(p);
}

struct Tile {
    const char* name;
    const char* choice;
    const char* sprite;
    // A pointer to a member of Language, so the table can name a text without holding one; it is
    // read with lang.*label when the tile is built.
    std::string Language::*label;
    bool handheld;
};

}  // namespace

// The texts are read from the current language once, during the build. The click handlers and the
// options keep plain pointers to the component and the buttons, so these must live as long as the
// screen is in use.
ControlChoice* BuildControlChoiceScreen(Scene& scene, Settings* settings, bool waterfront) {
    RegisterMenuSprites();
    RegisterDrivingIcons();
    TextureLibrary& sprites = TextureLibrary::Shared();
    // The two sprites are registered together, so testing for one answers for both and a second
    // build does not register them again.
    if (!sprites.Has("ui_keyboard")) {
        sprites.RegisterGenerator("ui_keyboard", Keyboard);
        sprites.RegisterGenerator("ui_gamepad", Gamepad);
    }
    const Language& lang = LanguageManager::Current();
    // Over every page and panel of the scene, under nothing but the loading screen's own canvas.
    GameObject* canvas = ui::Canvas(scene, "controlChoiceCanvas", 40);
    GameObject* screen = ui::ShadedCover(canvas, "controlChoice", ui::colors::kShade);
    auto* choice = canvas->AddComponent<ControlChoice>();
    choice->screen = screen;
    choice->settings = settings;
    choice->waterfront = waterfront;

    Image* panel = ui::Panel(screen, "panel", ui::at::kCenter, {0, 0}, {1560, 760}, ui::colors::kPanel);
    GameObject* p = &panel->gameObject();
    ui::Label(p, "title", lang.controlChoiceTitle, ui::at::kTop, {0, -95}, {1400, 110}, 64,
              ui::colors::kWhite, TextAlignment::MiddleCenter, true);
    ui::Label(p, "note", lang.controlChoiceNote, ui::at::kBottom, {0, 70}, {1400, 70}, 34,
              {0.8f, 0.84f, 0.92f, 1}, TextAlignment::MiddleCenter);

    const Tile tiles[] = {
        {"wheelChoice", "SteeringWheel", "ui_wheel", &Language::controlWheel, true},
        {"buttonsChoice", "TouchScreen", "ui_touch", &Language::controlButtons, true},
        {"tiltChoice", "Gyro", "ui_tilt", &Language::controlTilt, true},
        {"keyboardChoice", "Keyboard", "ui_keyboard", &Language::controlKeyboard, false},
        {"gamepadChoice", "Gamepad", "ui_gamepad", &Language::controlGamepad, false},
    };
    // Each device's tiles in one centred row.
    for (bool handheld : {true, false}) {
        // Pointers into the local table are enough, since the row is used up before the function
        // returns.
        std::vector<const Tile*> row;
        for (const Tile& t : tiles)
            if (t.handheld == handheld) row.push_back(&t);
        const float step = 460;
        // Centres the row on x = 0: three tiles start at -460 and stand at -460, 0 and 460, two
        // stand at -230 and 230. Tiles are 400 wide, which leaves 60 between them. Both devices'
        // rows use the same height and so overlap; one set must be hidden while the other is
        // shown.
        float x = -step * static_cast<float>(row.size() - 1) * 0.5f;
        for (const Tile* t : row) {
            Button* b = ui::MakeButton(p, t->name, ui::at::kCenter, {x, -10}, {400, 400}, choice->otherColor);
            ui::Icon(&b->gameObject(), "icon", t->sprite, ui::at::kCenter, {0, 40}, 200);
            ui::Label(&b->gameObject(), "label", lang.*(t->label), ui::at::kBottom, {0, 60}, {380, 80}, 36,
                      ui::colors::kWhite, TextAlignment::MiddleCenter, true);
            Image* tick =
                ui::Icon(&b->gameObject(), "chosenMark", "ui_tick", ui::at::kTopRight, {-44, -44}, 64);
            // The tick lies over the button's corner and must not catch the pointer itself.
            tick->raycastTarget = false;
            const std::string argument = t->choice;
            b->onClick.Add([choice, argument] { choice->Choose(argument); });
            choice->options.push_back({t->choice, b, t->handheld, &tick->gameObject()});
            x += step;
        }
    }
    screen->SetActive(false);
    return choice;
}

}  // namespace lw
