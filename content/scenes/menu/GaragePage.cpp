// The garage: the 3D stage with the cars, and the page over it with the car's name, class and bars, the
// price, the action buttons, the purchase confirmation and the paint menu's frame.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/CarEntries.h"
#include "content/ColorCatalogue.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/menu/DragArea.h"
#include "content/scenes/menu/HiddenWhileShown.h"
#include "content/scenes/menu/MenuBuild.h"
#include "content/scenes/menu/MenuShowcase.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/garage/CarCustomizer.h"
#include "game/garage/CarInfoGiver.h"
#include "game/garage/CarSelection.h"
#include "game/garage/CarType.h"
#include "game/garage/ColorInformation.h"
#include "game/garage/TestDrive_Menu.h"
#include "game/garage/cameraorbit.h"
#include "game/localisation/Language.h"
#include "game/localisation/LanguageElements_MainMenu.h"
#include "game/menus/MenuController.h"
#include "vehicle/CarCamera.h"

namespace lw {

using namespace ui;

namespace {

// Reads the colours once per content directory and keeps them for the process. The returned
// reference stays good when another directory is added, because a std::map does not move its
// elements. An empty result is kept too, so a failed read is logged once and not tried again.
const std::vector<ColorSpec>& PaintColours(const std::string& contentDir) {
    static std::map<std::string, std::vector<ColorSpec>> cache;
    auto it = cache.find(contentDir);
    if (it != cache.end()) return it->second;
    std::string error;
    std::vector<ColorSpec> colours = LoadColorCatalogue(ColorCataloguePath(contentDir), &error);
    if (colours.empty()) Log::Error("Paint: no colours: " + error);
    // Done before the list is handed out, since the colour buttons use the pattern names as
    // sprites.
    RegisterCamouflagePatterns(colours);
    return cache.emplace(contentDir, std::move(colours)).first->second;
}

// One colour button: its face shows the colour (or the pattern), a badge shows its gold price or that a
// video unlocks it; the badges go once the colour is owned.
void ColourButton(GameObject* row, const ColorSpec& c, float x, CarCustomizer* customizer) {
    // A camouflage button gets a white face so that its pattern is not tinted.
    Button* b =
        MakeButton(row, c.name, at::kCenter, {x, 0}, {112, 112}, c.camouflage ? colors::kWhite : c.color);
    GameObject* o = &b->gameObject();
    // The button's object carries the colour's data. SelectColor receives this object, and the buy
    // handler in BuildPaintFrame reads the price from the same component.
    auto* info = o->AddComponent<ColorInformation>();
    info->color = c.color;
    info->specularColor = c.specularColor;
    info->Smoothness = c.smoothness;
    info->price = c.price;
    info->watchAD = c.watchAD;
    if (c.camouflage) {
        info->colorType = ColorInformation::ColorType::camouflage;
        info->camouflageTexture = c.PatternName();
        info->camouflageSprite = c.PatternName();
        if (auto* face = o->GetComponent<Image>()) face->sprite = c.PatternName();
    }
    // The video badge goes first: a colour marked watchAD shows "AD" even if it also has a price,
    // and one with neither gets no badge.
    if (c.watchAD) {
        GameObject* badge =
            &Panel(o, "videoBadge", at::kBottom, {0, 4}, {100, 38}, colors::kPurple)->gameObject();
        Label(badge, "label", "AD", at::kCenter, {0, 0}, {100, 38}, 26, colors::kWhite,
              TextAlignment::MiddleCenter, true);
    } else if (c.price > 0) {
        GameObject* badge =
            &Panel(o, "priceBadge", at::kBottom, {0, 4}, {104, 38}, colors::kPill)->gameObject();
        Icon(badge, "gemIcon", "ui_gem", at::kLeft, {18, 0}, 28);
        Label(badge, "price", std::to_string(c.price), at::kCenter, {14, 0}, {70, 38}, 26, colors::kWhite,
              TextAlignment::MiddleCenter, true);
    }
    // The handler sits on the button of `o` itself, so it cannot outlast that object. The
    // customizer is held by plain pointer and has to live as long as the button.
    b->onClick.Add([customizer, o] { customizer->SelectColor(o); });
}

// Builds the paint menu hidden and hands its parts to the customizer, the garage and the language
// labels. The garage must already have its customizer and CarSelection in `m`. BuildGaragePage
// uses the customizationMenu set here, so this has to run before the arrows and the customize
// button are bound.
void BuildPaintFrame(MenuBuild& m, GameObject* page) {
    CarCustomizer* paint = m.customizer;
    GameObject* frame = Cover(page, "customizationMenu");
    frame->SetActive(false);
    m.garage->customizationMenu = frame;
    const std::vector<ColorSpec>& colours = PaintColours(m.options.contentDir);
    const float step = 132;
    // Buttons are 112 wide and 132 apart, which leaves gaps of 20. Ten colours give a panel of
    // 1360 with centres from -594 to 594, so the outer faces end at 650 and 30 remains on each
    // side. An empty list gives a bare strip of 40.
    const float width = step * static_cast<float>(colours.size()) + 40;
    GameObject* row =
        &Panel(frame, "colors", at::kBottom, {0, 110}, {width, 150}, colors::kPanel)->gameObject();
    paint->colorsParent = row;
    float x = -step * (static_cast<float>(colours.size()) - 1) / 2;
    for (const ColorSpec& c : colours) {
        ColourButton(row, c, x, paint);
        x += step;
    }

    // The three actions over the row; the paint menu shows the one that fits the colour tapped.
    paint->selectColor = MakeButton(frame, "selectColor", at::kBottom, {0, 265}, {480, 100}, colors::kGreen,
                                    m.lang.selectColor, 42);
    m.labels->selectOrBuyColor = ButtonText(paint->selectColor);
    paint->buyColor = MakeButton(frame, "buyColor", at::kBottom, {0, 265}, {480, 100}, colors::kOrange,
                                 m.lang.buyColor, 42);
    paint->watchButton = MakeButton(frame, "watchButton", at::kBottom, {0, 265}, {480, 100}, colors::kPurple,
                                    m.lang.watchAD, 42);
    // The three buttons share one position, so they start hidden and no more than one should be
    // shown at a time.
    for (Button* b : {paint->selectColor, paint->buyColor, paint->watchButton})
        b->gameObject().SetActive(false);
    // Selecting and watching act at once, while buying goes through the pop-up below, so buyColor
    // is bound only after that has been built.
    paint->selectColor->onClick.Add([paint] { paint->SelectColorButton(); });
    paint->watchButton->onClick.Add([paint] { paint->WatchADButton(); });

    // The purchase pop-up: one for every colour; it shows the price of the colour being bought.
    GameObject* shade = ShadedCover(frame, "pop_up", colors::kShade);
    shade->SetActive(false);
    // The customizer gets the full-size shade and not the box, so showing or hiding it moves both
    // together. While open it also covers the colour row and the buttons behind it.
    paint->pop_up = shade;
    GameObject* popUp = &Panel(shade, "box", at::kCenter, {0, 40}, {860, 460}, colors::kPanel)->gameObject();
    paint->pop_up_message = Label(popUp, "message", m.lang.warning1, at::kTop, {0, -100}, {800, 130}, 36);
    m.labels->warning_customize = paint->pop_up_message;
    Icon(popUp, "gemIcon", "ui_gem", at::kCenter, {-80, 0}, 64);
    Text* price = Label(popUp, "price", "00", at::kCenter, {40, 0}, {200, 80}, 48, colors::kWhite,
                        TextAlignment::MiddleLeft, true);
    // Yes and No hang from one object, so they can be switched off together while the message and
    // the close button stay. The buy handler switches them on again at each opening.
    GameObject* process = Node(popUp, "purchaseProcessObjects", at::kBottom, {0, 95}, {860, 130});
    paint->purchaseProcessObjects = process;
    Button* yes =
        MakeButton(process, "yesButton", at::kCenter, {-200, 0}, {300, 110}, colors::kGreen, m.lang.yes, 44);
    // Keeps quick repeated taps within one opening from paying more than once.
    yes->oncePerOpening = true;
    m.labels->yes_customize = ButtonText(yes);
    Button* no =
        MakeButton(process, "noButton", at::kCenter, {200, 0}, {300, 110}, colors::kRed, m.lang.no, 44);
    m.labels->no_customize = ButtonText(no);
    Button* close =
        MakeButton(popUp, "closeButton", at::kTopRight, {-50, -50}, {70, 70}, colors::kRed, "X", 40);
    // The handlers run long after this function has returned, so they hold handles and check them,
    // in case the object is gone by then.
    Handle<GameObject> popHandle(shade);
    auto hidePopUp = [popHandle] {
        if (GameObject* p = popHandle.Get()) p->SetActive(false);
    };
    no->onClick.Add(hidePopUp);
    close->onClick.Add(hidePopUp);
    // Carries the cost from the buy handler to the Yes handler. It is shared because both outlive
    // this function's locals, and it is written before the pop-up opens, so Yes charges the amount
    // on show.
    auto pending = std::make_shared<int>(0);
    // The text is read through this pointer at the time of the tap, not copied now, so the
    // Language object has to outlive the page.
    const Language* lang = &m.lang;
    Handle<Text> priceLabel(price);
    paint->buyColor->onClick.Add([paint, popHandle, priceLabel, pending, lang] {
        int cost = 0;
        // The tapped colour is found by its button's object name, which ColourButton takes from
        // the catalogue. Names have to be unique: the loop does not stop at a match, so a later
        // one would replace the cost.
        for (GameObject* c : paint->colors)
            if (c->name == paint->_buttonName)
                if (auto* info = c->GetComponent<ColorInformation>()) cost = info->price;
        *pending = cost;
        if (Text* t = priceLabel.Get()) t->SetText(FormatGrouped(cost));
        // The message and the Yes and No buttons are put back at each opening, so nothing left
        // from an earlier purchase shows. The pop-up appears last, once its contents are ready.
        if (paint->pop_up_message) paint->pop_up_message->SetText(lang->warning1);
        if (paint->purchaseProcessObjects) paint->purchaseProcessObjects->SetActive(true);
        if (GameObject* p = popHandle.Get()) p->SetActive(true);
    });
    yes->onClick.Add([paint, pending] { paint->BuyColorButton(*pending); });

    // Made by hand instead of with BackButton, which would give the page a second object tagged
    // "BackButton". It has the same corner and size as the page's own back button and so covers it
    // while the paint menu is open.
    Button* back = MakeButton(frame, "paintBackButton", at::kTopLeft, {110, -190}, {130, 110}, colors::kRed);
    Icon(&back->gameObject(), "icon", "ui_arrow_left", at::kCenter, {0, 0}, 64);
    CarSelection* g = m.garage;
    back->onClick.Add([g] { g->CloseSubPanel(); });
}

// Builds the confirmation for buying a car, with the shade under it. It has to run before the
// purchase button is bound, because that handler needs greyPanel.
void BuildWarningPanel(MenuBuild& m, GameObject* page) {
    CarSelection* g = m.garage;
    g->greyPanel = Backdrop(page, "greyPanel", colors::kShade);
    g->greyPanel->gameObject().SetActive(false);
    GameObject* panel = AddMenuPage(m, "warningPanel", "warningpanel");
    // AddMenuPage sets the panel up as a menu page of its own; moving it under the garage page
    // puts it after greyPanel, so the box lies over the shade.
    panel->SetParent(page);
    g->warningPanel = panel;
    GameObject* box = &Panel(panel, "box", at::kCenter, {0, 0}, {960, 560}, colors::kPanel)->gameObject();
    m.labels->purchase2 = Label(box, "title", m.lang.purchase, at::kTop, {0, -70}, {800, 90}, 54,
                                colors::kYellow, TextAlignment::MiddleCenter, true);
    // One label with two holders: CarSelection can change the text for the case at hand, and the
    // language labels can fill it.
    g->warningText = Label(box, "warningText", m.lang.warning1, at::kTop, {0, -190}, {880, 150}, 33);
    m.labels->warning = g->warningText;
    // The coin and the gem share one spot, so only the icon of the car's currency should be
    // visible.
    g->money_warning = Icon(box, "money_warning", "ui_coin", at::kCenter, {-150, -50}, 70);
    g->gold_Warning = Icon(box, "gold_Warning", "ui_gem", at::kCenter, {-150, -50}, 70);
    g->price_warning = Label(box, "price_warning", "00", at::kCenter, {40, -50}, {300, 80}, 52,
                             colors::kWhite, TextAlignment::MiddleLeft, true);
    g->button_Purchase = MakeButton(box, "button_Purchase", at::kBottom, {-210, 90}, {340, 120},
                                    colors::kGreen, m.lang.yes, 48);
    m.labels->yes = ButtonText(g->button_Purchase);
    g->button_Purchase->oncePerOpening = true;
    // Answer goes by the string, so "Purchase" and "No" have to match what CarSelection expects.
    // This handler only passes the answer on and closes nothing itself.
    g->button_Purchase->onClick.Add([g] { g->Answer("Purchase"); });
    Button* no = MakeButton(box, "noButton", at::kBottom, {210, 90}, {340, 120}, colors::kRed, m.lang.no, 48);
    m.labels->no = ButtonText(no);
    Animator* animator = m.animator;
    Handle<Image> grey(g->greyPanel);
    // Undoes what the purchase button did on opening: after the answer the panel gets its closing
    // trigger, and the shade is switched off separately because it lies outside the panel.
    no->onClick.Add([g, animator, grey] {
        g->Answer("No");
        animator->SetTrigger("warningpanel_close");
        if (Image* shade = grey.Get()) shade->gameObject().SetActive(false);
    });
}

}  // namespace

void BuildGarageStage(MenuBuild& m) {
    GameObject* stage = m.scene.CreateObject("garageStage");
    // The follow camera circles nothing: it keeps behind a fixed point on the podium, and the drag turns
    // the turntable with the cars under it.
    GameObject* focus = stage->CreateChild("garageFocus");
    focus->transform.localPosition = {0, 0.12f, 0};
    GameObject* cameraObject = stage->CreateChild("garageCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->clear = CameraClear::SolidColor;
    camera->clearColor = {0.10f, 0.13f, 0.22f, 1};
    // Wide and shifted enough that the longest car stands clear of the stats panel on the left.
    camera->fieldOfView = 46;
    camera->lensShift = {0.14f, 0.04f};
    // The camera starts where the follow settings would put it: 8 behind the focus, and 2.12 high,
    // which is the focus at 0.12 plus the height of 2. Change these together, or the view drifts
    // as the garage opens.
    cameraObject->transform.localPosition = {0, 2.12f, -8.0f};
    cameraObject->transform.localRotation = Quat::Euler(9, 0, 0);
    auto* follow = cameraObject->AddComponent<CarCamera>();
    follow->smoothFollowSettings.distance = 8;
    follow->smoothFollowSettings.height = 2.0f;
    // The focus never moves, so it has no velocity that could give the camera a direction.
    follow->smoothFollowSettings.followVelocity = false;
    follow->SetTargetObject(focus);
    m.orbit = cameraObject->AddComponent<cameraorbit>();
    m.orbit->hedef = follow;
    GameObject* sun = stage->CreateChild("sun");
    sun->AddComponent<Light>()->intensity = 1.1f;
    sun->transform.localRotation = Quat::Euler(50, 30, 0);
    GameObject* floor = stage->CreateChild("floor");
    floor->AddComponent<MeshRenderer>(MeshKind::Plane, Vec3{40, 1, 40},
                                      MakeMaterial({0.16f, 0.18f, 0.24f, 1}));
    GameObject* podium = stage->CreateChild("podium");
    podium->AddComponent<MeshRenderer>(MeshKind::Cylinder, Vec3{6.4f, 0.12f, 6.4f},
                                       MakeMaterial({0.30f, 0.33f, 0.42f, 1}));
    // Half the podium's height of 0.12. The cars and the focus are placed at 0.12, the level of
    // its top.
    podium->transform.localPosition = {0, 0.06f, 0};

    GameObject* cars = stage->CreateChild("cars");
    cars->transform.localPosition = {0, 0.12f, 0};
    m.garage->carsObject = cars;
    // Dragging turns this parent, so all the cars keep the same turn when the player browses from
    // one to the next.
    m.orbit->target = &cars->transform;
    // Cars are added in catalogue order and nothing else is put under this object, so a child's
    // number is the car's index.
    for (const CarPtr& car : CarEntries(m.options.contentDir)) {
        GameObject* shown = BuildShowCar(cars, car, m.options.contentDir);
        shown->transform.localRotation = Quat::Yaw(215);
    }

    // Behind the main menu: the selected car turning on a stand of its own, right of the menu's buttons.
    GameObject* showcase = stage->CreateChild("showcase");
    showcase->transform.localPosition = {3.2f, 0.12f, 1.2f};
    showcase->AddComponent<MenuShowcase>();
    // The stand is the first child here, so a car's child number is its index plus one, unlike
    // under `cars`.
    GameObject* stand = showcase->CreateChild("stand");
    stand->AddComponent<MeshRenderer>(MeshKind::Cylinder, Vec3{5.6f, 0.1f, 5.6f},
                                      MakeMaterial({0.36f, 0.40f, 0.52f, 1}));
    // A second set of models from the same entries. They share the body materials with the
    // turntable's cars, so paint applied in the garage shows here as well.
    for (const CarPtr& car : CarEntries(m.options.contentDir))
        BuildShowCar(showcase, car, m.options.contentDir);
}

// Builds the page in drawing order: the drag area lies at the bottom, then the panels and buttons,
// then the paint menu and at last the purchase panel. The handlers copy the pointers they need out
// of `m` and do not refer to `m` itself, so it need not outlive the build.
void BuildGaragePage(MenuBuild& m) {
    GameObject* page = AddMenuPage(m, "garageMenu", "garagemenu");
    m.hub->garageMenu = page;
    CarSelection* g = m.garage;

    // Behind everything else on the page: dragging anywhere turns the car.
    GameObject* drag = Cover(page, "dragArea");
    // Fully transparent, and there only because the pointer needs a picture to hit. Being first,
    // it gets just the touches that nothing above it takes.
    drag->AddComponent<Image>()->color = {0, 0, 0, 0};
    auto* area = drag->AddComponent<DragArea>();
    cameraorbit* orbit = m.orbit;
    area->onEnter.Add([orbit] { orbit->PointerEnter(); });
    area->onExit.Add([orbit] { orbit->PointerExit(); });
    area->onDrag.Add([orbit] { orbit->Drag(); });

    // Left: name, body class and the three bars.
    GameObject* stats =
        &Panel(page, "statsPanel", at::kLeft, {330, -30}, {580, 600}, colors::kPanel)->gameObject();
    Text* carName = Label(stats, "carName", "", at::kTop, {0, -70}, {540, 90}, 58, colors::kYellow,
                          TextAlignment::MiddleCenter, true);
    Text* typeLabel = Label(stats, "carType", "", at::kTop, {0, -145}, {540, 60}, 36, {1, 1, 1, 0.8f});
    auto* carType = typeLabel->gameObject().AddComponent<CarType>();
    carType->carSelection = g;
    // Pointers to members let one loop fill a label in the language labels and a bar in
    // CarSelection, two different classes, from one row of data.
    struct Stat {
        const char* name;
        const std::string* title;
        Text* LanguageElements_MainMenu::*label;
        Slider* CarSelection::*bar;
        Color color;
    };
    const Stat statRows[] = {
        {"acceleration", &m.lang.acceleration, &LanguageElements_MainMenu::acceleration,
         &CarSelection::acceleration, colors::kGreen},
        {"maxSpeed", &m.lang.maxSpeed, &LanguageElements_MainMenu::maxSpeed, &CarSelection::maxSpeed,
         colors::kOrange},
        {"brakePower", &m.lang.brake, &LanguageElements_MainMenu::brake, &CarSelection::brakePower,
         colors::kBlue},
    };
    // The rows start at -230, -350 and -470, each with its bar 55 lower, so the last bar is at
    // -525. The panel is 600 high: a fourth row, at -590 with its bar at -645, would need a taller
    // one.
    float y = -230;
    for (const Stat& s : statRows) {
        m.labels->*s.label = Label(stats, std::string(s.name) + "Label", *s.title, at::kTop, {0, y},
                                   {500, 50}, 34, colors::kWhite, TextAlignment::MiddleLeft, true);
        g->*s.bar = Bar(stats, s.name, at::kTop, {0, y - 55}, {500, 36}, s.color);
        y -= 120;
    }
    Handle<Text> nameLabel(carName);
    Handle<CarType> typeHandle(carType);
    // Runs on each change of car. If CarAt gives no entry for the current index the old name
    // stays, while the class label is refreshed either way.
    g->onCarChanged.Add([g, nameLabel, typeHandle] {
        if (Text* t = nameLabel.Get())
            if (CarPtr car = g->CarAt(g->currentCar)) t->SetText(car->name);
        if (CarType* c = typeHandle.Get()) c->ChangeText();
    });

    // Right: the price and the action buttons.
    GameObject* pricePanel =
        &Panel(page, "pricePanel", at::kBottomRight, {-330, 350}, {520, 110}, colors::kPanel)->gameObject();
    // Both currency icons share this place beside the price, so one of them has to be hidden.
    g->moneyIcon = Icon(pricePanel, "moneyIcon", "ui_coin", at::kLeft, {70, 0}, 76);
    g->goldIcon = Icon(pricePanel, "goldIcon", "ui_gem", at::kLeft, {70, 0}, 76);
    g->price = Label(pricePanel, "price", "00", at::kCenter, {40, 0}, {380, 90}, 56, colors::kWhite,
                     TextAlignment::MiddleCenter, true);
    // Purchase and select share one place, and so do test drive and customize below them. One
    // button of each pair should be visible at a time, and CarSelection holds all four for that.
    g->purchaseButton = MakeButton(page, "purchaseButton", at::kBottomRight, {-330, 220}, {520, 120},
                                   colors::kGreen, m.lang.purchase, 50);
    m.labels->purchase = ButtonText(g->purchaseButton);
    g->selectButton = MakeButton(page, "selectButton", at::kBottomRight, {-330, 220}, {520, 120},
                                 colors::kBlue, m.lang.select, 50);
    g->selectCarText = ButtonText(g->selectButton);
    m.labels->select = g->selectCarText;
    g->selectButton->onClick.Add([g] { g->SelectCar(); });
    g->testDriveButton = MakeButton(page, "testDriveButton", at::kBottomRight, {-330, 90}, {520, 100},
                                    colors::kOrange, m.lang.testDrive, 40);
    g->testDrive = ButtonText(g->testDriveButton);
    m.labels->testDrive = g->testDrive;
    g->customizeButton = MakeButton(page, "customizeButton", at::kBottomRight, {-330, 90}, {520, 100},
                                    colors::kPurple, m.lang.customize, 44);
    m.labels->customize = ButtonText(g->customizeButton);
    m.labels->testError =
        Label(page, "testError", m.lang.testError, at::kBottom, {0, 60}, {900, 80}, 30, colors::kYellow);
    // The label is hidden until there is something to report. TestDrive_Menu reaches it as
    // debuggerText, while the language labels keep its text.
    m.labels->testError->gameObject().SetActive(false);
    TestDrive_Menu* testDrive = m.testDrive;
    testDrive->debuggerText = m.labels->testError;
    g->testDriveButton->onClick.Add([testDrive] { testDrive->TestDrive(); });

    // Browsing.
    Button* left = MakeButton(page, "leftButton", at::kCenter, {-240, -330}, {140, 140}, colors::kPanelLight);
    Icon(&left->gameObject(), "icon", "ui_arrow_left", at::kCenter, {0, 0}, 80);
    // The direction is passed as a string, so the spelling has to match what ChangeCar expects.
    left->onClick.Add([g] { g->ChangeCar("Left"); });
    Button* right =
        MakeButton(page, "rightButton", at::kCenter, {240, -330}, {140, 140}, colors::kPanelLight);
    Icon(&right->gameObject(), "icon", "ui_arrow", at::kCenter, {0, 0}, 80);
    right->onClick.Add([g] { g->ChangeCar("Right"); });

    // Back (and the device's back key, which presses it) closes an open paint menu or purchase panel
    // first; only with none open does it leave the garage. It is made before the paint menu, so the paint
    // menu's own back button, at the same corner, is the one drawn and touched while that menu is open.
    Button* back = BackButton(page);
    {
        Animator* animator = m.animator;
        MenuController* hub = m.hub;
        back->onClick.Add([g, animator, hub] {
            // CloseSubPanel returns true when it has closed something, and the tap is then used
            // up. A second tap leaves the garage.
            if (g->CloseSubPanel()) return;
            // The cars stand on the stage and not under the page, so closing the page would not
            // hide them. The two triggers swap the pages, and the hub is then told which menu is
            // current; these steps belong together.
            g->HideCars();
            animator->SetTrigger("mainmenu_open");
            animator->SetTrigger("garagemenu_close");
            hub->ChangeMenu("MainMenu");
        });
    }

    // Comes before the watcher below, which needs customizationMenu, and after the page's buttons,
    // so that the open menu lies over them.
    BuildPaintFrame(m, page);
    auto* arrows = page->AddComponent<HiddenWhileShown>();
    arrows->watched = g->customizationMenu;
    arrows->hidden = {&left->gameObject(), &right->gameObject()};
    Handle<GameObject> paint(g->customizationMenu);
    CarCustomizer* customizer = m.customizer;
    // Both customizer calls run before the frame appears, so the menu opens with the materials
    // stored and the colours already checked.
    g->customizeButton->onClick.Add([paint, customizer] {
        customizer->StoreNonSavedMaterials();
        customizer->CheckColorsAvailability();
        if (GameObject* p = paint.Get()) p->SetActive(true);
    });

    // Added last so that the shade and the confirmation cover everything else on the page. It also
    // sets greyPanel, which the handle below is made from.
    BuildWarningPanel(m, page);
    Animator* animator = m.animator;
    MenuController* hub = m.hub;
    Handle<Image> grey(g->greyPanel);
    // The panel is filled for a car purchase first and only then shown, with the shade switched
    // on, the opening trigger set and the hub told of the new menu. The No button reverses the
    // shade and the trigger.
    g->purchaseButton->onClick.Add([g, animator, hub, grey] {
        g->ShowWarningPanel("CarPurchase");
        if (Image* shade = grey.Get()) shade->gameObject().SetActive(true);
        animator->SetTrigger("warningpanel_open");
        hub->ChangeMenu("WarningPanel");
    });
}

}  // namespace lw
