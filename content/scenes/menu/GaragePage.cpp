// The garage: the 3D stage with the cars, and the page over it with the car's name, class and bars, the
// price, the action buttons, the purchase confirmation and the paint menu's frame.
#include <string>

#include "content/scenes/UiKit.h"
#include "content/scenes/menu/CarEntries.h"
#include "content/scenes/menu/MenuBuild.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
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
#include "game/localisation/Language.h"
#include "game/localisation/LanguageElements_MainMenu.h"
#include "game/menus/MenuController.h"

namespace lw {

using namespace ui;

namespace {

// The paint menu's colours: name (its ownership key), colour, gold price.
struct PaintChoice {
    const char* name;
    Color color;
    int price;
    bool camouflage;
};
constexpr PaintChoice kPaints[] = {
    {"WhiteColor", {0.93f, 0.93f, 0.92f, 1}, 0, false},
    {"RedColor", {0.80f, 0.12f, 0.12f, 1}, 0, false},
    {"BlackColor", {0.07f, 0.07f, 0.08f, 1}, 0, false},
    {"BlueColor", {0.12f, 0.32f, 0.82f, 1}, 150, false},
    {"YellowColor", {0.98f, 0.78f, 0.10f, 1}, 150, false},
    {"GreenCamouflage", {0.35f, 0.45f, 0.25f, 1}, 400, true},
    {"DesertCamouflage", {0.78f, 0.66f, 0.45f, 1}, 0, true},
};

void BuildPaintFrame(MenuBuild& m, GameObject* page) {
    GameObject* paint = Cover(page, "customizationMenu");
    paint->SetActive(false);
    m.garage->customizationMenu = paint;
    GameObject* row =
        &Panel(paint, "colors", at::kBottom, {0, 120}, {1200, 150}, colors::kPanel)->gameObject();
    m.customizer->colorsParent = row;
    float x = -480;
    for (const PaintChoice& p : kPaints) {
        Button* b = MakeButton(row, p.name, at::kCenter, {x, 0}, {120, 120}, p.color);
        auto* info = b->gameObject().AddComponent<ColorInformation>();
        info->color = p.color;
        info->price = p.price;
        info->watchAD = p.camouflage && p.price == 0;
        if (p.camouflage) {
            info->colorType = ColorInformation::ColorType::camouflage;
            info->camouflageTexture = p.price > 0 ? "camo_green" : "camo_desert";
            info->price = p.price > 0 ? p.price : 300;
        }
        x += 160;
    }
    m.labels->selectOrBuyColor = Label(paint, "selectOrBuyColor", m.lang.selectColor, at::kBottom, {0, 250},
                                       {600, 70}, 44, colors::kWhite, TextAlignment::MiddleCenter, true);
    // The colour purchase pop-up of the paint menu.
    GameObject* popUp =
        &Panel(paint, "pop_up", at::kCenter, {0, 60}, {860, 420}, colors::kPanel)->gameObject();
    popUp->SetActive(false);
    m.labels->warning_customize =
        Label(popUp, "message", m.lang.warning1, at::kTop, {0, -110}, {800, 140}, 36);
    m.labels->yes_customize = ButtonText(
        MakeButton(popUp, "yesButton", at::kBottom, {-200, 90}, {300, 110}, colors::kGreen, m.lang.yes, 44));
    m.labels->no_customize = ButtonText(
        MakeButton(popUp, "noButton", at::kBottom, {200, 90}, {300, 110}, colors::kRed, m.lang.no, 44));
    Button* back = MakeButton(paint, "paintBackButton", at::kTopLeft, {110, -190}, {130, 110}, colors::kRed);
    Icon(&back->gameObject(), "icon", "ui_arrow_left", at::kCenter, {0, 0}, 64);
    Handle<GameObject> frame(paint);
    back->onClick.Add([frame] {
        if (GameObject* f = frame.Get()) f->SetActive(false);
    });
}

void BuildWarningPanel(MenuBuild& m, GameObject* page) {
    CarSelection* g = m.garage;
    g->greyPanel = Backdrop(page, "greyPanel", colors::kShade);
    g->greyPanel->gameObject().SetActive(false);
    GameObject* panel = AddMenuPage(m, "warningPanel", "warningpanel");
    panel->SetParent(page);
    g->warningPanel = panel;
    GameObject* box = &Panel(panel, "box", at::kCenter, {0, 0}, {960, 560}, colors::kPanel)->gameObject();
    m.labels->purchase2 = Label(box, "title", m.lang.purchase, at::kTop, {0, -70}, {800, 90}, 54,
                                colors::kYellow, TextAlignment::MiddleCenter, true);
    g->warningText = Label(box, "warningText", m.lang.warning1, at::kTop, {0, -190}, {880, 150}, 33);
    m.labels->warning = g->warningText;
    g->money_warning = Icon(box, "money_warning", "ui_coin", at::kCenter, {-150, -50}, 70);
    g->gold_Warning = Icon(box, "gold_Warning", "ui_gem", at::kCenter, {-150, -50}, 70);
    g->price_warning = Label(box, "price_warning", "00", at::kCenter, {40, -50}, {300, 80}, 52,
                             colors::kWhite, TextAlignment::MiddleLeft, true);
    g->button_Purchase = MakeButton(box, "button_Purchase", at::kBottom, {-210, 90}, {340, 120},
                                    colors::kGreen, m.lang.yes, 48);
    m.labels->yes = ButtonText(g->button_Purchase);
    g->button_Purchase->oncePerOpening = true;
    g->button_Purchase->onClick.Add([g] { g->Answer("Purchase"); });
    Button* no = MakeButton(box, "noButton", at::kBottom, {210, 90}, {340, 120}, colors::kRed, m.lang.no, 48);
    m.labels->no = ButtonText(no);
    Animator* animator = m.animator;
    Handle<Image> grey(g->greyPanel);
    no->onClick.Add([g, animator, grey] {
        g->Answer("No");
        animator->SetTrigger("warningpanel_close");
        if (Image* shade = grey.Get()) shade->gameObject().SetActive(false);
    });
}

}  // namespace

void BuildGarageStage(MenuBuild& m) {
    GameObject* stage = m.scene.CreateObject("garageStage");
    GameObject* cameraObject = stage->CreateChild("garageCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->clear = CameraClear::SolidColor;
    camera->clearColor = {0.10f, 0.13f, 0.22f, 1};
    camera->fieldOfView = 40;
    cameraObject->transform.localPosition = {0, 2.1f, -8.0f};
    cameraObject->transform.localRotation = Quat::Euler(9, 0, 0);
    GameObject* sun = stage->CreateChild("sun");
    sun->AddComponent<Light>()->intensity = 1.1f;
    sun->transform.localRotation = Quat::Euler(50, 30, 0);
    GameObject* floor = stage->CreateChild("floor");
    floor->AddComponent<MeshRenderer>(MeshKind::Plane, Vec3{40, 1, 40},
                                      MakeMaterial({0.16f, 0.18f, 0.24f, 1}));
    GameObject* podium = stage->CreateChild("podium");
    podium->AddComponent<MeshRenderer>(MeshKind::Cylinder, Vec3{6.4f, 0.12f, 6.4f},
                                       MakeMaterial({0.30f, 0.33f, 0.42f, 1}));
    podium->transform.localPosition = {0, 0.06f, 0};

    GameObject* cars = stage->CreateChild("cars");
    cars->transform.localPosition = {0, 0.12f, 0};
    m.garage->carsObject = cars;
    for (const CarPtr& car : CarEntries(m.options.contentDir)) {
        GameObject* shown = BuildShowCar(cars, car, m.options.contentDir);
        shown->transform.localRotation = Quat::Yaw(215);
    }
}

void BuildGaragePage(MenuBuild& m) {
    GameObject* page = AddMenuPage(m, "garageMenu", "garagemenu");
    m.hub->garageMenu = page;
    CarSelection* g = m.garage;

    // Left: name, body class and the three bars.
    GameObject* stats =
        &Panel(page, "statsPanel", at::kLeft, {330, -30}, {580, 600}, colors::kPanel)->gameObject();
    Text* carName = Label(stats, "carName", "", at::kTop, {0, -70}, {540, 90}, 58, colors::kYellow,
                          TextAlignment::MiddleCenter, true);
    Text* typeLabel = Label(stats, "carType", "", at::kTop, {0, -145}, {540, 60}, 36, {1, 1, 1, 0.8f});
    auto* carType = typeLabel->gameObject().AddComponent<CarType>();
    carType->carSelection = g;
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
    float y = -230;
    for (const Stat& s : statRows) {
        m.labels->*s.label = Label(stats, std::string(s.name) + "Label", *s.title, at::kTop, {0, y},
                                   {500, 50}, 34, colors::kWhite, TextAlignment::MiddleLeft, true);
        g->*s.bar = Bar(stats, s.name, at::kTop, {0, y - 55}, {500, 36}, s.color);
        y -= 120;
    }
    Handle<Text> nameLabel(carName);
    Handle<CarType> typeHandle(carType);
    g->onCarChanged.Add([g, nameLabel, typeHandle] {
        if (Text* t = nameLabel.Get())
            if (CarPtr car = g->CarAt(g->currentCar)) t->SetText(car->name);
        if (CarType* c = typeHandle.Get()) c->ChangeText();
    });

    // Right: the price and the action buttons.
    GameObject* pricePanel =
        &Panel(page, "pricePanel", at::kBottomRight, {-330, 350}, {520, 110}, colors::kPanel)->gameObject();
    g->moneyIcon = Icon(pricePanel, "moneyIcon", "ui_coin", at::kLeft, {70, 0}, 76);
    g->goldIcon = Icon(pricePanel, "goldIcon", "ui_gem", at::kLeft, {70, 0}, 76);
    g->price = Label(pricePanel, "price", "00", at::kCenter, {40, 0}, {380, 90}, 56, colors::kWhite,
                     TextAlignment::MiddleCenter, true);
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
    m.labels->testError->gameObject().SetActive(false);

    // Browsing.
    Button* left = MakeButton(page, "leftButton", at::kCenter, {-240, -330}, {140, 140}, colors::kPanelLight);
    Icon(&left->gameObject(), "icon", "ui_arrow_left", at::kCenter, {0, 0}, 80);
    left->onClick.Add([g] { g->ChangeCar("Left"); });
    Button* right =
        MakeButton(page, "rightButton", at::kCenter, {240, -330}, {140, 140}, colors::kPanelLight);
    Icon(&right->gameObject(), "icon", "ui_arrow", at::kCenter, {0, 0}, 80);
    right->onClick.Add([g] { g->ChangeCar("Right"); });

    BuildPaintFrame(m, page);
    Handle<GameObject> paint(g->customizationMenu);
    g->customizeButton->onClick.Add([paint] {
        if (GameObject* p = paint.Get()) p->SetActive(true);
    });

    Button* back = BackButton(page);
    back->onClick.Add([g] { g->HideCars(); });
    BindMenuChange(m, back, "mainmenu", "garagemenu", "MainMenu");

    BuildWarningPanel(m, page);
    Animator* animator = m.animator;
    MenuController* hub = m.hub;
    Handle<Image> grey(g->greyPanel);
    g->purchaseButton->onClick.Add([g, animator, hub, grey] {
        g->ShowWarningPanel("CarPurchase");
        if (Image* shade = grey.Get()) shade->gameObject().SetActive(true);
        animator->SetTrigger("warningpanel_open");
        hub->ChangeMenu("WarningPanel");
    });
}

}  // namespace lw
