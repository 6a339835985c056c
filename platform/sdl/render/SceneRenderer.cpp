/*
 * Draws a collected FrameScene into an off-screen target and copies that to a framebuffer. Render
 * sets up the light, asks PlanPartial whether the last picture can be kept, and then either
 * redraws only the changed rectangles or runs the whole frame: shadow map, render-texture cameras,
 * screen cameras, resolve. DrawView draws one camera's view: opaque meshes, sky, skid marks, then
 * transparent meshes. The passes share cached GL state (program, texture, culling), which must be
 * reset whenever other code changes it. Init comes before Render, and Present or PresentRect after
 * it.
 */
#include "platform/sdl/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "platform/sdl/render/Frustum.h"

namespace lw {

namespace {

const RenderSettings& DefaultSettings() {
    static RenderSettings settings;
    return settings;
}

// The axes become the rows of the rotation and the last column moves the eye to the origin. It
// takes axes directly because the light's frame is built from cross products, not from a
// quaternion. The axes must be unit length and perpendicular.
Mat4 ViewFromAxes(Vec3 eye, Vec3 x, Vec3 y, Vec3 z) {
    Mat4 r;
    r.at(0, 0) = x.x, r.at(0, 1) = x.y, r.at(0, 2) = x.z, r.at(0, 3) = -Dot(x, eye);
    r.at(1, 0) = y.x, r.at(1, 1) = y.y, r.at(1, 2) = y.z, r.at(1, 3) = -Dot(y, eye);
    r.at(2, 0) = z.x, r.at(2, 1) = z.y, r.at(2, 2) = z.z, r.at(2, 3) = -Dot(z, eye);
    return r;
}

// These kinds are drawn with culling off, so they show from both sides. When opaque they are drawn
// before the closed shapes, and when transparent they need one pass instead of two.
bool OneSided(MeshKind kind) {
    return kind == MeshKind::Plane || kind == MeshKind::Quad || kind == MeshKind::Water ||
           kind == MeshKind::Arrow;
}

void SetColor3(GLint loc, Color c, float scale = 1) {
    glUniform3f(loc, c.r * scale, c.g * scale, c.b * scale);
}

}  // namespace

SceneRenderer::~SceneRenderer() {
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
    if (skidVao_) glDeleteVertexArrays(1, &skidVao_);
    if (skidVbo_) glDeleteBuffers(1, &skidVbo_);
}

// Does one step per call and returns true when nothing is left to do, so the caller can spread the
// work over several frames. The step counter is not reset here, so later calls return true at
// once.
bool SceneRenderer::PrepareFirstView(int renderWidth, int renderHeight, int windowWidth, int windowHeight,
                                     int quality) {
    if (programsFailed_) return true;
    QualityPreset preset = QualityPresetFor(quality);
    switch (firstViewSteps_++) {
        case 0:
            if (!EnsurePrograms()) return true;
            if (preset.shadowMapSize > 0) shadowMap_.Ensure(preset.shadowMapSize);
            // Clearing and resolving make the driver touch the new buffers now instead of during
            // the first real frame.
            if (sceneTarget_.Ensure(renderWidth, renderHeight, preset.msaa)) {
                sceneTarget_.BindForDrawing();
                glClearColor(0, 0, 0, 1);
                glDepthMask(GL_TRUE);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                sceneTarget_.Resolve();
            }
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        case 1: {
            if (sceneTarget_.width() <= 0) return true;
            // The same copy as the frame's (a copy at the same size takes other pixel code than a scaled
            // one), held to the window's bottom-left pixel by the scissor. That pixel is read first and
            // cleared back to what it was: nothing of this shows, whatever the next frame draws.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, 1, 1);
            unsigned char px[4] = {0, 0, 0, 255};
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
            // Only the read side changes, so the copy still goes to the window's framebuffer. The
            // scissor set above limits both the copy and the clear that follows to one pixel.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneTarget_.resolvedFramebuffer());
            glBlitFramebuffer(0, 0, sceneTarget_.width(), sceneTarget_.height(), 0, 0, windowWidth,
                              windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glClearColor(px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
            return true;
        }
        default:
            return true;
    }
}

bool SceneRenderer::Init() {
    // The 3D programs are built when a scene's first frame draws with them (or readied in the splash's
    // spare frames), so the first frame waits only for the UI's program.
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &skidVao_);
    glGenBuffers(1, &skidVbo_);
    glBindVertexArray(skidVao_);
    glBindBuffer(GL_ARRAY_BUFFER, skidVbo_);
    glEnableVertexAttribArray(0);
    // Each vertex is seven floats: position in the first three, colour with alpha in the other
    // four. That is a stride of 28 bytes with the colour at byte 12, and DrawSkidMarks must fill
    // the buffer in this order.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

// The far clip is kept beside the matrices because the fog is limited by it, and the inverse
// because the sky pass needs it.
SceneRenderer::View SceneRenderer::MakeView(const CameraItem& cam, float aspect, float drawDistance) const {
    View v;
    const Camera& c = *cam.camera;
    v.farClip = CameraFarClip(c, drawDistance);
    v.viewProj = CameraViewProjection(cam, aspect, drawDistance);
    v.invViewProj = v.viewProj.Inverse();
    v.eye = cam.position;
    v.mirrored = c.mirrored;
    v.sky = c.clear == CameraClear::Sky;
    return v;
}

// The update starts out as the whole picture and is narrowed only on the partial path, so early
// returns and full frames both report everything as changed.
void SceneRenderer::Render(const FrameScene& frame, const RenderFrameInfo& info, bool partial) {
    update_.all = true;
    update_.rects.clear();
    if (!EnsurePrograms()) return;
    info_ = info;
    preset_ = QualityPresetFor(info.quality);
    stats_ = {};
    liveTargets_.clear();
    glEnable(GL_DEPTH_TEST);
    // With less-or-equal, a flat piece drawn later at the same depth replaces the earlier one,
    // which the scene-order drawing of flat pieces depends on.
    glDepthFunc(GL_LEQUAL);

    const CameraItem* focus = nullptr;
    for (const CameraItem& c : frame.cameras)
        if (c.camera->targetTexture.empty()) focus = &c;  // the highest screen camera leads the shadows
    bool shadows =
        focus && frame.sun && frame.sun->shadows != LightShadows::None && preset_.shadowMapSize > 0;
    // This has to come before PlanPartial, which uses the light matrix and the tap count to work
    // out which shadow texels each caster touches.
    if (shadows) SetUpLight(frame, *focus);

    int samples = preset_.msaa;
    if (!sceneTarget_.Ensure(info.renderWidth, info.renderHeight, samples)) {
        lastLookValid_ = false;
        return;
    }
    DirtyRegion screen, shadowRects;
    // PlanPartial stands first in the condition so that it runs even when a partial draw is not
    // wanted. It records this frame's look and stamps, which the next frame is compared with.
    if (PlanPartial(frame, focus, shadows, screen, shadowRects) && partial) {
        update_.all = false;
        update_.rects = screen.rects();
        if (!shadowRects.empty()) ShadowPass(frame, &shadowRects.rects());
        // A failed shadow map has size 0, so this test also turns shadows off when there is no
        // usable map. When no shadow rectangle changed, the map from an earlier frame is used
        // again.
        shadowsOn_ = shadows && shadowMap_.size() == preset_.shadowMapSize;
        // Nothing visible changed, so the target still holds the right picture.
        if (screen.empty()) return;
        const RenderSettings& rs = frame.settings ? *frame.settings : DefaultSettings();
        const Camera& cam = *focus->camera;
        Color cc = cam.clear == CameraClear::SolidColor ? cam.clearColor : rs.skyHorizon;
        View view =
            MakeView(*focus, static_cast<float>(info.renderWidth) / info.renderHeight, preset_.drawDistance);
        // The viewport stays the full buffer and only the scissor moves, so geometry lands on the
        // same pixels as in a full draw and the redrawn parts join up with the old ones.
        sceneTarget_.BindForDrawing();
        glEnable(GL_SCISSOR_TEST);
        for (const PixelRect& r : screen.rects()) {
            glScissor(r.x0, r.y0, r.width(), r.height());
            glClearColor(cc.r, cc.g, cc.b, 1);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            DrawView(frame, view);
        }
        glDisable(GL_SCISSOR_TEST);
        // Resolving waits until every rectangle is drawn, because Resolve unbinds the target.
        for (const PixelRect& r : screen.rects()) sceneTarget_.Resolve(r.x0, r.y0, r.x1, r.y1);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }

    // ShadowPass sets this to true only after it has filled the map, so a failure there leaves the
    // frame without shadows.
    shadowsOn_ = false;
    if (shadows) ShadowPass(frame, nullptr);

    // Render-texture cameras first, so screens and UI can show them this frame.
    for (const CameraItem& c : frame.cameras) {
        const Camera& cam = *c.camera;
        if (cam.targetTexture.empty()) continue;
        auto& target = cameraTargets_[cam.targetTexture];
        if (!target) target = std::make_unique<RenderTarget>();
        // Sizes below 16 are raised to 16, which also keeps the aspect division below away from
        // zero. A target that cannot be made is skipped and does not count as live.
        if (!target->Ensure(std::max(16, cam.targetWidth), std::max(16, cam.targetHeight), 0)) continue;
        target->BindForDrawing();
        Color cc = cam.clearColor;
        glClearColor(cc.r, cc.g, cc.b, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        View v = MakeView(c, static_cast<float>(target->width()) / target->height(), preset_.drawDistance);
        DrawView(frame, v);
        liveTargets_.push_back(cam.targetTexture);
    }

    sceneTarget_.BindForDrawing();
    const RenderSettings& rs = frame.settings ? *frame.settings : DefaultSettings();
    glClearColor(rs.skyHorizon.r, rs.skyHorizon.g, rs.skyHorizon.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const CameraItem& c : frame.cameras) {
        const Camera& cam = *c.camera;
        if (!cam.targetTexture.empty()) continue;
        int vx = static_cast<int>(cam.viewport.x * info.renderWidth);
        int vy = static_cast<int>(cam.viewport.y * info.renderHeight);
        // A viewport of at least one pixel keeps the aspect ratio finite. At a render width of
        // 1280, a viewport width of 0.5 gives 640 pixels.
        int vw = std::max(1, static_cast<int>(cam.viewport.width * info.renderWidth));
        int vh = std::max(1, static_cast<int>(cam.viewport.height * info.renderHeight));
        glViewport(vx, vy, vw, vh);
        glEnable(GL_SCISSOR_TEST);
        glScissor(vx, vy, vw, vh);
        if (cam.clear == CameraClear::SolidColor) {
            glClearColor(cam.clearColor.r, cam.clearColor.g, cam.clearColor.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else {
            // Only depth is cleared, so a camera without a solid colour keeps the picture of the
            // cameras before it wherever it draws nothing.
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
        DrawView(frame, MakeView(c, static_cast<float>(vw) / vh, preset_.drawDistance));
    }
    sceneTarget_.Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Returns true when the last picture can be kept apart from the rectangles in `screen` and
// `shadowMap`. Even when it returns false it updates the stored look, and the stamps too if the
// scene allows partial drawing at all.
bool SceneRenderer::PlanPartial(const FrameScene& frame, const CameraItem* focus, bool shadows,
                                DirtyRegion& screen, DirtyRegion& shadowMap) {
    SceneLook look = LookOfScene(frame, info_.renderWidth, info_.renderHeight, info_.quality);
    // A texture loaded or changed since the last frame may show anywhere.
    LookHash whole;
    whole.Add(look.whole);
    whole.Add(seenUploads_);
    whole.Add(sceneTarget_.samples());
    // The hash alone is not enough: the previous frame must also have left stamps to compare with,
    // which lastLookValid_ records before it is overwritten below.
    bool same = lastLookValid_ && whole.value == lastLook_;
    lastLook_ = whole.value;
    lastLookValid_ = look.partial && focus;
    if (!lastLookValid_) return false;
    StampView sv;
    sv.viewProj =
        MakeView(*focus, static_cast<float>(info_.renderWidth) / info_.renderHeight, preset_.drawDistance)
            .viewProj;
    sv.width = info_.renderWidth;
    sv.height = info_.renderHeight;
    sv.shadows = shadows;
    sv.lightViewProj = lightViewProj_;
    sv.shadowSize = preset_.shadowMapSize;
    // The margin grows with the filter width chosen in SetUpLight: 12 taps give 3 texels, 5 give 2
    // and a single tap gives 1. Changing the tap counts there means checking these limits too.
    sv.shadowMargin = shadowTaps_ >= 12 ? 3 : shadowTaps_ >= 5 ? 2 : 1;
    sv.sunForward = frame.sunForward;
    StampItems(frame, sv, stamps_);
    screen.Reset(info_.renderWidth, info_.renderHeight);
    shadowMap.Reset(preset_.shadowMapSize, preset_.shadowMapSize);
    if (same) AddChanges(lastStamps_, stamps_, screen, &shadowMap);
    // The new stamps become the reference for the next frame, and the old vector's storage is
    // reused for the next set.
    lastStamps_.swap(stamps_);
    // Once the region has grown to the whole screen, the ordinary full draw takes over.
    return same && !screen.all();
}

// Stretches the resolved picture to the window, so the render size may differ from the window
// size; linear filtering smooths the scaling.
void SceneRenderer::Present(int windowWidth, int windowHeight, GLuint framebuffer) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneTarget_.resolvedFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, sceneTarget_.width(), sceneTarget_.height(), 0, 0, windowWidth, windowHeight,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The same coordinates are used on both sides, so this suits only a target of the same size as the
// framebuffer. Present handles scaling.
void SceneRenderer::PresentRect(const PixelRect& r, GLuint framebuffer) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneTarget_.resolvedFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(r.x0, r.y0, r.x1, r.y1, r.x0, r.y0, r.x1, r.y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Targets stay allocated after their camera stops drawing, so the name is first looked up among
// those drawn in the last Render. Otherwise an old picture could be shown as current.
GLuint SceneRenderer::LiveRenderTexture(std::string_view name) const {
    for (const std::string& n : liveTargets_)
        if (n == name) {
            auto it = cameraTargets_.find(name);
            return it != cameraTargets_.end() ? it->second->texture() : 0;
        }
    return 0;
}

void SceneRenderer::SetUpLight(const FrameScene& frame, const CameraItem& focus) {
    Vec3 L = frame.sunForward;
    // A cross product with a nearly parallel vector is close to zero and has no usable direction.
    // For a sun straight overhead, L is (0, -1, 0), so z serves as the hint instead of y.
    Vec3 upHint = std::fabs(L.y) > 0.95f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    Vec3 x = Cross(upHint, L).Normalized();
    Vec3 y = Cross(L, x);
    float half = preset_.shadowMapSize >= 4096 ? 45.0f : 35.0f;
    Vec3 fwd = focus.rotation.Forward();
    // Most of the box should lie in front of the camera, so its centre is pushed ahead along the
    // ground: 35 x 0.55 = 19.25 units, or 24.75 for the larger box.
    Vec3 center = focus.position + Vec3{fwd.x, 0, fwd.z}.Normalized() * (half * 0.55f);
    center.y = 0;
    // Snap the centre to whole shadow texels so edges do not crawl as the camera moves.
    float texel = 2 * half / preset_.shadowMapSize;
    // With a 2048 map and a half size of 35, a texel is 70 / 2048 = 0.0342 units, so a coordinate
    // of 10 becomes 292 texels, or 9.98. The distance along the light is not snapped, as it does
    // not shift the texel grid.
    float cx = std::floor(Dot(center, x) / texel) * texel, cy = std::floor(Dot(center, y) / texel) * texel;
    float cz = Dot(center, L);
    Vec3 snapped = x * cx + y * cy + L * cz;
    // The light's eye sits 150 units back from the centre. With depth running from 1 to 320,
    // casters up to 149 units towards the sun and receivers up to 170 units beyond the centre fit
    // in.
    Mat4 view = ViewFromAxes(snapped - L * 150.0f, x, y, L);
    lightViewProj_ = Mat4::Ortho(half, half, 1.0f, 320.0f) * view;
    shadowTexel_ = 1.0f / preset_.shadowMapSize;
    // Hard shadows take one tap at any quality. Soft ones take 12 for a sample setting of 3 or
    // more, 5 for 2, and otherwise 1.
    shadowTaps_ = frame.sun->shadows == LightShadows::Hard ? 1
                                                           : (preset_.shadowSamples >= 3   ? 12
                                                              : preset_.shadowSamples == 2 ? 5
                                                                                           : 1);
}

// A null `rects` redraws the whole map. Otherwise only the given rectangles are cleared and
// redrawn, and the texels outside them keep their depth from earlier frames.
void SceneRenderer::ShadowPass(const FrameScene& frame, const std::vector<PixelRect>* rects) {
    if (!shadowMap_.Ensure(preset_.shadowMapSize)) return;
    ExtractFrustumPlanes(lightViewProj_, planes_);
    shadowMap_.BindForDrawing();
    glDepthMask(GL_TRUE);
    // Both sides of a mesh write depth, so open shapes cast a shadow whichever way they face the
    // light.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Slope offset only: a constant one counts in the 16-bit map's depth steps (5 mm each here), and even a
    // few of them lift the shadows off the ground under the cars.
    glPolygonOffset(1.5f, 0.0f);
    depth_.Use();
    glUniformMatrix4fv(depthLightVp_, 1, GL_FALSE, lightViewProj_.m);
    auto drawCasters = [&] {
        for (const DrawItem& item : frame.items) {
            const MeshRenderer& r = *item.renderer;
            // Flat ground pieces (ground, bays, arrows, water) take shadows but cast none worth drawing.
            if (!CastsShadow(r)) continue;
            if (!SphereInFrustum(planes_, item.center, item.radius)) continue;
            glUniformMatrix4fv(depthModel_, 1, GL_FALSE, item.model.m);
            meshes_.Get(r).Draw();
            ++stats_.shadowCasters;
        }
    };
    if (!rects) {
        glClear(GL_DEPTH_BUFFER_BIT);
        drawCasters();
    } else {
        // The scissor limits the clear as well as the drawing. Every rectangle draws all casters
        // in the light's view again, so a caster across two rectangles is counted twice in the
        // statistics.
        glEnable(GL_SCISSOR_TEST);
        for (const PixelRect& r : *rects) {
            glScissor(r.x0, r.y0, r.width(), r.height());
            glClear(GL_DEPTH_BUFFER_BIT);
            drawCasters();
        }
        glDisable(GL_SCISSOR_TEST);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    shadowsOn_ = true;
}

// Reads the frame and view through viewFrame_ and view_, which DrawView sets and clears, so it may
// run only while a view is being drawn.
void SceneRenderer::SetFrameUniforms(LitProgram& lit) {
    const FrameScene& frame = *viewFrame_;
    const View& view = *view_;
    const LitLocations& loc = lit.loc;
    const RenderSettings& rs = frame.settings ? *frame.settings : DefaultSettings();
    glUniformMatrix4fv(loc.viewProj, 1, GL_FALSE, view.viewProj.m);
    glUniformMatrix4fv(loc.lightViewProj, 1, GL_FALSE, lightViewProj_.m);
    Vec3 toSun = -frame.sunForward;
    glUniform3f(loc.sunDir, toSun.x, toSun.y, toSun.z);
    float intensity = frame.sun ? frame.sun->intensity : 1.0f;
    SetColor3(loc.sunColor, frame.sun ? frame.sun->color : Color{1, 0.97f, 0.9f, 1}, intensity);
    SetColor3(loc.ambSky, rs.ambientSky);
    SetColor3(loc.ambGround, rs.ambientGround);
    glUniform3f(loc.eye, view.eye.x, view.eye.y, view.eye.z);
    // The shadow map sits on unit 1 and material textures on unit 0. Unit 0 must be active again
    // at the end, because DrawMesh binds without choosing a unit.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
    glUniform1i(loc.shadowMap, 1);
    glUniform1f(loc.shadowStrength, frame.sun ? Clamp01(frame.sun->shadowStrength) : 0.0f);
    glUniform1f(loc.shadowTexel, shadowTexel_);
    glUniform1i(loc.shadowTaps, shadowTaps_);
    // Fog is complete by the far clip at the latest, so distant things fade out before they are
    // cut off. A fog end of 200 with a far clip of 150 becomes 150, and the start is then at most
    // 90.
    float fogEnd = std::min(rs.fogEnd, view.farClip);
    float fogStart = std::min(rs.fogStart, fogEnd * 0.6f);
    glUniform4f(loc.fog, fogStart, fogEnd, rs.fog ? 1.0f : 0.0f, 0);
    SetColor3(loc.fogColor, rs.fogColor);
    glUniform1f(loc.time, info_.time);
    glUniform1f(loc.envOn, preset_.reflections ? 1.0f : 0.35f);
    SetColor3(loc.skyTop, rs.skyTop);
    SetColor3(loc.skyHorizon, rs.skyHorizon);
    glUniform1i(loc.tex, 0);
    glActiveTexture(GL_TEXTURE0);
}

// A material counts as transparent through its blend mode, through an alpha below 0.999, or
// through a texture with see-through pixels. The last test may load the texture.
bool SceneRenderer::IsTransparent(const DrawItem& item) {
    const Material& m = *item.renderer->material;
    if (m.blend == BlendMode::Transparent || m.color.a < 0.999f) return true;
    const GpuTexture* tex = Texture(m.mainTexture);
    return tex && tex->translucent;
}

const GpuTexture* SceneRenderer::Texture(std::string_view name) {
    // Get may upload the texture on first use. Comparing the counter before and after shows
    // whether this request did so.
    unsigned long before = textures_.uploads();
    const GpuTexture* tex = textures_.Get(name);
    if (textures_.uploads() != before) ++texturesMade_;
    return tex;
}

// A missing texture falls back to the shared water texture on water and to plain white elsewhere,
// so there is always a texture to bind.
GLuint SceneRenderer::TextureOf(const MeshRenderer& r) {
    const GpuTexture* tex = Texture(r.material->mainTexture);
    if (!tex && r.mesh == MeshKind::Water) tex = Texture("water");
    return tex ? tex->id : textures_.White();
}

// Needs the state DrawView prepares: front-face order, blending and depth writes are left as they
// are here. Program, texture and culling change only when they differ from the last draw.
void SceneRenderer::DrawMesh(const DrawItem& item, bool transparentPass) {
    const MeshRenderer& r = *item.renderer;
    const Material& m = *r.material;
    int variant = LitVariantOf(r);
    LitProgram* lit = UseLit(variant);
    if (!lit) return;
    const LitLocations& loc = lit->loc;
    // The lookup may upload, and uploading binds another texture, so it has to come before the
    // check that forgets the bound one.
    GLuint texId = TextureOf(r);
    primed_.emplace(preparedSamples_, variant, texId, transparentPass);  // counted when not made ahead
    if (textures_.uploads() != seenUploads_) {  // an upload since the last draw bound another texture
        seenUploads_ = textures_.uploads();
        boundTexture_ = 0;
    }
    if (texId != boundTexture_) {
        glBindTexture(GL_TEXTURE_2D, texId);
        boundTexture_ = texId;
    }
    glUniformMatrix4fv(loc.model, 1, GL_FALSE, item.model.m);
    float nm[9];
    // Normals need the inverse transpose because under uneven scaling the model matrix would tilt
    // them away from the surface.
    NormalMatrix(item.model, nm);
    glUniformMatrix3fv(loc.normalMat, 1, GL_FALSE, nm);
    glUniform4f(loc.uvTransform, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                m.mainTextureOffset.y);
    glUniform4f(loc.color, m.color.r, m.color.g, m.color.b, m.color.a);
    SetColor3(loc.specColor, m.specColor);
    glUniform1f(loc.gloss, Clamp01(m.glossiness));
    if (m.emission())
        SetColor3(loc.emission, m.emissionColor);
    else
        glUniform3f(loc.emission, 0, 0, 0);
    int cull = OneSided(r.mesh) ? 0 : 1;
    // DrawView sets the cached value to -1, which matches neither 0 nor 1, so the first mesh of a
    // view always sets the culling itself.
    if (cull != cullState_) {
        if (cull)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        cullState_ = cull;
    }
    const GpuMesh& mesh = meshes_.Get(r);
    if (transparentPass && !OneSided(r.mesh)) {
        // Back faces first, then front faces, so closed see-through shapes read right.
        glCullFace(GL_FRONT);
        mesh.Draw();
        glCullFace(GL_BACK);
        ++stats_.drawCalls;
    }
    mesh.Draw();
    ++stats_.drawCalls;
    stats_.triangles += mesh.indexCount / 3;
}

// Draws into whatever framebuffer, viewport and scissor the caller has set. It starts by setting
// the GL state it needs and ends with depth writes on and blending and culling off, which later
// clears and passes expect.
void SceneRenderer::DrawView(const FrameScene& frame, const View& view) {
    ExtractFrustumPlanes(view.viewProj, planes_);
    // Mirroring reverses the order in which a triangle's corners appear on screen, so the
    // front-face rule flips with it. Otherwise culling would remove the visible sides.
    glFrontFace(view.mirrored ? GL_CCW : GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    viewFrame_ = &frame;
    view_ = &view;
    // The camera differs from view to view, so every lit program has to receive its per-view
    // uniforms again.
    for (LitProgram& lit : lit_) lit.frameSet = false;
    current_ = nullptr;
    // Other code may have bound textures or changed culling since the last view, so nothing is
    // assumed about either.
    boundTexture_ = 0;
    cullState_ = -1;
    // Once a frame for each kind of target (a frame drawn in parts comes here once a part).
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    if (info_.time != preparedTime_ || samples != preparedSamples_) {
        preparedTime_ = info_.time;
        preparedSamples_ = samples;
        WarmScaledPresent();
        Prepare(frame.items, true, samples);
        Prepare(frame.dormant, false, samples);
    }
    transparent_.clear();
    closed_.clear();
    // Flat pieces (ground, bays, markings) go first in scene order, so the ones laid over others stay on
    // top; closed shapes follow nearest first, so the depth test spares the pixels hidden behind them.
    for (const DrawItem& item : frame.items) {
        if (!SphereInFrustum(planes_, item.center, item.radius)) {
            ++stats_.culled;
            continue;
        }
        // Squared distances sort in the same order as real ones, so no square root is taken: 3 and
        // 4 units compare as 9 and 16.
        Vec3 d = item.center - view.eye;
        if (IsTransparent(item)) {
            transparent_.push_back({Dot(d, d), &item});
            continue;
        }
        if (OneSided(item.renderer->mesh))
            DrawMesh(item, false);
        else
            closed_.push_back({Dot(d, d), &item});
    }
    std::stable_sort(closed_.begin(), closed_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [dist, item] : closed_) DrawMesh(*item, false);
    if (view.sky) DrawSky(frame, view);
    // Sky and skid marks come after the opaque meshes and before the transparent ones, which blend
    // with whatever is already in the buffer.
    DrawSkidMarks(frame, view);
    if (!transparent_.empty()) {
        // Blending depends on order, so the farthest goes first and each nearer surface is laid
        // over what lies behind it.
        std::sort(transparent_.begin(), transparent_.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        glEnable(GL_BLEND);
        // Alpha has its own factors so that an opaque target stays opaque: a source alpha of 0.5
        // over 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Depth is still tested but not written, so a see-through surface does not hide another
        // one drawn after it.
        glDepthMask(GL_FALSE);
        // The sky and skid mark passes change culling without updating the cache, so it is reset
        // before DrawMesh relies on it again.
        boundTexture_ = 0;
        cullState_ = -1;
        for (const auto& [dist, item] : transparent_) DrawMesh(*item, true);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    viewFrame_ = nullptr;
    view_ = nullptr;
    current_ = nullptr;
}

void SceneRenderer::DrawSky(const FrameScene& frame, const View& view) {
    const RenderSettings& rs = frame.settings ? *frame.settings : DefaultSettings();
    // Clouds from quality 2 up.
    if (info_.quality >= 2 && !built_[5] && !BuildProgram(5)) return;
    const ShaderProgram& sky = info_.quality >= 2 ? skyClouds_ : sky_;
    sky.Use();
    glUniformMatrix4fv(sky.Loc("uInvViewProj"), 1, GL_FALSE, view.invViewProj.m);
    SetColor3(sky.Loc("uSkyTop"), rs.skyTop);
    SetColor3(sky.Loc("uSkyHorizon"), rs.skyHorizon);
    SetColor3(sky.Loc("uGround"), rs.groundColor);
    Vec3 toSun = -frame.sunForward;
    glUniform3f(sky.Loc("uSunDir"), toSun.x, toSun.y, toSun.z);
    SetColor3(sky.Loc("uSunColor"), frame.sun ? frame.sun->color : Color{1, 0.97f, 0.9f, 1});
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // The three vertices carry no attributes, but a core profile still needs a vertex array bound
    // to draw them.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    ++stats_.drawCalls;
    // Another program is now in use, so the remembered lit program is dropped and the next mesh
    // selects its own again.
    current_ = nullptr;
}

void SceneRenderer::DrawSkidMarks(const FrameScene& frame, const View& view) {
    if (frame.skidMarks.empty()) return;
    // The vertex buffer is rebuilt only when the number of mark sets or one of their versions
    // changes; otherwise the last upload is drawn again.
    bool changed = skidVersions_.size() != frame.skidMarks.size();
    skidVersions_.resize(frame.skidMarks.size());
    for (size_t i = 0; i < frame.skidMarks.size(); ++i)
        if (skidVersions_[i] != frame.skidMarks[i]->version()) {
            skidVersions_[i] = frame.skidMarks[i]->version();
            changed = true;
        }
    if (changed) {
        skidVertices_.clear();
        for (const SkidMarks* marks : frame.skidMarks) {
            Color c = marks->color;
            for (const SkidSegment& s : marks->segments()) {
                Vec3 along = s.b - s.a;
                // Each segment becomes a flat quad lying on the surface: the side vector is
                // perpendicular to both the normal and the direction of travel. A width of 0.2
                // puts the edges 0.1 to each side.
                Vec3 side = Cross(s.normal, along).Normalized() * (s.width * 0.5f);
                // Raising the strip by 0.02 along the normal keeps it from flickering against the
                // ground at nearly equal depth.
                Vec3 lift = s.normal * 0.02f;
                Vec3 p[4] = {s.a - side + lift, s.a + side + lift, s.b + side + lift, s.b - side + lift};
                float alpha[4] = {s.alphaA, s.alphaA, s.alphaB, s.alphaB};
                // Two triangles share the diagonal from corner 0 to corner 2, so each segment adds
                // 6 vertices, or 42 floats. Alpha runs from alphaA at the start to alphaB at the
                // end.
                const int order[6] = {0, 1, 2, 0, 2, 3};
                for (int k : order)
                    skidVertices_.insert(skidVertices_.end(),
                                         {p[k].x, p[k].y, p[k].z, c.r, c.g, c.b, c.a * alpha[k]});
            }
        }
        skidVertexCount_ = skidVertices_.size() / 7;
        glBindBuffer(GL_ARRAY_BUFFER, skidVbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(skidVertices_.size() * sizeof(float)),
                     skidVertices_.data(), GL_DYNAMIC_DRAW);
    }
    if (skidVertexCount_ == 0) return;
    primed_.emplace(preparedSamples_, -1, 0, true);
    color_.Use();
    glUniformMatrix4fv(color_.Loc("uViewProj"), 1, GL_FALSE, view.viewProj.m);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Marks are hidden by things in front of them but write no depth, so overlapping segments
    // blend instead of cutting each other out.
    glDepthMask(GL_FALSE);
    glBindVertexArray(skidVao_);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(skidVertexCount_));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    ++stats_.drawCalls;
    current_ = nullptr;
}

}  // namespace lw
