/*
 * Tests layout, hit testing, pointer events, widgets and widget tweens on a live Engine. The
 * fixture builds an event system and a canvas, and tests either call the event system directly
 * with canvas positions or queue raw input, which is read on the next Tick. A raycast finds the
 * topmost element under a point, and the event then goes to a handler on that object or above it.
 * Positions are in a 1920 by 1080 reference canvas with y pointing up from the bottom left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace lw {
namespace {

// The input tests need separate ticks more than exact time; the widget tween test counts them, 6
// ticks being 0.1 s.
constexpr float kDt = 1.0f / 60.0f;

// A pointer handler that records what reached it (as the on-screen wheel and pedals use it).
class PointerProbe : public Component, public PointerHandler {
  public:
    // Calls are logged in order, so a test can compare the whole sequence and catch missing, extra
    // or swapped events.
    std::vector<std::string> events;
    Vec2 dragged;
    void OnPointerDown(const PointerEventData& e) override {
        // The id tells pointers apart: the mouse arrives as -1, touches under their own ids.
        events.push_back("down " + std::to_string(e.pointerId));
    }
    void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(const PointerEventData&) override { events.push_back("click"); }
    void OnDrag(const PointerEventData& e) override {
        // Adding up the deltas gives the whole way moved, however many drag events it was split
        // into.
        dragged = dragged + e.delta;
        events.push_back("drag");
    }
    void OnPointerEnter(const PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(const PointerEventData&) override { events.push_back("exit"); }
};

class UiFixture : public ::testing::Test {
  protected:
    // Runs after the member initialisers at the end of the class, so the engine exists by now and
    // the null defaults do not overwrite the pointers set here.
    UiFixture() {
        events = scene().CreateObject("EventSystem")->AddComponent<EventSystem>();
        canvasObject = MakeCanvas("canvas", 0);
    }
    Scene& scene() { return engine.scene(); }
    // The order decides between overlapping canvases: a higher one is hit first, before position
    // in the tree matters.
    GameObject* MakeCanvas(const std::string& name, int order) {
        GameObject* c = scene().CreateObject(name);
        c->AddComponent<RectTransform>();
        c->AddComponent<Canvas>()->sortingOrder = order;
        return c;
    }
    // A button covering canvas pixels [x, x+w] x [y, y+h] (parent: the canvas), counting its clicks.
    Button* MakeButton(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                       int* clicks) {
        GameObject* o = parent->CreateChild(name);
        auto* rt = o->AddComponent<RectTransform>();
        // With anchors and pivot in the bottom left corner, anchoredPosition is the button's own
        // corner in parent pixels and sizeDelta its plain size.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        // The image is what a raycast hits; the button beside it then handles the press.
        o->AddComponent<Image>();
        auto* b = o->AddComponent<Button>();
        // Keeps the caller's pointer, so the counter must outlive any click on the button.
        b->onClick.Add([clicks] { ++*clicks; });
        return b;
    }

    Engine engine;
    // Both pointers refer to objects in the engine's scene and own nothing.
    EventSystem* events = nullptr;
    GameObject* canvasObject = nullptr;
};

TEST(RectTransformLayout, WorldRectsFromAnchorsPivotsAndScale) {
    Engine engine;
    GameObject* canvas = engine.scene().CreateObject("canvas");
    auto* crt = canvas->AddComponent<RectTransform>();
    crt->sizeDelta = {5, 5};  // ignored: a root canvas fills the reference canvas
    canvas->AddComponent<Canvas>();
    EXPECT_EQ(crt->WorldRect(), (Rect{0, 0, 1920, 1080}));

    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, pos, size;
        Rect expected;
    };
    // Size is the anchor span times the parent size plus sizeDelta, and the pivot sits at the
    // anchor point plus the position. For the margins row that is 1920 - 40 = 1880 wide, starting
    // at 960 - 940 = 20. For the top right row x is 1920 - 10 - 100 = 1810.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {860, 490, 200, 100}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"top-right, pivot 1,1", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {1810, 970, 100, 100}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10, 1880, 1060}},
        {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, {0, 980, 1920, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = canvas->CreateChild(c.name);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.pos;
        rt->sizeDelta = c.size;
        EXPECT_EQ(rt->WorldRect(), c.expected);
    }

    // A child of a scaled panel: the panel scales about its pivot and passes the scale on.
    GameObject* panel = canvas->CreateChild("panel");
    auto* prt = panel->AddComponent<RectTransform>();
    prt->sizeDelta = {400, 200};
    panel->transform.localScale = {2, 2, 1};
    // The panel is centred on (960, 540). Scaled by 2 it measures 800 by 400, so its corner is at
    // 960 - 400 = 560 and 540 - 200 = 340.
    EXPECT_EQ(prt->WorldRect(), (Rect{560, 340, 800, 400}));
    auto* child = panel->CreateChild("child")->AddComponent<RectTransform>();
    child->anchorMin = child->anchorMax = {1, 1};
    child->pivot = {1, 1};
    child->sizeDelta = {50, 50};
    // The child hangs from the panel's top right corner at (1360, 740). Its 50 pixels become 100
    // through the parent's scale, which puts its corner at (1260, 640).
    EXPECT_EQ(child->WorldRect(), (Rect{1260, 640, 100, 100}));

    // Local and canvas positions convert back to the anchored position.
    child->SetPosition({1000, 500});
    // The position is that of the pivot in canvas pixels, so setting it has to undo the parent's
    // scale and the anchors.
    EXPECT_EQ(child->position(), (Vec2{1000, 500}));
    Vec2 local = child->localPosition();
    // Cleared in between, so the position can come back solely through SetLocalPosition.
    child->anchoredPosition = {};
    child->SetLocalPosition(local);
    EXPECT_EQ(child->position(), (Vec2{1000, 500}));
}

TEST_F(UiFixture, HitTestingRespectsActiveGroupsCanvasesAndDrawOrder) {
    int a = 0, b = 0, c = 0;
    Button* first = MakeButton(canvasObject, "first", 100, 100, 200, 200, &a);
    Button* second = MakeButton(canvasObject, "second", 150, 150, 200, 200, &b);  // later sibling: on top
    // Lies inside both buttons, which span 100 to 300 and 150 to 350 on each axis.
    const Vec2 overlap{200, 200};
    EXPECT_EQ(events->Raycast(overlap), &second->gameObject());
    // Raycast reports the object under the point, while Tap presses and releases there and returns
    // the object that handled it, or null.
    EXPECT_EQ(events->Tap(overlap), &second->gameObject());
    EXPECT_EQ(b, 1);

    // An inactive object drops out of hit testing and uncovers what lies beneath.
    second->gameObject().SetActive(false);
    EXPECT_EQ(events->Tap(overlap), &first->gameObject());
    EXPECT_EQ(a, 1);
    second->gameObject().SetActive(true);

    // A canvas group that lets touches through hides the second button from touches only.
    auto* group = second->gameObject().AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(events->Raycast(overlap), &first->gameObject());
    group->blocksRaycasts = true;
    group->interactable = false;  // still hit, but the click is swallowed
    // Tap still names the second button although its listener did not run, so the return value
    // alone does not prove a click; the counter does.
    EXPECT_EQ(events->Tap(overlap), &second->gameObject());
    EXPECT_EQ(b, 1);
    group->SetEnabled(false);  // a disabled group has no effect
    events->Tap(overlap);
    EXPECT_EQ(b, 2);

    // Canvases draw by sorting order first: a higher one is on top, a lower one below, wherever they are
    // in the tree.
    GameObject* overlay = MakeCanvas("overlay", 10);
    MakeButton(overlay, "cover", 0, 0, 400, 400, &c);
    GameObject* under = MakeCanvas("under", -5);
    int u = 0;
    MakeButton(under, "underneath", 100, 100, 200, 200, &u);
    // The overlay comes first through its order of 10, though the buttons of the first canvas
    // cover the same point.
    EXPECT_EQ(events->Tap(overlap)->name, "cover");
    EXPECT_EQ(c, 1);
    // Disabling just the Canvas component takes its elements out of hit testing while their
    // objects stay active.
    overlay->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(events->Tap(overlap)->name, "second");
    // With both buttons of the middle canvas hidden, the one on the canvas of order -5 can finally
    // be reached.
    second->gameObject().SetActive(false);
    first->gameObject().SetActive(false);
    EXPECT_EQ(events->Tap(overlap)->name, "underneath");
    EXPECT_EQ(u, 1);
    second->gameObject().SetActive(true);
    first->gameObject().SetActive(true);

    // Texts do not take touches by default; an image without a handler swallows them.
    GameObject* label = canvasObject->CreateChild("label");
    label->AddComponent<RectTransform>()->FillParent();
    label->AddComponent<Text>("hello");
    // The label is a later sibling and fills the canvas, yet the raycast passes through it.
    EXPECT_EQ(events->Raycast(overlap)->name, "second");
    GameObject* blocker = canvasObject->CreateChild("blocker");
    blocker->AddComponent<RectTransform>()->FillParent();
    blocker->AddComponent<Image>();
    int before = b;
    EXPECT_EQ(events->Raycast(overlap), blocker);
    // The blocker is hit but neither it nor its parents handle a tap, so the result is null. The
    // tap does not fall through to the button below.
    EXPECT_EQ(events->Tap(overlap), nullptr);
    EXPECT_EQ(b, before);
    // Clearing raycastTarget lets touches through an image that stays active.
    blocker->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(events->Tap(overlap)->name, "second");
    // Outside every element nothing is hit.
    EXPECT_EQ(events->Raycast({1900, 1000}), nullptr);
}

TEST_F(UiFixture, ATouchOnAChildGoesToTheButtonAbove) {
    int clicks = 0;
    Button* b = MakeButton(canvasObject, "button", 0, 0, 300, 100, &clicks);
    // The icon fills the button and is drawn over it, so it takes the hit, and the tap climbs to
    // the nearest handler above.
    GameObject* icon = b->gameObject().CreateChild("icon");
    icon->AddComponent<RectTransform>()->FillParent();
    icon->AddComponent<Image>();
    EXPECT_EQ(events->Raycast({50, 50}), icon);
    EXPECT_EQ(events->Tap({50, 50}), &b->gameObject());
    EXPECT_EQ(clicks, 1);
    // Selection follows the object that handled the press, not the icon that was hit.
    EXPECT_EQ(events->currentSelectedGameObject(), &b->gameObject());
    // A press on nothing selectable clears the selection.
    events->Tap({1000, 1000});
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

TEST_F(UiFixture, TapObjectOnlyWhenTappable) {
    int clicks = 0;
    Button* b = MakeButton(canvasObject, "BackButton", 0, 0, 100, 100, &clicks);
    GameObject* menu = &b->gameObject();
    // spoil breaks one condition and mend restores it, so each row fails for its own reason alone.
    struct Case {
        const char* name;
        std::function<void()> spoil, mend;
    };
    // Sits on the canvas, above the button, so the group rows show that a parent's settings reach
    // down to it.
    CanvasGroup* group = canvasObject->AddComponent<CanvasGroup>();
    const Case cases[] = {
        {"hidden", [&] { menu->SetActive(false); }, [&] { menu->SetActive(true); }},
        {"parent hidden", [&] { canvasObject->SetActive(false); }, [&] { canvasObject->SetActive(true); }},
        {"not interactable", [&] { b->interactable = false; }, [&] { b->interactable = true; }},
        {"button disabled", [&] { b->SetEnabled(false); }, [&] { b->SetEnabled(true); }},
        {"group not interactable", [&] { group->interactable = false; }, [&] { group->interactable = true; }},
        {"group lets touches through", [&] { group->blocksRaycasts = false; },
         [&] { group->blocksRaycasts = true; }},
        {"canvas disabled", [&] { canvasObject->GetComponent<Canvas>()->SetEnabled(false); },
         [&] { canvasObject->GetComponent<Canvas>()->SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        // The query and the tap must agree: a refused TapObject returns false and runs no
        // listener.
        EXPECT_FALSE(b->CanBeTapped());
        EXPECT_FALSE(events->TapObject(menu));
        EXPECT_EQ(clicks, 0);
        c.mend();
    }
    EXPECT_TRUE(b->CanBeTapped());
    EXPECT_TRUE(events->TapObject(menu));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events->currentSelectedGameObject()->name, "BackButton");
    // Click() itself runs the listeners regardless (the back key path calls it after its own checks).
    b->interactable = false;
    b->Click();
    EXPECT_EQ(clicks, 2);
    b->onClick.RemoveAll();
    // With the listeners removed, Click has nothing to call and the count stays at 2.
    b->Click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiFixture, AClickNeedsPressAndReleaseOnTheSameButton) {
    int a = 0, b = 0;
    MakeButton(canvasObject, "a", 0, 0, 100, 100, &a);
    MakeButton(canvasObject, "b", 200, 0, 100, 100, &b);
    // Pressed on one button and released on the other: neither gets a click.
    events->PointerDown({50, 50});
    events->PointerMove({250, 50});
    events->PointerUp({250, 50});
    EXPECT_EQ(a + b, 0);
    // Moving while pressed does not spoil the click as long as the release is still on the same
    // button.
    events->PointerDown({50, 50});
    events->PointerMove({60, 50});
    events->PointerUp({60, 50});
    EXPECT_EQ(a, 1);
}

TEST_F(UiFixture, EngineInputReachesPointerHandlersWithDragDeltas) {
    GameObject* wheel = canvasObject->CreateChild("wheel");
    auto* rt = wheel->AddComponent<RectTransform>();
    // Arguments are anchor, centre and size, so the wheel covers 50 to 350 on both axes.
    rt->Place({0, 0}, {200, 200}, {300, 300});  // centred at (200, 200)
    wheel->AddComponent<Image>();
    auto* probe = wheel->AddComponent<PointerProbe>();
    Input& in = engine.input;

    // The pointer is brought in with a tick of its own, so the enter event can be cleared before
    // the press is recorded.
    in.QueuePointer({200, 200});
    engine.Tick(kDt);
    probe->events.clear();  // the mouse moving in is an enter
    in.QueuePointerButton(true);
    engine.Tick(kDt);
    // The two moves are (30, -10) each, hence two drags that add up to (60, -20). The release is
    // still on the wheel, so a click follows.
    in.QueuePointer({230, 190});
    engine.Tick(kDt);
    in.QueuePointer({260, 180});
    engine.Tick(kDt);
    in.QueuePointerButton(false);
    engine.Tick(kDt);
    EXPECT_EQ(probe->events, (std::vector<std::string>{"down -1", "drag", "drag", "up", "click"}));
    EXPECT_EQ(probe->dragged, (Vec2{60, -20}));
    // The release must let go of the pressed object, or later moves would still be sent to it as
    // drags.
    EXPECT_EQ(events->PressedObject(), nullptr);

    // A drag that leaves the element still goes to it; releasing outside is no click.
    probe->events.clear();
    // The pointer still rests on the wheel at (260, 180), so this press is logged without a new
    // enter.
    in.QueuePointerButton(true);
    engine.Tick(kDt);
    EXPECT_EQ(events->PressedObject(), wheel);
    // The wheel keeps the press it started with: it gets the drag and then the exit, and also the
    // up, though the pointer is far away by then.
    in.QueuePointer({1500, 900});
    engine.Tick(kDt);
    in.QueuePointerButton(false);
    engine.Tick(kDt);
    EXPECT_EQ(probe->events, (std::vector<std::string>{"down -1", "drag", "exit", "up"}));
}

TEST_F(UiFixture, OnlyTheCurrentEventSystemReadsInput) {
    int clicks = 0;
    MakeButton(canvasObject, "button", 0, 0, 100, 100, &clicks);
    // The newer event system becomes the current one. If both read the input, the same press and
    // release would count as two clicks.
    scene().CreateObject("EventSystem2")->AddComponent<EventSystem>();
    engine.input.QueuePointer({50, 50});
    engine.input.QueuePointerButton(true);
    engine.Tick(kDt);
    engine.input.QueuePointerButton(false);
    engine.Tick(kDt);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, TwoTouchesDriveTwoHandlersAtOnce) {
    // Builds a 200 pixel square with an image to hit and a probe to record; the two squares are
    // too far apart to share a touch.
    auto make = [&](const char* name, float x) {
        GameObject* o = canvasObject->CreateChild(name);
        o->AddComponent<RectTransform>()->Place({0, 0}, {x, 200}, {200, 200});
        o->AddComponent<Image>();
        return o->AddComponent<PointerProbe>();
    };
    PointerProbe* wheel = make("wheel", 200);
    PointerProbe* gas = make("gas", 1700);
    Input& in = engine.input;
    // Each touch stays with the handler it began on, so the two logs must not mix.
    in.QueueTouches({{0, {200, 200}, Touch::Phase::Began}, {1, {1700, 200}, Touch::Phase::Began}});
    engine.Tick(kDt);
    in.QueueTouches({{0, {240, 200}, Touch::Phase::Moved}, {1, {1700, 200}, Touch::Phase::Stationary}});
    engine.Tick(kDt);
    engine.Tick(kDt);  // the same touches again: nothing new
    // The first touch reports Moved at an unchanged position, which is no drag. The second ends
    // and gives up, click and exit while the first is still held.
    in.QueueTouches({{0, {240, 200}, Touch::Phase::Moved}, {1, {1700, 200}, Touch::Phase::Ended}});
    engine.Tick(kDt);
    // The first touch disappears without having reported Ended, and the probe must still receive
    // up, click and exit.
    in.QueueTouches({});
    engine.Tick(kDt);
    EXPECT_EQ(wheel->events, (std::vector<std::string>{"enter", "down 0", "drag", "up", "click", "exit"}));
    EXPECT_EQ(wheel->dragged, (Vec2{40, 0}));
    EXPECT_EQ(gas->events, (std::vector<std::string>{"enter", "down 1", "up", "click", "exit"}));
}

TEST_F(UiFixture, ConsolePointerEnterAndExit) {
    GameObject* o = canvasObject->CreateChild("hint");
    o->AddComponent<RectTransform>();
    // The object has no image to hit, so enter and exit are sent to it directly instead of through
    // a raycast.
    auto* probe = o->AddComponent<PointerProbe>();
    events->PointerEnter(o);
    events->PointerEnter(o);  // already inside
    events->PointerExit(o);
    EXPECT_EQ(probe->events, (std::vector<std::string>{"enter", "exit"}));
}

TEST(Slider, ClampsRoundsAndNotifiesOnlyOnChange) {
    Engine engine;
    auto* s = engine.scene().CreateObject("slider")->AddComponent<Slider>();
    std::vector<float> heard;
    s->onValueChanged.Add([&](float v) { heard.push_back(v); });
    struct Case {
        float set;
        float expected;
    };
    s->minValue = 0;
    s->maxValue = 10;
    // -3 is clamped to 0 and 12 to 10. The following 10 equals the clamped value, so five calls
    // give four notifications.
    for (Case c : {Case{5, 5}, Case{-3, 0}, Case{12, 10}, Case{10, 10}, Case{2.5f, 2.5f}}) s->SetValue(c.set);
    EXPECT_EQ(heard, (std::vector<float>{5, 0, 10, 2.5f}));  // setting 10 again is no change
    // Changes the value without calling the listener, so the list keeps its four entries.
    s->SetValueWithoutNotify(7);
    EXPECT_EQ(s->value, 7.0f);
    EXPECT_EQ(heard.size(), 4u);
    s->wholeNumbers = true;
    // Rounded to 4, which on a range of 0 to 10 is 0.4 normalised.
    s->SetValue(3.6f);
    EXPECT_EQ(s->value, 4.0f);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.4f);
}

TEST_F(UiFixture, SliderFollowsThePointerAndShowsItsValue) {
    GameObject* o = canvasObject->CreateChild("loadingSlider");
    o->AddComponent<RectTransform>()->Place({0, 0}, {600, 100}, {1000, 40});  // x from 100 to 1100
    o->AddComponent<Image>();
    auto* s = o->AddComponent<Slider>();
    auto* fill = o->CreateChild("fill")->AddComponent<RectTransform>();
    fill->FillParent();
    s->fillRect = fill;
    // The value is the pointer's share of the width: (600 - 100) / 1000 = 0.5, and 0.75 at 850.
    events->PointerDown({600, 100});
    EXPECT_FLOAT_EQ(s->value, 0.5f);
    events->PointerMove({850, 100});
    EXPECT_FLOAT_EQ(s->value, 0.75f);
    // Far outside the slider the pointer still drives it, because the press began there; the value
    // is clamped to 1.
    events->PointerMove({5000, 100});
    EXPECT_FLOAT_EQ(s->value, 1.0f);
    events->PointerUp({5000, 100});
    s->SetValue(0.25f);
    // The slider shows its value by moving the fill's right anchor, so 0.25 of 1000 pixels gives a
    // fill 250 wide.
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.25f);
    EXPECT_FLOAT_EQ(fill->WorldRect().width, 250.0f);
    s->interactable = false;
    // At x = 1000 a working slider would jump to 0.9; a slider that is not interactable keeps its
    // value.
    events->PointerDown({1000, 100});
    EXPECT_FLOAT_EQ(s->value, 0.25f);
}

TEST_F(UiFixture, ScrollbarHandleDragsAndTrackPressesJump) {
    GameObject* o = canvasObject->CreateChild("gearBox");
    o->AddComponent<RectTransform>()->Place({0, 0}, {50, 500}, {100, 1000});  // y from 0 to 1000
    o->AddComponent<Image>();
    auto* bar = o->AddComponent<Scrollbar>();
    bar->direction = ScrollbarDirection::BottomToTop;
    // The size is the handle's share of the track, and the value spreads over what remains.
    bar->size = 0.2f;  // handle 200 px; free travel 800 px
    auto* handle = o->CreateChild("handle")->AddComponent<RectTransform>();
    handle->FillParent();
    bar->handleRect = handle;
    std::vector<float> heard;
    bar->onValueChanged.Add([&](float v) { heard.push_back(v); });

    bar->SetValue(0.5f);  // handle spans 400..600
    // The lower edge is the value times the free travel: 0.5 * 800 = 400.
    EXPECT_FLOAT_EQ(handle->WorldRect().y, 400.0f);
    EXPECT_FLOAT_EQ(handle->WorldRect().height, 200.0f);
    events->PointerDown({50, 450});  // on the handle: no jump
    EXPECT_FLOAT_EQ(bar->value, 0.5f);
    // A handle drag is relative: 80 pixels over 800 of travel add 0.1, and the handle does not
    // jump to centre itself on the pointer.
    events->PointerMove({50, 530});
    EXPECT_FLOAT_EQ(bar->value, 0.6f);
    events->PointerUp({50, 530});
    events->PointerDown({50, 900});  // on the track above: the handle's middle goes there (clamped)
    // At 0.6 the handle spans 480 to 680, so 900 is on the track. A middle at 900 means a lower
    // edge at 800, the end of the travel.
    EXPECT_FLOAT_EQ(bar->value, 1.0f);
    events->PointerUp({50, 900});
    // Pressing on the handle and letting go change nothing, so they notify nobody.
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.6f, 1.0f}));
    bar->SetValue(-1);
    EXPECT_EQ(bar->value, 0.0f);
    bar->numberOfSteps = 3;
    // Three steps allow 0, 0.5 and 1, and 0.3 is nearer to 0.5.
    bar->SetValue(0.3f);
    EXPECT_EQ(bar->value, 0.5f);
}

TEST_F(UiFixture, EventSystemSlotEmptiesOnDestroyAndTheNewestTakesIt) {
    EXPECT_EQ(EventSystem::current(), events);
    auto* second = scene().CreateObject("EventSystem2")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), second);
    second->gameObject().Destroy();
    // The older event system still exists, but the slot is not handed back to it. Users of
    // current() must expect null.
    EXPECT_EQ(EventSystem::current(), nullptr);
}

TEST(Text, SetTextReusesItsStorage) {
    Engine engine;
    auto* t = engine.scene().CreateObject("moneyText")->AddComponent<Text>();
    // The first text is long enough to leave the string's built-in buffer, so data() points to
    // storage that could be replaced.
    t->SetText("a fairly long label that does not fit the small buffer: 78,200");
    const char* data = t->text.data();
    size_t capacity = t->text.capacity();
    // None of these is longer than the first text. An unchanged address and capacity show that
    // SetText writes into the old storage, even for the empty string.
    for (const char* s :
         {"05", "78,200", "a fairly long label that does not fit the small buffer: 78,201", ""}) {
        t->SetText(s);
        EXPECT_EQ(t->text, s);
        EXPECT_EQ(t->text.data(), data);
        EXPECT_EQ(t->text.capacity(), capacity);
    }
}

TEST(CanvasGroupModel, AlphaMultipliesAndIgnoreParentGroupsStops) {
    Engine engine;
    GameObject* top = engine.scene().CreateObject("top");
    GameObject* mid = top->CreateChild("mid");
    GameObject* leaf = mid->CreateChild("leaf");
    auto* image = leaf->AddComponent<Image>();
    image->color.a = 0.5f;
    top->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* g = mid->AddComponent<CanvasGroup>();
    g->alpha = 0.5f;
    // Three halves multiply: the image's own alpha, the middle group and the top group give 0.125.
    EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.125f);
    top->GetComponent<CanvasGroup>()->interactable = false;
    EXPECT_FALSE(CanvasGroup::InteractableAt(*leaf));
    // The chain now stops at the middle group: 0.5 * 0.5 = 0.25, and the top group's interactable
    // flag no longer reaches the leaf.
    g->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.25f);
    EXPECT_TRUE(CanvasGroup::InteractableAt(*leaf));
}

TEST_F(UiFixture, WidgetTweensFadeSlideAndFill) {
    GameObject* panel = canvasObject->CreateChild("levelCompletedPanel");
    auto* rt = panel->AddComponent<RectTransform>();
    rt->anchoredPosition = {0, -900};
    auto* group = panel->AddComponent<CanvasGroup>();
    group->alpha = 0;
    auto* icon = panel->AddComponent<Image>();
    icon->fillAmount = 0;
    auto* label = panel->CreateChild("label")->AddComponent<Text>();
    Tweens::AnchorPos(*rt, {0, 279.07f}, 0.5f);
    Tweens::Fade(*group, 1, 0.2f)->SetEase(Ease::Linear);
    Tweens::Fill(*icon, 1.5f, 1.0f);  // clamped by the image
    Tweens::ColorTo(*label, Color{1, 0, 0, 1}, 0.5f);
    // 6 ticks are 0.1 s, half of the 0.2 s linear fade.
    for (int i = 0; i < 6; ++i) engine.Tick(kDt);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
    // Brings the total to 1.1 s, past the longest tween, so the end values can be compared
    // exactly. The fill asked for 1.5 and reads 1.
    for (int i = 0; i < 60; ++i) engine.Tick(kDt);
    EXPECT_EQ(rt->anchoredPosition, (Vec2{0, 279.07f}));
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(icon->fillAmount, 1.0f);
    EXPECT_EQ(label->color, (Color{1, 0, 0, 1}));
    // A tween on a widget stops with its object.
    Tweens::Fade(*label, 0, 1.0f);
    for (int i = 0; i < 10; ++i) engine.Tick(kDt);
    // Read before the panel is destroyed, because the label is its child and goes with it; the
    // label pointer is not used after that.
    float alpha = label->color.a;
    EXPECT_LT(alpha, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(*label));
    panel->Destroy();
    for (int i = 0; i < 10; ++i) engine.Tick(kDt);
    // Destroying the parent must also end the tween on the child's text, well before its 1 s is
    // over.
    EXPECT_EQ(Tweens::Count(), 0);
}

}  // namespace
}  // namespace lw
