/*
 * Turns mouse, touch and scripted input into pointer events on UI objects. Each frame the current
 * system feeds the input to PointerDown, PointerMove and PointerUp, which keep a slot per pointer.
 * A point is resolved by a raycast over the scene trees, then by a climb to the nearest handler.
 * Handlers are held through handles and looked up again after each callback, because a callback
 * may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace lw {

namespace {

// One slot per thread, so engines running on different threads do not see each other's event
// system.
InstanceSlot<EventSystem>& CurrentSlot() {
    static thread_local InstanceSlot<EventSystem> slot;
    return slot;
}

// Best hit so far while the trees are walked; seq numbers the rects in visiting order, so a larger
// one is drawn later.
struct HitSearch {
    Vec2 point;
    int bestOrder = INT_MIN;
    long bestSeq = -1;
    long seq = 0;
    GameObject* best = nullptr;
};

bool LetsTouchesThrough(const GameObject& o) {
    for (auto& c : o.components())
        if (c->IsAlive() && c->enabled())
            if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && !g->blocksRaycasts) return true;
    return false;
}

Graphic* RaycastGraphic(const GameObject& o) {
    for (auto& c : o.components())
        if (c->IsAlive() && c->enabled())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget) return g;
    return nullptr;
}

// Walks depth first, parents before children. The frame, canvas state and order are handed down by
// value, so a nested canvas changes them for its own subtree only.
void Visit(GameObject& o, const RectFrame& parentFrame, bool inCanvas, int order, HitSearch& s) {
    if (!o.IsAlive() || !o.activeInHierarchy()) return;
    RectFrame frame = parentFrame;
    bool rootCanvas = false;
    if (Canvas* canvas = o.GetComponent<Canvas>()) {
        if (!canvas->enabled()) return;
        if (!inCanvas) {
            rootCanvas = true;
            inCanvas = true;
            order = canvas->sortingOrder;
            // A root canvas fills the reference canvas, so its own RectTransform is not applied
            // below.
            frame = RectFrame::Root();
        } else if (canvas->overrideSorting) {
            order = canvas->sortingOrder;
        }
    }
    // Returning here skips the children too, which lets touches pass through the whole subtree.
    if (LetsTouchesThrough(o)) return;
    RectTransform* rt = o.GetComponent<RectTransform>();
    if (rt && !rootCanvas) frame = rt->FrameIn(parentFrame);
    if (inCanvas && rt) {
        ++s.seq;
        if (RaycastGraphic(o) && frame.ToRect().Contains(s.point)) {
            // Order 5 beats order 0 wherever they sit in the tree; at equal order the later rect
            // wins, so a child covers its parent.
            if (order > s.bestOrder || (order == s.bestOrder && s.seq > s.bestSeq)) {
                s.bestOrder = order;
                s.bestSeq = s.seq;
                s.best = &o;
            }
        }
    }
    for (size_t i = 0; i < o.childCount(); ++i) Visit(*o.child(i), frame, inCanvas, order, s);
}

void VisitScene(const Scene& scene, HitSearch& s) {
    for (size_t i = 0; i < scene.rootCount(); ++i) Visit(*scene.root(i), RectFrame::Root(), false, 0, s);
}

Vec2 CenterOf(GameObject* o) {
    if (!o) return {};
    if (auto* rt = o->GetComponent<RectTransform>()) return rt->WorldRect().center();
    return {};
}

}  // namespace

EventSystem* EventSystem::current() {
    return CurrentSlot().Get();
}

GameObject* EventSystem::Target::object() const {
    Component* c = component.Get();
    return c ? &c->gameObject() : nullptr;
}

void EventSystem::Awake() {
    CurrentSlot().Set(this);
}

void EventSystem::OnEnable() {
    CurrentSlot().Set(this);
}

// Ends presses and hovers so that handlers are not left held down; the releases send no click.
void EventSystem::OnDisable() {
    for (auto& p : pointers_) {
        if (!p.inUse) continue;
        if (PointerHandler* h = p.pressed.Get()) h->OnPointerUp(EventFor(p, {}));
        if (PointerHandler* h = p.hovered.Get()) h->OnPointerExit(EventFor(p, {}));
        p = Pointer{};
    }
    // Cleared only if still ours: a system enabled later keeps its place.
    if (CurrentSlot().Get() == this) CurrentSlot().Clear();
}

GameObject* EventSystem::Raycast(Vec2 canvasPoint) const {
    HitSearch s;
    s.point = canvasPoint;
    Engine& e = engine();
    VisitScene(e.scene(), s);
    // Visited second with the same search, so the persistent scene wins ties in sorting order.
    VisitScene(e.persistent(), s);
    return s.best;
}

// Climbs to the nearest enabled handler. A disabled one is passed over, so a handler further up
// can take the touch.
EventSystem::Target EventSystem::FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent()) {
        if (!o->IsAlive()) return {};
        for (auto& c : o->components()) {
            if (!c->IsAlive() || !c->enabled()) continue;
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()))
                return Target{Handle<Component>(c.get()), h};
        }
    }
    return {};
}

GameObject* EventSystem::HandlerAt(Vec2 canvasPoint) const {
    return FindHandler(Raycast(canvasPoint)).object();
}

// Finds the pointer's slot or, with create, claims a free one; null when there is neither.
EventSystem::Pointer* EventSystem::Slot(int pointerId, bool create) {
    for (auto& p : pointers_)
        if (p.inUse && p.id == pointerId) return &p;
    if (!create) return nullptr;
    for (auto& p : pointers_)
        if (!p.inUse) {
            p = Pointer{};
            p.inUse = true;
            p.id = pointerId;
            return &p;
        }
    return nullptr;  // more fingers than we track: ignored
}

PointerEventData EventSystem::EventFor(const Pointer& p, Vec2 delta) const {
    PointerEventData e;
    e.pointerId = p.id;
    e.position = p.position;
    e.delta = delta;
    e.pressPosition = p.pressPosition;
    return e;
}

void EventSystem::UpdateHover(Pointer& p, const Target& now) {
    PointerHandler* old = p.hovered.Get();
    if (old == now.Get()) return;
    PointerEventData e = EventFor(p, {});
    if (old) old->OnPointerExit(e);
    // Stored between exit and enter, then read back through the handle, in case the exit callback
    // destroyed the new target.
    p.hovered = now;
    if (PointerHandler* h = p.hovered.Get()) h->OnPointerEnter(e);
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    selected_ = object;
}

void EventSystem::SelectFor(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent())
        for (auto& c : o->components())
            if (c->IsAlive() && c->enabled())
                if (auto* s = dynamic_cast<Selectable*>(c.get())) {
                    // The nearest enabled Selectable settles it: a non-interactable one clears the
                    // selection and the climb does not go on to its parents.
                    selected_ = s->IsInteractable() ? o : nullptr;
                    return;
                }
    selected_ = nullptr;
}

void EventSystem::PointerDown(Vec2 point, int pointerId) {
    Pointer* p = Slot(pointerId, true);
    if (!p) return;
    // A second press without a release first ends the old one where it was last seen. That frees
    // the slot of any pointer but the mouse, hence the second lookup.
    if (p->down) PointerUp(p->position, pointerId);
    p = Slot(pointerId, true);
    if (!p) return;
    p->position = point;
    p->pressPosition = point;
    p->down = true;
    GameObject* hit = Raycast(point);
    Target target = FindHandler(hit);
    UpdateHover(*p, target);
    SelectFor(hit);
    p->pressed = target;
    if (PointerHandler* h = target.Get()) h->OnPointerDown(EventFor(*p, {}));
}

void EventSystem::PointerMove(Vec2 point, int pointerId) {
    // Only the mouse may appear by moving, since it hovers without being pressed; other pointers
    // need a press first.
    Pointer* p = Slot(pointerId, pointerId == -1);
    if (!p) return;
    Vec2 delta = point - p->position;
    p->position = point;
    if (p->down && (delta.x != 0 || delta.y != 0))
        if (PointerHandler* h = p->pressed.Get()) h->OnDrag(EventFor(*p, delta));
    // Hover follows the point during a drag, while `pressed` keeps receiving the drag events.
    if (p->down || pointerId == -1) UpdateHover(*p, FindHandler(Raycast(point)));
}

void EventSystem::PointerUp(Vec2 point, int pointerId) {
    Pointer* p = Slot(pointerId, false);
    if (!p || !p->down) return;
    p->position = point;
    // State is cleared before any callback runs, so a nested PointerUp for this pointer returns at
    // the check above.
    p->down = false;
    Target target = p->pressed;
    p->pressed = {};
    PointerEventData e = EventFor(*p, {});
    if (PointerHandler* h = target.Get()) {
        h->OnPointerUp(e);
        // A click needs the handler to survive OnPointerUp and still be the one under the point;
        // releasing elsewhere sends the up event only.
        if (target.Get() && FindHandler(Raycast(point)).Get() == target.Get()) {
            lastClick_ = target.object();
            target.Get()->OnPointerClick(e);
        }
    }
    // The mouse keeps its slot and hover after a release; other pointers leave the screen, so they
    // exit and free the slot.
    if (pointerId != -1) {
        UpdateHover(*p, {});
        *p = Pointer{};
    }
}

GameObject* EventSystem::Tap(Vec2 point) {
    // PointerUp reports the clicked object through lastClick_, so it is emptied first to keep an
    // earlier click from being returned.
    lastClick_.Reset();
    PointerDown(point, PointerEventData::kVirtualPointer);
    PointerUp(point, PointerEventData::kVirtualPointer);
    GameObject* clicked = lastClick_.Get();
    lastClick_.Reset();
    return clicked;
}

// Acts on the object directly, without a raycast, so graphics covering it do not matter. Its own
// Selectable comes first, otherwise the nearest handler upwards.
bool EventSystem::TapObject(GameObject* object) {
    if (!object || !object->IsAlive()) return false;
    Target target;
    if (auto* own = object->GetComponent<Selectable>())
        target = Target{Handle<Component>(own), own};
    else
        target = FindHandler(object);
    Component* c = target.component.Get();
    if (!c) return false;
    if (auto* s = dynamic_cast<Selectable*>(c)) {
        if (!s->CanBeTapped()) return false;
        selected_ = &s->gameObject();
        s->OnTap();
        return true;
    }
    GameObject& at = c->gameObject();
    if (!c->isActiveAndEnabled() || !CanvasGroup::BlocksRaycastsAt(at)) return false;
    if (Canvas::Of(at) && !Canvas::IsShownBy(at)) return false;
    // A local pointer, not one from pointers_, so presses in progress are left untouched.
    Pointer virt;
    virt.id = PointerEventData::kVirtualPointer;
    virt.position = virt.pressPosition = CenterOf(&at);
    PointerEventData e = EventFor(virt, {});
    target.handler->OnPointerDown(e);
    if (PointerHandler* h = target.Get()) h->OnPointerUp(e);
    if (PointerHandler* h = target.Get()) h->OnPointerClick(e);
    return true;
}

// Uses the mouse's slot, so a later real mouse move takes over from this hover.
void EventSystem::PointerEnter(GameObject* object) {
    Pointer* p = Slot(-1, true);
    if (!p) return;
    p->position = CenterOf(object);
    UpdateHover(*p, FindHandler(object));
}

void EventSystem::PointerExit(GameObject* object) {
    Pointer* p = Slot(-1, true);
    if (!p) return;
    Target t = FindHandler(object);
    if (!t.Get()) return;
    if (p->hovered.Get() == t.Get()) {
        UpdateHover(*p, {});
    } else {
        // The object is not the one hovered: it gets its exit event from a copy, and the real
        // hover stays.
        Pointer virt = *p;
        virt.position = CenterOf(object);
        t.Get()->OnPointerExit(EventFor(virt, {}));
    }
}

GameObject* EventSystem::PressedObject(int pointerId) const {
    for (auto& p : pointers_)
        if (p.inUse && p.id == pointerId && p.down) return p.pressed.object();
    return nullptr;
}

void EventSystem::Update() {
    // Only the current event system reads the input, so a second one (say in the persistent scene)
    // does not deliver every touch twice.
    if (processInput && current() == this) ReadInput();
}

void EventSystem::ReadInput() {
    const Input& in = engine().input;
    const auto& touches = in.touches();
    // Touches that are no longer reported have ended where they were last seen.
    for (auto& p : pointers_) {
        // Negative ids are not touches and so are never in the list; without this skip they would
        // be released at once.
        if (!p.inUse || p.id < 0) continue;
        bool listed = false;
        for (const Touch& t : touches) listed = listed || t.id == p.id;
        if (!listed) PointerUp(p.position, p.id);
    }
    if (!touches.empty()) {
        for (const Touch& t : touches) {
            if (t.id < 0) continue;
            Pointer* p = Slot(t.id, false);
            bool down = p && p->down;
            if (t.phase == Touch::Phase::Ended) {
                // An ended touch that was not pressed here is ignored.
                if (down) PointerUp(t.position, t.id);
            } else if (!down) {
                PointerDown(t.position, t.id);
            } else {
                PointerMove(t.position, t.id);
            }
        }
        // While touches are reported the mouse is not read, so one finger does not act as two
        // pointers.
        return;
    }
    Vec2 mouse = in.pointerPosition();
    if (in.pointerDown()) {
        PointerDown(mouse, -1);
    } else if (!(mouse == lastMouse_)) {
        // Sent only on a change of position, so a resting mouse does not disturb a hover set
        // through PointerEnter.
        PointerMove(mouse, -1);
    }
    // Checked separately from the press, so a press and release within one frame still make a
    // click.
    if (in.pointerUp()) PointerUp(mouse, -1);
    lastMouse_ = mouse;
}

}  // namespace lw
