/*
 * Manages the GL objects behind off-screen drawing: a colour texture with optional depth and
 * multisampling, and a depth-only shadow map. Both classes work the same way: Ensure compares the
 * request with the stored one, and on a difference frees everything and builds it again.
 * BindForDrawing then selects the framebuffer and viewport to draw into. A multisampled target
 * needs Resolve after drawing, because its texture holds the picture only once the samples have
 * been copied over. Ensure and Resolve leave framebuffer 0 bound when they do any work, so
 * BindForDrawing has to follow Ensure. The calls, and the destructors that release, need a current
 * GL context.
 */
#include "platform/sdl/render/RenderTarget.h"

#include <string>

#include "engine/core/Log.h"

namespace lw {

// Can be called repeatedly, since each name is deleted only when non-zero and zeroed afterwards.
// The sample count goes back to -1 rather than 0, because 0 is a valid request and must not match
// a released target.
void RenderTarget::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (colorTex_) glDeleteTextures(1, &colorTex_);
    if (depthRb_) glDeleteRenderbuffers(1, &depthRb_);
    if (msFbo_) glDeleteFramebuffers(1, &msFbo_);
    if (msColorRb_) glDeleteRenderbuffers(1, &msColorRb_);
    if (msDepthRb_) glDeleteRenderbuffers(1, &msDepthRb_);
    fbo_ = colorTex_ = depthRb_ = msFbo_ = msColorRb_ = msDepthRb_ = 0;
    width_ = height_ = 0;
    samples_ = -1;
}

// The stored values are those asked for, not those the driver granted. A change in any one of the
// four rebuilds all the buffers, so texture names read earlier are stale after a rebuild.
bool RenderTarget::Ensure(int width, int height, int samples, bool depth) {
    if (width == width_ && height == height_ && samples == samples_ && depth == depth_) return true;
    Release();
    width_ = width;
    height_ = height;
    samples_ = samples;
    depth_ = depth;
    glGenTextures(1, &colorTex_);
    glBindTexture(GL_TEXTURE_2D, colorTex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTex_, 0);
    // A target without depth never gets a multisampled buffer, whatever sample count was asked
    // for.
    if (samples > 0 && depth) {
        glGenRenderbuffers(1, &msColorRb_);
        glBindRenderbuffer(GL_RENDERBUFFER, msColorRb_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glGenRenderbuffers(1, &msDepthRb_);
        glBindRenderbuffer(GL_RENDERBUFFER, msDepthRb_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &msFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColorRb_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msDepthRb_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Warning("Renderer: multisampling x" + std::to_string(samples) +
                         " unavailable, drawing without it");
            // Falling back leaves msFbo_ at 0, which sends drawing straight to fbo_ and turns
            // Resolve into a no-op. samples_ keeps the requested count, so the next call with the
            // same arguments does not try the refused mode again.
            glDeleteFramebuffers(1, &msFbo_);
            glDeleteRenderbuffers(1, &msColorRb_);
            glDeleteRenderbuffers(1, &msDepthRb_);
            msFbo_ = msColorRb_ = msDepthRb_ = 0;
        }
        // The depth attachment and the completeness check below act on whichever framebuffer is
        // bound, so the resolved one has to be bound again here.
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    }
    // Drawn into directly only without multisampling: only then does it need a depth buffer of its own.
    if (!msFbo_ && depth) {
        glGenRenderbuffers(1, &depthRb_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
    }
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok)
        Log::Error("Renderer: off-screen buffer " + std::to_string(width) + "x" + std::to_string(height) +
                   " is incomplete");
    return ok;
}

void RenderTarget::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo_ ? msFbo_ : fbo_);
    glViewport(0, 0, width_, height_);
}

void RenderTarget::Resolve() const {
    if (!msFbo_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    // Source and destination rectangles are equal because GL does not scale while resolving
    // samples. Only colour is copied; the multisampled depth stays behind.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Copies the rectangle to the same place in the texture and leaves the rest of the texture as it
// was, which is what a partial redraw relies on.
void RenderTarget::Resolve(int x0, int y0, int x1, int y1) const {
    if (!msFbo_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (depthTex_) glDeleteTextures(1, &depthTex_);
    fbo_ = depthTex_ = 0;
    size_ = 0;
}

// Size 0 matches the released state, so asking for 0 on an empty map returns true without creating
// anything.
bool ShadowMap::Ensure(int size) {
    if (size == size_) return true;
    Release();
    size_ = size;
    glGenTextures(1, &depthTex_);
    glBindTexture(GL_TEXTURE_2D, depthTex_);
    // 16-bit depth: half the memory of 24 bits (8 MB less at 2048 x 2048). The light's box is at most 320 m
    // deep, so a step is 5 mm, well under the depth bias the lit shader takes off before comparing.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    // Together with the compare mode below, linear filtering blends the results of neighbouring
    // depth comparisons instead of blending the depths themselves.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A shadow sampler now returns whether the reference depth is less than or equal to the stored
    // one, so 1 means lit and 0 means something nearer the light is in the way.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTex_, 0);
    GLenum none = GL_NONE;
    // There is no colour attachment, so colour output and reading are switched off for this
    // framebuffer.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Log::Error("Renderer: shadow map incomplete, shadows off");
        // This also puts size_ back to 0, so callers can tell from size() that there is no map,
        // and a later call with the same size tries again.
        Release();
    }
    return ok;
}

void ShadowMap::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
}

}  // namespace lw
