#pragma once
// Off-screen buffers: a colour texture with depth, optionally drawn multisampled and resolved into the
// texture; and the shadow map's 16-bit depth texture.
#include "platform/sdl/render/GlHeaders.h"

namespace lw {

class RenderTarget {
  public:
    ~RenderTarget() { Release(); }
    // (Re)creates the buffers when size or samples differ; returns false when the driver refuses.
    // Without `depth` the target is colour only (a picture put together from others, never drawn in 3D).
    bool Ensure(int width, int height, int samples, bool depth = true);
    // Binds the buffer to draw into (the multisampled one when samples > 0).
    void BindForDrawing() const;
    // Resolves the multisampled buffer into the colour texture (no-op without MSAA).
    void Resolve() const;
    // The same for one rectangle (pixels, origin bottom-left).
    void Resolve(int x0, int y0, int x1, int y1) const;
    GLuint texture() const { return colorTex_; }
    GLuint resolvedFramebuffer() const { return fbo_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }
    void Release();

  private:
    int width_ = 0, height_ = 0, samples_ = -1;
    bool depth_ = true;
    GLuint fbo_ = 0, colorTex_ = 0, depthRb_ = 0;
    GLuint msFbo_ = 0, msColorRb_ = 0, msDepthRb_ = 0;
};

class ShadowMap {
  public:
    ~ShadowMap() { Release(); }
    bool Ensure(int size);
    void BindForDrawing() const;
    GLuint texture() const { return depthTex_; }
    int size() const { return size_; }
    void Release();

  private:
    int size_ = 0;
    GLuint fbo_ = 0, depthTex_ = 0;
};

}  // namespace lw
