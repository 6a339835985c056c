/*
 * Draws the UI of the scenes by turning their canvas graphics into batched quads. Prepare walks
 * the object trees, collects graphics with their frame, angle and order, sorts them, and looks for
 * an opaque image that hides everything below it. Draw then starts at that image and sends each
 * visible graphic to the image or text path. The two share the item and tint lists, which hold
 * plain pointers into the scenes, so objects must stay alive from Prepare to Draw. Geometry stays
 * in canvas units with y upwards until it is mapped to the window.
 */
#include "platform/sdl/ui/UiRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/sdl/ui/RichText.h"

namespace lw {

namespace {

// Takes the turn about the z axis out of the quaternion: z and w both 0.7071 give atan2(1, 0),
// which is 90 degrees.
float RollDegrees(const Quat& q) {
    return std::atan2(2 * (q.w * q.z + q.x * q.y), 1 - 2 * (q.y * q.y + q.z * q.z)) * kRadToDeg;
}

Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Where a ray from `c` along `d` leaves the rectangle (c inside or on its edge).
Vec2 RayToRect(Vec2 c, Vec2 d, const Rect& r) {
    // The nearest edge ahead wins, and directions nearly parallel to an edge skip it to avoid a
    // huge quotient. From the centre of a 100 x 40 rectangle at 45 degrees, the top is reached
    // first, at (70, 40).
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
    return c + d * t;
}

}  // namespace

void UiRenderer::Prepare(const std::vector<const Scene*>& scenes, const CanvasMapping& mapping,
                         int windowWidth, int windowHeight) {
    auto start = std::chrono::steady_clock::now();
    map_ = mapping;
    items_.clear();
    tints_.clear();
    sequence_ = 0;
    drawn_ = 0;
    cover_ = -1;
    showsRenderTexture_ = false;
    for (const Scene* scene : scenes) {
        if (!scene) continue;
        // INT32_MIN stands for "no canvas met yet"; Visit collects no graphics until a canvas
        // replaces it.
        for (const auto& root : scene->roots()) Visit(*root, RectFrame::Root(), 0, {1, 1, 1, 1}, INT32_MIN);
    }
    // The sort must be stable: graphics with equal order keep their tree order, so children are
    // painted over their parents.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.order < b.order; });
    if (windowWidth > 0 && windowHeight > 0) {
        // Goes from the topmost graphic down and stops at the first cover. A render texture lying
        // below the cover is therefore not reported as shown.
        for (int i = static_cast<int>(items_.size()) - 1; i >= 0; --i) {
            const Item& item = items_[i];
            Color c = FinalColor(item);
            if (auto* image = dynamic_cast<const Image*>(item.graphic)) {
                if (c.a > 0.002f && image->sprite.starts_with("rt:")) showsRenderTexture_ = true;
                if (CoversWindow(item, c, windowWidth, windowHeight)) {
                    cover_ = i;
                    break;
                }
            }
        }
    }
    walkMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Valid only after the whole walk, because a control may tint a graphic anywhere in the tree.
// Several tints on one graphic multiply, and the group alpha is applied last.
Color UiRenderer::FinalColor(const Item& item) const {
    Color tint = item.tint;
    for (const auto& [g, t] : tints_)
        if (g == item.graphic) tint = Mul(tint, t);
    Color c = Mul(item.graphic->color, tint);
    c.a = Clamp01(c.a * CanvasGroup::AlphaOf(item.graphic->gameObject()));
    return c;
}

// The graphic must already be known to be an Image, since the cast here is unchecked; Prepare
// tests it first.
bool UiRenderer::CoversWindow(const Item& item, Color color, int windowWidth, int windowHeight) const {
    const auto& image = static_cast<const Image&>(*item.graphic);
    // Only a plain, unrotated, fully opaque rectangle is sure to hide what lies under it.
    if (color.a < 0.999f || item.angle != 0 || image.type == ImageType::Filled) return false;
    // An image with a sprite may have transparent pixels, so it does not count as a cover.
    if (!image.sprite.empty()) return false;
    Rect r = item.frame.ToRect();
    Vec2 canvas = CanvasScaler::size();
    // The same margin of 8 decides on rounding in DrawImage. The two must agree, or a panel with
    // cut corners could be taken for a full cover.
    if (r.width < canvas.x - 8 || r.height < canvas.y - 8) return false;  // rounded corners
    // Canvas y grows upwards and window y downwards, so the window's top-left comes from yMax.
    // Half a pixel of slack absorbs rounding.
    Vec2 topLeft = map_.ToWindow({r.xMin(), r.yMax()});
    Vec2 bottomRight = map_.ToWindow({r.xMax(), r.yMin()});
    return topLeft.x <= 0.5f && topLeft.y <= 0.5f && bottomRight.x >= windowWidth - 0.5f &&
           bottomRight.y >= windowHeight - 0.5f;
}

void UiRenderer::Draw() {
    for (size_t i = cover_ < 0 ? 0 : static_cast<size_t>(cover_); i < items_.size(); ++i) {
        const Item& item = items_[i];
        Color c = FinalColor(item);
        // Nearly invisible graphics are skipped, with the same limit that Prepare uses for render
        // textures.
        if (c.a <= 0.002f) continue;
        if (auto* image = dynamic_cast<const Image*>(item.graphic))
            DrawImage(*image, item, c);
        else if (auto* text = dynamic_cast<const Text*>(item.graphic))
            DrawText(*text, item, c);
    }
}

// Frame, angle, tint and order are passed down by value, so what one object changes reaches its
// children but not its siblings.
void UiRenderer::Visit(const GameObject& object, const RectFrame& parent, float angle, Color tint,
                       int order) {
    if (!object.activeSelf() || object.isDestroyed()) return;
    RectFrame frame = parent;
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        // A disabled canvas hides its whole subtree, as an inactive object does.
        if (!canvas->enabled()) return;
        // A nested canvas keeps the order it inherits unless it overrides sorting.
        if (order == INT32_MIN || canvas->overrideSorting) order = canvas->sortingOrder;
        if (canvas->isRootCanvas()) frame = RectFrame::Root();
    }
    if (const RectTransform* rt = object.GetComponent<RectTransform>())
        if (!rt->isCanvasRoot()) frame = rt->FrameIn(parent);
    const Quat& q = object.transform.localRotation;
    // Angles add up down the tree: a parent at 30 degrees and a child at 15 give 45.
    if (q.z != 0 || q.x != 0) angle += RollDegrees(q);

    // Controls are handled in a pass of their own, before graphics are collected, so the pressed
    // frame applies whatever the order of the components.
    for (const auto& c : object.components()) {
        if (!c->IsAlive() || !c->enabled()) continue;
        if (auto* sel = dynamic_cast<const Selectable*>(c.get())) {
            if (sel->targetGraphic) tints_.push_back({sel->targetGraphic, sel->CurrentTint()});
            if (sel->isPointerDown() && sel->IsInteractable()) {
                // A pressed control sinks a little about its centre.
                Vec2 center = frame.ToRect().center();
                // Moving the origin as well as the scale keeps the centre in place: an origin 50
                // units away ends up 47 away. Children inherit the smaller frame.
                frame.origin = center + (frame.origin - center) * 0.94f;
                frame.scale = frame.scale * 0.94f;
            }
        }
    }
    if (order != INT32_MIN) {
        for (const auto& c : object.components()) {
            if (!c->IsAlive() || !c->enabled()) continue;
            if (auto* g = dynamic_cast<const Graphic*>(c.get()))
                items_.push_back({g, frame, angle, tint, order, sequence_++});
        }
    }
    for (const auto& child : object.children()) Visit(*child, frame, angle, tint, order);
}

// Gives the corners in the order UiQuad expects, starting at the top-left and going clockwise.
void UiRenderer::Corners(const Item& item, const Rect& r, Vec2 out[4]) const {
    Vec2 canvas[4] = {{r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}, {r.xMin(), r.yMin()}};
    if (item.angle != 0) {
        // Rotates about the frame's origin, not the centre of r, so partial fills, slices and
        // shadows turn together with the whole item. At 90 degrees a point 10 to the right moves
        // to 10 above.
        float a = item.angle * kDegToRad, cs = std::cos(a), sn = std::sin(a);
        Vec2 o = item.frame.origin;
        for (Vec2& p : canvas) {
            Vec2 d = p - o;
            p = {o.x + d.x * cs - d.y * sn, o.y + d.x * sn + d.y * cs};
        }
    }
    for (int i = 0; i < 4; ++i) out[i] = map_.ToWindow(canvas[i]);
}

void UiRenderer::DrawImage(const Image& image, const Item& item, Color color) {
    Rect r = item.frame.ToRect();
    // Also protects the divisions by width and height further down.
    if (r.width <= 0 || r.height <= 0) return;
    GLuint tex = textures_.White();
    const GpuTexture* sprite = nullptr;
    bool flipV = false;
    if (image.sprite.starts_with("rt:")) {
        tex = renderTexture ? renderTexture(std::string_view(image.sprite).substr(3)) : 0;
        if (!tex) return;  // its camera is not drawing (the view is hidden)
        // GL render targets store their bottom row first, so the image must be turned over
        // vertically.
        flipV = true;
    } else if (!image.sprite.empty()) {
        sprite = textures_.Get(image.sprite);
        if (sprite) tex = sprite->id;
    }
    ++drawn_;
    float s = map_.scale;
    // Plain panels get softly rounded corners; full-screen backdrops stay square.
    float radius = 0;
    // A sprite that could not be fetched is drawn as a plain panel with the white texture.
    bool plain = image.sprite.empty() || !sprite;
    Vec2 canvas = CanvasScaler::size();
    // A quarter of the shorter side up to 14 units, then scaled to window pixels: a 100 x 40 panel
    // gets 10.
    if (plain && image.type != ImageType::Filled && r.width < canvas.x - 8 && r.height < canvas.y - 8)
        radius = std::min(14.0f, 0.25f * std::min(r.width, r.height)) * s;
    if (flipV) radius = 12 * s;

    if (sprite && image.preserveAspect && sprite->height > 0) {
        float aspect = static_cast<float>(sprite->width) / sprite->height;
        // Fits the sprite inside and centres it: a 200 x 100 sprite in a 100 x 100 box becomes 100
        // x 50, moved up by 25.
        float w = std::min(r.width, r.height * aspect), h = w / aspect;
        r = {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
    }

    if (image.type == ImageType::Filled) {
        float f = Clamp01(image.fillAmount);
        if (f <= 0) return;
        if (image.fillMethod == FillMethod::Horizontal || image.fillMethod == FillMethod::Vertical) {
            Rect part = r;
            Vec2 uv0{0, 0}, uv1{1, 1};  // uv0 top-left of the image, uv1 bottom-right
            if (image.fillMethod == FillMethod::Horizontal) {
                part.width = r.width * f;
                // The texture is cropped along with the rectangle, not squeezed: a quarter filled
                // from the right shows u from 0.75 to 1.
                if (image.fillOrigin == 1)
                    part.x = r.xMax() - part.width, uv0.x = 1 - f;
                else
                    uv1.x = f;
            } else {
                // Rectangle y grows upwards but v grows downwards, so filling from the bottom
                // keeps the lower part of the image, v from 1 - f to 1.
                part.height = r.height * f;
                if (image.fillOrigin == 1)
                    part.y = r.yMax() - part.height, uv1.y = f;
                else
                    uv0.y = 1 - f;
            }
            UiQuad q;
            Corners(item, part, q.p);
            q.uv[0] = uv0, q.uv[1] = {uv1.x, uv0.y}, q.uv[2] = uv1, q.uv[3] = {uv0.x, uv1.y};
            q.color = color;
            batch_.Quad(q, tex);
            return;
        }
        // Radial fills: a fan around the centre (360), the bottom edge's middle (180) or a corner (90).
        Vec2 c = r.center();
        float sweep = 360, start = 90;
        if (image.fillMethod == FillMethod::Radial180) {
            sweep = 180;
            c = {r.center().x, r.yMin()};
            // Starts at the left end of the bottom edge; a clockwise sweep passes over the top to
            // the right.
            start = 180;
        } else if (image.fillMethod == FillMethod::Radial90) {
            sweep = 90;
            c = {r.xMin(), r.yMin()};
            start = 90;
        } else {
            const float starts[4] = {270, 0, 90, 180};  // bottom, right, top, left
            start = starts[std::clamp(image.fillOrigin, 0, 3)];
        }
        float dir = image.fillClockwise ? -1.0f : 1.0f;
        // A full circle takes 48 steps and a half-filled quarter takes 6; small fills still get 2.
        int steps = std::max(2, static_cast<int>(48 * f * sweep / 360));
        // Texture coordinates come from the point's place in the unrotated rectangle, so the image
        // stands still while the visible wedge grows.
        auto uvOf = [&](Vec2 p) { return Vec2{(p.x - r.x) / r.width, 1 - (p.y - r.y) / r.height}; };
        Vec2 prev = RayToRect(c, {std::cos(start * kDegToRad), std::sin(start * kDegToRad)}, r);
        for (int i = 1; i <= steps; ++i) {
            float a = (start + dir * sweep * f * i / steps) * kDegToRad;
            Vec2 next = RayToRect(c, {std::cos(a), std::sin(a)}, r);
            UiQuad q;
            // The last point is repeated, so the quad's second triangle has no area and each step
            // adds one wedge.
            Vec2 canvasPts[4] = {c, prev, next, next};
            for (int k = 0; k < 4; ++k) {
                Vec2 p = canvasPts[k];
                if (item.angle != 0) {
                    float ang = item.angle * kDegToRad;
                    Vec2 d = p - item.frame.origin;
                    p = {item.frame.origin.x + d.x * std::cos(ang) - d.y * std::sin(ang),
                         item.frame.origin.y + d.x * std::sin(ang) + d.y * std::cos(ang)};
                }
                q.p[k] = map_.ToWindow(p);
                q.uv[k] = uvOf(canvasPts[k]);
            }
            q.color = color;
            batch_.Quad(q, tex);
            prev = next;
        }
        return;
    }

    // Tiled images with borders are stretched like sliced ones. Without borders both types are
    // drawn as one plain quad.
    bool sliced = sprite && (image.type == ImageType::Sliced || image.type == ImageType::Tiled) &&
                  (sprite->border[0] || sprite->border[1] || sprite->border[2] || sprite->border[3]);
    if (!sliced) {
        UiQuad q;
        Corners(item, r, q.p);
        if (flipV) q.uv[0] = {0, 1}, q.uv[1] = {1, 1}, q.uv[2] = {1, 0}, q.uv[3] = {0, 0};
        q.color = color;
        q.radius = radius;
        batch_.Quad(q, tex);
        return;
    }
    // Nine slices: borders keep their size in canvas units (shrunk when the rectangle is too small).
    float bl = static_cast<float>(sprite->border[0]), bb = static_cast<float>(sprite->border[1]);
    float br = static_cast<float>(sprite->border[2]), bt = static_cast<float>(sprite->border[3]);
    // Borders of 20 + 20 in a width of 30 give 0.75, so each becomes 15 wide. The lower limit of 1
    // avoids a division by zero when an axis has no borders.
    float fx = std::min(1.0f, r.width / std::max(1.0f, bl + br)),
          fy = std::min(1.0f, r.height / std::max(1.0f, bb + bt));
    float xs[4] = {r.xMin(), r.xMin() + bl * fx, r.xMax() - br * fx, r.xMax()};
    float ys[4] = {r.yMax(), r.yMax() - bt * fy, r.yMin() + bb * fy, r.yMin()};  // top to bottom
    // The texture is cut at the full border sizes even when the drawn borders shrink. vs runs from
    // top to bottom to match ys.
    float us[4] = {0, bl / sprite->width, 1 - br / sprite->width, 1};
    float vs[4] = {0, bt / sprite->height, 1 - bb / sprite->height, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Rect cell{xs[i], ys[j + 1], xs[i + 1] - xs[i], ys[j] - ys[j + 1]};
            // Skips slices whose border is 0 and a middle squeezed away by shrunken borders.
            if (cell.width <= 0 || cell.height <= 0) continue;
            UiQuad q;
            Corners(item, cell, q.p);
            q.uv[0] = {us[i], vs[j]}, q.uv[1] = {us[i + 1], vs[j]}, q.uv[2] = {us[i + 1], vs[j + 1]},
            q.uv[3] = {us[i], vs[j + 1]};
            q.color = color;
            batch_.Quad(q, tex);
        }
}

void UiRenderer::DrawText(const Text& text, const Item& item, Color color) {
    if (text.text.empty()) return;
    Rect r = item.frame.ToRect();
    RichTextLook& look = look_;
    if (text.richText) {
        ParseRichText(text.text, look);
    } else {
        look.plain.assign(text.text);
        look.color.reset();
        look.bold = false;
    }
    if (look.plain.empty()) return;
    // A colour tag replaces the colour, control tints included, but its alpha multiplies, so
    // fading still works.
    if (look.color) color = {look.color->r, look.color->g, look.color->b, color.a * look.color->a};
    float s = map_.scale;
    // Glyphs are drawn at their real window size rather than stretched: font size 24 at map scale
    // 1.5 gives 36 pixels, or 34 while a pressed control scales it by 0.94.
    int px = static_cast<int>(std::lround(text.fontSize * std::fabs(item.frame.scale.y) * s));
    if (px < 4) return;
    // Alignment values form a 3 x 3 grid by rows: 5 gives column 2 and row 1, right and middle.
    int col = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    // Two spare pixels keep rounding from wrapping a text that just fits. The minimum of 1 matters
    // because 0 would turn wrapping off.
    int wrap = std::max(1, static_cast<int>(std::ceil(r.width * s)) + 2);
    if (text.bestFit) {
        const float sy = std::fabs(item.frame.scale.y) * s;
        const int box = static_cast<int>(std::ceil(r.height * s)) + 2;
        // The minimum size is scaled like the normal one, so both limits are in window pixels.
        px = text_.FitSize(look.plain, px, static_cast<int>(std::lround(text.minFontSize * sy)),
                           text.bold || look.bold, wrap, box);
    }
    const TextImage* img = text_.Render(look.plain, px, text.bold || look.bold, wrap, col);
    if (!img) return;
    ++drawn_;
    // Back to canvas units, so that mapping to the window shows the picture at its own pixel size.
    float w = img->width / s, h = img->height / s;
    float x = col == 0 ? r.xMin() : col == 1 ? r.center().x - w * 0.5f : r.xMax() - w;
    float y = row == 0 ? r.yMax() - h : row == 1 ? r.center().y - h * 0.5f : r.yMin();
    Rect tr{x, y, w, h};
    float luma = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f;
    // The offset grows with the text: at 48 pixels the shadow lies 3 pixels right and 4 down. It
    // is divided by s because Corners scales it again.
    if (luma > 0.6f && px >= 14) {
        // A soft drop shadow keeps light text readable over the 3D view.
        Rect sr{x + 1.5f / s * std::max(1.0f, px / 24.0f), y - 2.0f / s * std::max(1.0f, px / 24.0f), w, h};
        UiQuad q;
        Corners(item, sr, q.p);
        q.color = {0, 0, 0, 0.35f * color.a};
        // Recorded before the text so that it lies underneath. Both use the same texture, so they
        // can share a draw call.
        batch_.Quad(q, img->texture);
    }
    UiQuad q;
    Corners(item, tr, q.p);
    q.color = color;
    batch_.Quad(q, img->texture);
}

}  // namespace lw
