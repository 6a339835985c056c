/*
 * Collects 2D quads on the CPU and draws them with as few GL calls as their order allows. Quads
 * become vertices in one shared array, while runs remember which stretch of it uses which texture
 * and clip. A change of texture or clip closes the open run, so painting order is kept. Begin has
 * to come first because it sets the window height used to flip clips and pixel bounds. After that
 * a frame may be stamped, drawn or dropped.
 */
#include "platform/sdl/ui/UiBatch.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/render/RenderMath.h"

namespace lw {

namespace {
// The attribute offsets in Init (0, 2, 4, 8, 12) and the insert in Quad follow this layout, so all
// three must change together.
constexpr int kFloatsPerVertex = 13;  // pos 2, uv 2, colour 4, shape 4, radius 1
}

UiBatch::~UiBatch() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
}

bool UiBatch::Init() {
    if (!program_.Build("ui", shaders::kUiVertex, shaders::kUiFragment)) return false;
    projLoc_ = program_.Loc("uProj");
    texLoc_ = program_.Loc("uTex");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array remembers the buffer bound at each attribute call, so vbo_ has to be bound
    // before the attributes are set.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    auto attr = [&](GLuint index, GLint count, int offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(static_cast<uintptr_t>(offset * sizeof(float))));
    };
    attr(0, 2, 0);
    attr(1, 2, 2);
    attr(2, 4, 4);
    attr(3, 4, 8);
    attr(4, 1, 12);
    glBindVertexArray(0);
    // Room for 512 quads of six vertices; the array still grows beyond that.
    vertices_.reserve(6 * kFloatsPerVertex * 512);
    return true;
}

void UiBatch::Begin(int windowWidth, int windowHeight) {
    width_ = windowWidth;
    height_ = windowHeight;
    drawCalls_ = 0;
    texture_ = 0;
    vertices_.clear();
    runs_.clear();
    runStart_ = 0;
    clip_[0] = clip_[1] = 0;
    clip_[2] = clip_[3] = -1;
}

void UiBatch::Rect(float x, float y, float w, float h, Color c, GLuint texture, float radius, Vec2 uv0,
                   Vec2 uv1) {
    UiQuad q;
    q.p[0] = {x, y};
    q.p[1] = {x + w, y};
    q.p[2] = {x + w, y + h};
    q.p[3] = {x, y + h};
    q.uv[0] = uv0;
    q.uv[1] = {uv1.x, uv0.y};
    q.uv[2] = uv1;
    q.uv[3] = {uv0.x, uv1.y};
    q.color = c;
    q.radius = radius;
    Quad(q, texture);
}

void UiBatch::Quad(const UiQuad& q, GLuint texture) {
    // The old run must be closed before texture_ changes, since Flush stores the current texture
    // with it.
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
    // Shape space for rounded corners: offsets from the centre along the quad's own edges.
    Vec2 ex = q.p[1] - q.p[0], ey = q.p[3] - q.p[0];
    float hw = std::hypot(ex.x, ex.y) * 0.5f, hh = std::hypot(ey.x, ey.y) * 0.5f;
    // A radius cannot exceed half the shorter side: a 100 x 40 quad asking for 30 gets 20.
    float radius = std::min(q.radius, std::min(hw, hh));
    // Two triangles sharing the diagonal from top-left to bottom-right. Stamps counts on exactly
    // six vertices per quad.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    const Vec2 local[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (int k : order) {
        const Vec2& p = q.p[k];
        vertices_.insert(vertices_.end(), {p.x, p.y, q.uv[k].x, q.uv[k].y, q.color.r, q.color.g, q.color.b,
                                           q.color.a, local[k].x, local[k].y, hw, hh, radius});
    }
}

// An empty run is not stored, so calling this repeatedly does no harm.
void UiBatch::Flush() {
    int end = static_cast<int>(vertices_.size() / kFloatsPerVertex);
    if (end > runStart_)
        runs_.push_back({texture_, runStart_, end - runStart_, {clip_[0], clip_[1], clip_[2], clip_[3]}});
    runStart_ = end;
}

void UiBatch::SetClip(float x, float y, float w, float h) {
    // Quads recorded so far keep the old clip, so their run is closed before the new one is set.
    Flush();
    if (w <= 0 || h <= 0) {
        clip_[0] = clip_[1] = 0;
        clip_[2] = clip_[3] = -1;
        return;
    }
    clip_[0] = static_cast<int>(std::floor(x));
    // The scissor counts from the bottom: in a window 600 high, y 100 with height 50 starts at
    // 450.
    clip_[1] = static_cast<int>(std::floor(height_ - (y + h)));
    clip_[2] = static_cast<int>(std::ceil(w));
    clip_[3] = static_cast<int>(std::ceil(h));
}

