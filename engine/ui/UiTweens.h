#pragma once
// Tweens of UI widgets, linked to the widget's object (Tweens::KillAll / Pause on the object or the widget
// reach them).
#include <string>

#include "engine/core/Tween.h"

namespace lw {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Scrollbar;
class Slider;
class Text;

namespace Tweens {

Tween* AnchorPos(RectTransform& rect, Vec2 anchoredPosition, float duration);
Tween* AnchorPosX(RectTransform& rect, float x, float duration);
Tween* AnchorPosY(RectTransform& rect, float y, float duration);
Tween* SizeDelta(RectTransform& rect, Vec2 sizeDelta, float duration);
// Colour (all four channels) or alpha only, of an image or a text.
Tween* ColorTo(Graphic& graphic, Color color, float duration);
Tween* Fade(Graphic& graphic, float alpha, float duration);
Tween* Fade(CanvasGroup& group, float alpha, float duration);
Tween* Fill(Image& image, float fillAmount, float duration);
// Through SetValue, so listeners hear every step.
Tween* Value(Slider& slider, float value, float duration);
Tween* Value(Scrollbar& scrollbar, float value, float duration);
// Types `appended` after the text's current content over `duration` (see TextTypingTween).
Tween* TypeText(Text& text, std::string appended, float duration, bool richText = true);
// Shake of the anchored position (see ShakePosition).
Tween* ShakeAnchorPos(RectTransform& rect, float duration, float strength, int vibrato = 10,
                      float randomness = 90);

}  // namespace Tweens

}  // namespace lw
