/*
 * Wraps UI properties as tweens: a getter, a setter and an end value go to On(), which creates the
 * tween on the widget's game object and links it to the widget. The lambdas hold plain pointers,
 * so the widget has to be alive whenever they are called. Typing and shaking do not use On(): the
 * first adds its own tween type, the second hands the rectangle's transform to ShakePosition().
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTyping.h"

namespace lw::Tweens {

namespace {
// Callers name T themselves, because it cannot be deduced from a lambda passed as a std::function.
template <class T, class W>
Tween* On(W& widget, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return To(widget.gameObject(), std::move(get), std::move(set), end, duration)->SetLink(widget);
}
}  // namespace

Tween* AnchorPos(RectTransform& r, Vec2 p, float d) {
    RectTransform* rt = &r;
    return On<Vec2>(
        r, [rt] { return rt->anchoredPosition; }, [rt](Vec2 v) { rt->anchoredPosition = v; }, p, d);
}

// Writes x alone, so it can run beside AnchorPosY() without either undoing the other; AnchorPos()
// writes both.
Tween* AnchorPosX(RectTransform& r, float x, float d) {
    RectTransform* rt = &r;
    return On<float>(
        r, [rt] { return rt->anchoredPosition.x; }, [rt](float v) { rt->anchoredPosition.x = v; }, x, d);
}

Tween* AnchorPosY(RectTransform& r, float y, float d) {
    RectTransform* rt = &r;
    return On<float>(
        r, [rt] { return rt->anchoredPosition.y; }, [rt](float v) { rt->anchoredPosition.y = v; }, y, d);
}

Tween* SizeDelta(RectTransform& r, Vec2 size, float d) {
    RectTransform* rt = &r;
    return On<Vec2>(
        r, [rt] { return rt->sizeDelta; }, [rt](Vec2 v) { rt->sizeDelta = v; }, size, d);
}

Tween* ColorTo(Graphic& g, Color c, float d) {
    Graphic* gr = &g;
    return On<Color>(
        g, [gr] { return gr->color; }, [gr](Color v) { gr->color = v; }, c, d);
}

// Leaves red, green and blue alone. ColorTo() writes alpha too, so the two would overwrite each
// other on one graphic.
Tween* Fade(Graphic& g, float alpha, float d) {
    Graphic* gr = &g;
    return On<float>(
        g, [gr] { return gr->color.a; }, [gr](float v) { gr->color.a = v; }, alpha, d);
}

Tween* Fade(CanvasGroup& g, float alpha, float d) {
    CanvasGroup* cg = &g;
    return On<float>(
        g, [cg] { return cg->alpha; }, [cg](float v) { cg->alpha = v; }, alpha, d);
}

// The setter clamps, so a value beyond 0..1 stops at the limit.
Tween* Fill(Image& i, float amount, float d) {
    Image* im = &i;
    return On<float>(
        i, [im] { return im->fillAmount; }, [im](float v) { im->SetFillAmount(v); }, amount, d);
}

// Goes through SetValue(), so listeners hear the steps that change the value; with wholeNumbers,
// steps that round to the current value are silent.
Tween* Value(Slider& s, float value, float d) {
    Slider* sl = &s;
    return On<float>(
        s, [sl] { return sl->value; }, [sl](float v) { sl->SetValue(v); }, value, d);
}

Tween* Value(Scrollbar& s, float value, float d) {
    Scrollbar* sb = &s;
    return On<float>(
        s, [sb] { return sb->value; }, [sb](float v) { sb->SetValue(v); }, value, d);
}

// The label's text is read when the tween starts, so text set before then is kept as the base.
Tween* TypeText(Text& text, std::string appended, float duration, bool richText) {
    return Add(std::make_unique<TextTypingTween>(text, std::move(appended), duration, richText));
}

Tween* ShakeAnchorPos(RectTransform& rect, float duration, float strength, int vibrato, float randomness) {
    return ShakePosition(rect.transform(), duration, strength, vibrato, randomness);
}

}  // namespace lw::Tweens