// The clip and the texture stay set; only recorded quads go.
void UiBatch::Discard() {
    vertices_.clear();
    runs_.clear();
    runStart_ = 0;
}

void UiBatch::Stamps(std::vector<ChangeStamp>& out) {
    // Closes the open run so its quads are stamped too. The recording itself stays, so End can
    // still draw it.
    Flush();
    out.clear();
    constexpr int kQuadFloats = 6 * kFloatsPerVertex;
    for (const Run& r : runs_) {
        PixelRect clip{r.clip[0], r.clip[1], r.clip[0] + r.clip[2], r.clip[1] + r.clip[3]};
        for (int v = r.first; v < r.first + r.count; v += 6) {
            const float* q = vertices_.data() + static_cast<size_t>(v) * kFloatsPerVertex;
            LookHash h;
            h.Add(q, kQuadFloats * sizeof(float));
            // The texture counts by its id, so new pixels under the same id leave the stamp
            // unchanged.
            h.Add(r.texture);
            h.Add(r.clip);
            float x0 = q[0], x1 = q[0], y0 = q[1], y1 = q[1];
            for (int k = 1; k < 6; ++k) {
                const float* p = q + k * kFloatsPerVertex;
                x0 = std::min(x0, p[0]), x1 = std::max(x1, p[0]);
                y0 = std::min(y0, p[1]), y1 = std::max(y1, p[1]);
            }
            // Window pixels (top-left origin) to the scissor's (bottom-left), a pixel grown for edges.
            PixelRect px{static_cast<int>(std::floor(x0)) - 1, height_ - static_cast<int>(std::ceil(y1)) - 1,
                         static_cast<int>(std::ceil(x1)) + 1, height_ - static_cast<int>(std::floor(y0)) + 1};
            // A quad counts only where its clip lets it show, so changes outside the clip do not
            // mark pixels.
            if (r.clip[2] >= 0) px = px.Intersection(clip);
            out.push_back({h.value, px, {}});
        }
    }
}

void UiBatch::End(GLuint framebuffer, const std::vector<PixelRect>* only, bool keep) {
    Flush();
    if (!runs_.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, width_, height_);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha uses its own factors so that coverage adds up in the target: 0.5 over 0.5 gives
        // 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        program_.Use();
        Mat4 proj = Mat4::Pixels(static_cast<float>(width_), static_cast<float>(height_));
        glUniformMatrix4fv(projLoc_, 1, GL_FALSE, proj.m);
        glUniform1i(texLoc_, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        // All runs share this one upload and address it by their first vertex.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                     vertices_.data(), GL_STREAM_DRAW);
        if (only) {
            // Each run once per rectangle, cut to the run's own clip.
            glEnable(GL_SCISSOR_TEST);
            // Runs are the inner loop, so each rectangle is painted in recorded order. The
            // rectangles should not overlap, or translucent quads blend twice there.
            for (const PixelRect& part : *only)
                for (const Run& r : runs_) {
                    PixelRect box = part;
                    if (r.clip[2] >= 0)
                        box = box.Intersection(
                            {r.clip[0], r.clip[1], r.clip[0] + r.clip[2], r.clip[1] + r.clip[3]});
                    if (box.empty()) continue;
                    glScissor(box.x0, box.y0, box.width(), box.height());
                    glBindTexture(GL_TEXTURE_2D, r.texture);
                    glDrawArrays(GL_TRIANGLES, r.first, r.count);
                    ++drawCalls_;
                }
        } else {
            // Tracks whether the scissor test is on, so it is switched only when clipping starts
            // or stops between runs.
            bool clipped = false;
            for (const Run& r : runs_) {
                bool clip = r.clip[2] >= 0;
                if (clip) {
                    if (!clipped) glEnable(GL_SCISSOR_TEST);
                    glScissor(r.clip[0], r.clip[1], r.clip[2], r.clip[3]);
                } else if (clipped) {
                    glDisable(GL_SCISSOR_TEST);
                }
                clipped = clip;
                glBindTexture(GL_TEXTURE_2D, r.texture);
                glDrawArrays(GL_TRIANGLES, r.first, r.count);
                ++drawCalls_;
            }
        }
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
    }
    // With keep, the vertices and runs stay for another End; Begin or Discard then clears them.
    if (!keep) Discard();
}

}  // namespace lw
