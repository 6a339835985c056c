/*
 * Reads an object's UI widgets for the console, and taps or hovers them as a player would. The
 * readers look up one component and give nullopt when the object lacks it. Tap and CheckTappable
 * start alike: TapTarget picks the control, then its state is judged, and CoveredAt asks what a
 * touch at the rectangle's centre would reach. Input goes through the current EventSystem when
 * there is one and otherwise straight to the handler, so a scene without one can still be driven.
 * No state is kept here between calls.
 */
#include "engine/console/ConsoleWidgets.h"

#include "engine/console/ConsoleNumbers.h"
#include "engine/console/ConsolePrinter.h"
#include "engine/console/ConsoleTokenizer.h"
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

namespace lw {

namespace {

std::string N(float v) {
    return FormatConsoleNumber(v);
}
std::string B(bool v) {
    return v ? "true" : "false";
}
std::string Quoted(const std::string& s) {
    return QuoteConsoleText(s);
}
std::string ColorText(const Color& c) {
    return N(c.r) + " " + N(c.g) + " " + N(c.b) + " " + N(c.a);
}

// The first enabled pointer handler on the object or above it (what a touch on the object reaches).
PointerHandler* HandlerAtOrAbove(GameObject& o) {
    // The object itself is tried first, then each parent. Dead and disabled components are passed
    // over, but whether the objects are active is not asked; callers check that themselves.
    for (GameObject* g = &o; g; g = g->parent())
        for (auto& c : g->components())
            if (c->IsAlive() && c->enabled())
                if (auto* h = dynamic_cast<PointerHandler*>(c.get())) return h;
    return nullptr;
}

PointerEventData EventAt(const GameObject& o) {
    PointerEventData e;
    // Press and current position are the same point, so the handler sees a touch that has not
    // moved. Without a RectTransform both keep their defaults.
    if (auto* rt = o.GetComponent<RectTransform>()) e.position = e.pressPosition = rt->WorldRect().center();
    return e;
}

}  // namespace

std::optional<std::string> ConsoleWidgets::Text(const GameObject& o) {
    // The lw:: is needed: inside this class plain Text names the method. An empty text is still a
    // value, unlike nullopt.
    if (auto* t = o.GetComponent<lw::Text>()) return t->text;
    return std::nullopt;
}

std::optional<Color> ConsoleWidgets::ColorOf(const GameObject& o) {
    if (auto* t = o.GetComponent<lw::Text>()) return t->color;
    if (auto* i = o.GetComponent<Image>()) return i->color;
    return std::nullopt;
}

std::optional<float> ConsoleWidgets::Value(const GameObject& o) {
    if (auto* s = o.GetComponent<Slider>()) return s->value;
    if (auto* s = o.GetComponent<Scrollbar>()) return s->value;
    return std::nullopt;
}

std::optional<float> ConsoleWidgets::Fill(const GameObject& o) {
    // Given for every image type, while Summary shows it only for filled images.
    if (auto* i = o.GetComponent<Image>()) return i->fillAmount;
    return std::nullopt;
}

std::optional<bool> ConsoleWidgets::Interactable(const GameObject& o) {
    if (auto* s = o.GetComponent<Selectable>()) return s->IsInteractable();
    return std::nullopt;
}

namespace {

// The control a tap on the object reaches (its own, else the first pointer handler at or above it).
PointerHandler* TapTarget(GameObject& o, Selectable*& selectable) {
    // The object's own Selectable wins even when disabled, so Tap can say why it refused instead
    // of tapping a parent. Only without one does the search climb, and if the handler found there
    // is a Selectable it is handed back too, so its state is judged as well.
    selectable = o.GetComponent<Selectable>();
    PointerHandler* handler = selectable ? selectable : HandlerAtOrAbove(o);
    if (!selectable) selectable = dynamic_cast<Selectable*>(handler);
    return handler;
}

bool StateAllowsTap(GameObject& o, Selectable* selectable) {
    // A plain pointer handler has no tap rule of its own, so the object's active state and its
    // canvas groups decide.
    return selectable ? selectable->CanBeTapped() : o.activeInHierarchy() && CanvasGroup::BlocksRaycastsAt(o);
}

// Whether a touch at the centre of the object's rectangle would land on something other than `handler`
// (`cover` is then what it lands on, or nullptr when nothing takes it). Where no hit test can be made (no
// event system, no rectangle) nothing covers the object.
bool CoveredAt(GameObject& o, PointerHandler* handler, GameObject*& cover) {
    cover = nullptr;
    EventSystem* events = EventSystem::current();
    auto* rt = o.GetComponent<RectTransform>();
    if (!events || !rt) return false;
    GameObject* hit = events->Raycast(rt->WorldRect().center());
    // The ray may hit a child of the control, such as its label, so handlers are compared rather
    // than objects. A hit that leads to no handler counts as covered.
    PointerHandler* reached = hit ? HandlerAtOrAbove(*hit) : nullptr;
    if (reached && reached == handler) return false;
    cover = hit;
    return true;
}

}  // namespace

ConsoleWidgets::TapOutcome ConsoleWidgets::Tap(GameObject& o, bool hitTest) {
    Selectable* selectable = nullptr;
    PointerHandler* handler = TapTarget(o, selectable);
    if (!handler) return {TapResult::NoButton};
    // Cover is looked for only when the state would let the tap through; an inactive or blocked
    // object then gets that reason below instead of Covered.
    if (hitTest && StateAllowsTap(o, selectable)) {
        GameObject* cover = nullptr;
        if (CoveredAt(o, handler, cover)) return {TapResult::Covered, cover};
    }
    if (EventSystem* events = EventSystem::current()) {
        // A refused tap falls through to the reasons at the end, as does a refusal in the two
        // branches below.
        if (events->TapObject(&o)) return {TapResult::Tapped};
    } else if (selectable) {
        if (selectable->CanBeTapped()) {
            selectable->OnTap();
            return {TapResult::Tapped};
        }
    } else if (o.activeInHierarchy() && CanvasGroup::BlocksRaycastsAt(o)) {
        // No event system in the scene: the press, release and click go to the handler directly.
        PointerEventData e = EventAt(o);
        // Down, up, click is the order of a real touch; all three get the same event.
        handler->OnPointerDown(e);
        handler->OnPointerUp(e);
        handler->OnPointerClick(e);
        return {TapResult::Tapped};
    }
    // Why the player could not have tapped it.
    if (!o.activeInHierarchy() || (selectable && !selectable->isActiveAndEnabled()))
        return {TapResult::Inactive};
    if (selectable && !selectable->IsInteractable()) return {TapResult::NotInteractable};
    // What remains once inactive and not interactable are ruled out. The order matters: a control
    // that is both reports Inactive.
    return {TapResult::Blocked};
}

// Sends no input. The checks form a chain in which the first that fails gives the reason, so an
// inactive object under a cover is "not active". Without a control only noControl is set and the
// reason stays empty.
ConsoleWidgets::Tappability ConsoleWidgets::CheckTappable(GameObject& o) {
    Selectable* selectable = nullptr;
    PointerHandler* handler = TapTarget(o, selectable);
    Tappability t;
    if (!handler) {
        t.noControl = true;
        return t;
    }
    if (!o.activeInHierarchy() || (selectable && !selectable->isActiveAndEnabled())) {
        t.reason = "not active";
    } else if (selectable && !selectable->IsInteractable()) {
        t.reason = "not interactable";
    } else if (!CanvasGroup::BlocksRaycastsAt(o)) {
        // An object without a RectTransform skips the canvas check, and CoveredAt finds no cover
        // for it either.
        t.reason = "a canvas group blocks it";
    } else if (o.GetComponent<RectTransform>() && !Canvas::IsShownBy(o)) {
        t.reason = "no enabled canvas shows it";
    } else if (DrawnAlpha(o) <= 0.0f) {
        // The cover variable declared in this condition is still in scope in the final else. With
        // no event system the check finds nothing and the object counts as tappable.
        t.reason = "fully transparent";
    } else if (GameObject* cover = nullptr; CoveredAt(o, handler, cover)) {
        t.reason = cover ? "covered by " + QuoteConsoleArgument(ObjectPath(*cover))
                         : "nothing at its centre takes a touch";
    } else {
        t.tappable = true;
    }
    return t;
}

float ConsoleWidgets::DrawnAlpha(const GameObject& o) {
    // A Graphic answers for itself; other objects have only the alpha of the canvas groups.
    if (auto* g = o.GetComponent<Graphic>()) return g->EffectiveAlpha();
    return CanvasGroup::AlphaOf(o);
}

void ConsoleWidgets::PointerEnter(GameObject& o) {
    if (EventSystem* events = EventSystem::current()) {
        // The event system gets the object itself; only without one is the handler searched here.
        // If that search finds none, nothing happens.
        events->PointerEnter(&o);
    } else if (PointerHandler* h = HandlerAtOrAbove(o)) {
        h->OnPointerEnter(EventAt(o));
    }
}

void ConsoleWidgets::PointerExit(GameObject& o) {
    if (EventSystem* events = EventSystem::current()) {
        events->PointerExit(&o);
    } else if (PointerHandler* h = HandlerAtOrAbove(o)) {
        h->OnPointerExit(EventAt(o));
    }
}

std::optional<Vec2> ConsoleWidgets::CanvasCenter(const GameObject& o) {
    if (auto* rt = o.GetComponent<RectTransform>()) return rt->WorldRect().center();
    return std::nullopt;
}

void ConsoleWidgets::Describe(const GameObject& o, std::vector<std::string>& lines) {
    for (const auto& c : o.components()) {
        // Dead components are skipped but disabled ones are listed. Lines are appended, so what
        // the caller already collected stays. A component matching none of the casts gives no
        // line.
        if (!c->IsAlive()) continue;
        Component* comp = c.get();
        if (auto* t = dynamic_cast<lw::Text*>(comp)) {
            lines.push_back("Text " + Quoted(t->text) + " color " + ColorText(t->color));
        } else if (auto* i = dynamic_cast<Image*>(comp)) {
            lines.push_back("Image " + Quoted(i->sprite) + " color " + ColorText(i->color) + " fill " +
                            N(i->fillAmount));
        } else if (auto* b = dynamic_cast<Button*>(comp)) {
            lines.push_back("Button interactable " + B(b->IsInteractable()) + " tappable " +
                            B(b->CanBeTapped()) + " actions " + std::to_string(b->onClick.listenerCount()));
        } else if (auto* s = dynamic_cast<Slider*>(comp)) {
            lines.push_back("Slider value " + N(s->value) + " (" + N(s->minValue) + ".." + N(s->maxValue) +
                            ") interactable " + B(s->IsInteractable()));
        } else if (auto* s = dynamic_cast<Scrollbar*>(comp)) {
            lines.push_back("Scrollbar value " + N(s->value) + " size " + N(s->size) + " interactable " +
                            B(s->IsInteractable()));
        } else if (auto* g = dynamic_cast<CanvasGroup*>(comp)) {
            lines.push_back("CanvasGroup alpha " + N(g->alpha) + " interactable " + B(g->interactable) +
                            " blocksRaycasts " + B(g->blocksRaycasts));
        } else if (auto* r = dynamic_cast<RectTransform*>(comp)) {
            Rect w = r->WorldRect();
            lines.push_back("RectTransform rect " + N(w.x) + " " + N(w.y) + " " + N(w.width) + " " +
                            N(w.height));
        }
    }
}

std::string ConsoleWidgets::Summary(const GameObject& o) {
    std::string out;
    // Two blanks go between parts and none before the first. An object with the text Play and an
    // interactable Button gives: text "Play"  [Button]
    auto add = [&](const std::string& s) { out += (out.empty() ? "" : "  ") + s; };
    if (auto* t = o.GetComponent<lw::Text>()) add("text " + Quoted(t->text));
    if (auto* b = o.GetComponent<Button>())
        add(b->IsInteractable() ? "[Button]" : "[Button, not interactable]");
    if (auto* s = o.GetComponent<Slider>()) add("[Slider " + N(s->value) + "]");
    if (auto* s = o.GetComponent<Scrollbar>()) add("[Scrollbar " + N(s->value) + "]");
    if (auto* i = o.GetComponent<Image>(); i && i->type == ImageType::Filled)
        add("[fill " + N(i->fillAmount) + "]");
    return out;
}

}  // namespace lw
