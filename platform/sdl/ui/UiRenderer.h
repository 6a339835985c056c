#pragma once
// Draws the engine's UI model: every canvas of the current and persistent scenes in sorting order, their
// images (plain, sprite, sliced, filled, render textures "rt:NAME"), texts, and the tints of buttons,
// sliders and scroll bars (pressed controls also sink a little), with canvas-group opacity.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "platform/sdl/render/TextureCache.h"
#include "platform/sdl/ui/CanvasMapping.h"
#include "platform/sdl/ui/RichText.h"
#include "platform/sdl/ui/TextRenderer.h"
#include "platform/sdl/ui/UiBatch.h"

namespace lw {

class Scene;
class GameObject;
class Graphic;
class Image;
class Text;

class UiRenderer {
  public:
    UiRenderer(UiBatch& batch, TextureCache& textures, TextRenderer& text)
        : batch_(batch), textures_(textures), text_(text) {}
    std::function<GLuint(std::string_view)> renderTexture;  // live render texture by name, 0 when none

    // Walks and sorts the UI of `scenes` for a window of the given size, and finds the topmost plain,
    // opaque image that covers the whole window (nothing under it can be seen).
    void Prepare(const std::vector<const Scene*>& scenes, const CanvasMapping& mapping, int windowWidth,
                 int windowHeight);
    // Draws what the last Prepare found, from the covering image up.
    void Draw();
    // True when the last Prepare found the window fully covered and no render texture is shown: the
    // 3D view under the UI need not be drawn.
    bool hidesScene() const { return cover_ >= 0 && !showsRenderTexture_; }
    int drawnGraphics() const { return drawn_; }
    // Milliseconds of the last Draw spent walking and sorting the UI tree (no GL in that part).
    double walkMs() const { return walkMs_; }

  private:
    struct Item {
        const Graphic* graphic;
        RectFrame frame;
        float angle;  // degrees, counter-clockwise on the canvas
        Color tint;
        int order;
        int sequence;
    };
    Color FinalColor(const Item& item) const;
    bool CoversWindow(const Item& item, Color color, int windowWidth, int windowHeight) const;
    void Visit(const GameObject& object, const RectFrame& parent, float angle, Color tint, int order);
    void DrawImage(const Image& image, const Item& item, Color color);
    void DrawText(const Text& text, const Item& item, Color color);
    void Corners(const Item& item, const Rect& r, Vec2 out[4]) const;

    UiBatch& batch_;
    TextureCache& textures_;
    TextRenderer& text_;
    CanvasMapping map_;
    std::vector<Item> items_;
    std::vector<std::pair<const Graphic*, Color>> tints_;
    RichTextLook look_;  // reused for every text
    int sequence_ = 0;
    int cover_ = -1;  // index in items_ of the topmost image covering the window, -1 when none
    bool showsRenderTexture_ = false;
    int drawn_ = 0;
    double walkMs_ = 0;
};

}  // namespace lw
