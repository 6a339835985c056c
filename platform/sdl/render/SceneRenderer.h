#pragma once
// Draws the 3D scene: a shadow pass from the sun, then every camera in depth order (render-texture
// cameras into their textures, screen cameras into the scene buffer at the rendering resolution), each
// with opaque meshes, the sky, skid marks and transparent meshes back to front, with fog.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/QualityPreset.h"
#include "platform/sdl/render/GpuMesh.h"
#include "platform/sdl/render/RenderTarget.h"
#include "platform/sdl/render/SceneChanges.h"
#include "platform/sdl/render/SceneCollector.h"
#include "platform/sdl/render/ShaderProgram.h"
#include "platform/sdl/render/TextureCache.h"

namespace lw {

struct RenderFrameInfo {
    int renderWidth = 1280, renderHeight = 720;  // the scene buffer
    int quality = 4;
    float time = 0;
};

// What the last Render drew: all of the scene buffer, or only these rectangles (none: nothing changed).
struct SceneUpdate {
    bool all = true;
    std::vector<PixelRect> rects;
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int shadowCasters = 0;
    int culled = 0;
};

class SceneRenderer {
  public:
    explicit SceneRenderer(TextureCache& textures) : textures_(textures) {}
    ~SceneRenderer();
    // Makes the buffers; builds no program yet.
    bool Init();
    int programsBuilt() const;
    // What the renderer has made so far: meshes on the GPU and the draw states it has shown the driver
    // (program, texture, blending, target), whose pixel code the driver makes the first time it sees one.
    // A frame that adds to these pays for it, so a scene's first frame makes them for all its pieces.
    size_t meshesMade() const { return meshes_.size(); }
    unsigned long texturesMade() const { return texturesMade_; }  // uploads of the 3D view's textures
    size_t statesPrimed() const { return primed_.size(); }
    // Spare time before the first 3D view (the splash's frames), one piece a call; true once all is done.
    // It builds the 3D programs, makes the shadow map and the scene buffer at the sizes given, and does each
    // of the frame's two copies once (the multisampled buffer resolved; the scene buffer onto the window's
    // back buffer, on its bottom-left pixel, which is put back as it was): a software rasteriser makes its
    // pixel code for a copy the first time it does one, and that is then out of the first 3D frame.
    bool PrepareFirstView(int renderWidth, int renderHeight, int windowWidth, int windowHeight, int quality);
    // Draws the frame. With `partial`, when the picture as a whole is as in the last frame drawn (same
    // cameras, sun, sky, size and quality), only the rectangles where something moved or changed are
    // drawn again and the rest of the buffer is kept; update() says which.
    void Render(const FrameScene& frame, const RenderFrameInfo& info, bool partial = false);
    const SceneUpdate& update() const { return update_; }
    // Copies the scene buffer onto a framebuffer (0: the window's), scaled to its size.
    void Present(int windowWidth, int windowHeight, GLuint framebuffer = 0);
    // Copies one rectangle of the scene buffer onto the same place of a framebuffer of the buffer's size.
    void PresentRect(const PixelRect& r, GLuint framebuffer);
    // Texture of a render target drawn this frame, or 0 when no live camera draws into it.
    GLuint LiveRenderTexture(std::string_view name) const;
    const RenderStats& stats() const { return stats_; }
    int msaaSamples() const { return sceneTarget_.samples(); }
    int shadowMapSize() const { return shadowMap_.size(); }

  private:
    struct View {
        Mat4 viewProj, invViewProj;
        Vec3 eye;
        float farClip = 100;
        bool mirrored = false;
        bool sky = true;
    };
    struct LitLocations {
        GLint model, normalMat, viewProj, lightViewProj, uvTransform, color, specColor, gloss, tex, emission,
            sunDir, sunColor, ambSky, ambGround, eye, shadowMap, shadowStrength, shadowTexel, shadowTaps, fog,
            fogColor, time, envOn, skyTop, skyHorizon;
    };
    // The lit program in the variants a draw may need: each leaves out what it does not use.
    enum LitVariant { kLitPlain, kLitShadowed, kLitWater, kLitWaterShadowed, kLitUnlit, kLitVariants };
    struct LitProgram {
        ShaderProgram program;
        LitLocations loc{};
        bool built = false;
        bool frameSet = false;  // the view's uniforms are set
    };
    static constexpr int kProgramCount = 4;  // needed before the first 3D frame: lit, depth, sky, colour
    static constexpr int kAllPrograms = 9;   // and the other variants, built in spare frames or on first use
    bool BuildProgram(int index);
    bool BuildLit(int variant);
    bool EnsureLit(int variant);
    LitProgram* UseLit(int variant);
    int LitVariantOf(const MeshRenderer& renderer) const;
    GLuint TextureOf(const MeshRenderer& renderer);
    const GpuTexture* Texture(std::string_view name);
    void Prepare(const std::vector<DrawItem>& items, bool shown, GLint samples);
    void WarmScaledPresent();
    bool EnsurePrograms();
    // Places the sun's shadow box for this frame (the light matrix, texel size and filter taps).
    void SetUpLight(const FrameScene& frame, const CameraItem& focus);
    // Draws the casters into the shadow map: all of it, or only inside `rects`.
    void ShadowPass(const FrameScene& frame, const std::vector<PixelRect>* rects);
    // Works out what to draw again this frame; false: everything.
    bool PlanPartial(const FrameScene& frame, const CameraItem* focus, bool shadows, DirtyRegion& screen,
                     DirtyRegion& shadowMap);
    void DrawView(const FrameScene& frame, const View& view);
    void SetFrameUniforms(LitProgram& lit);
    void DrawMesh(const DrawItem& item, bool transparentPass);
    bool IsTransparent(const DrawItem& item);
    void DrawSky(const FrameScene& frame, const View& view);
    void DrawSkidMarks(const FrameScene& frame, const View& view);
    View MakeView(const CameraItem& cam, float aspect, float drawDistance) const;

    TextureCache& textures_;
    MeshCache meshes_;
    LitProgram lit_[kLitVariants];
    LitProgram* current_ = nullptr;  // the lit variant in use in this view
    const FrameScene* viewFrame_ = nullptr;
    const View* view_ = nullptr;
    ShaderProgram depth_, sky_, skyClouds_, color_;
    bool built_[kAllPrograms] = {};
    int firstViewSteps_ = 0;  // pieces of PrepareFirstView done
    bool programsFailed_ = false;
    GLint depthModel_ = -1, depthLightVp_ = -1;
    GLuint emptyVao_ = 0;
    GLuint skidVao_ = 0, skidVbo_ = 0;
    std::vector<float> skidVertices_;
    size_t skidVertexCount_ = 0;
    std::vector<unsigned> skidVersions_;

    RenderTarget sceneTarget_;
    ShadowMap shadowMap_;
    std::map<std::string, std::unique_ptr<RenderTarget>, std::less<>> cameraTargets_;
    std::vector<std::string> liveTargets_;
    Mat4 lightViewProj_;
    bool shadowsOn_ = false;
    int shadowTaps_ = 1;
    float shadowTexel_ = 0;
    QualityPreset preset_;
    RenderFrameInfo info_;
    RenderStats stats_;
    SceneUpdate update_;
    uint64_t lastLook_ = 0;
    bool lastLookValid_ = false;
    std::vector<ChangeStamp> stamps_, lastStamps_;
    std::vector<std::pair<float, const DrawItem*>> transparent_;
    std::vector<std::pair<float, const DrawItem*>> closed_;
    GLuint boundTexture_ = 0;  // texture unit 0 as the last draw left it
    int cullState_ = -1;       // face culling as the last draw left it (-1: unknown)
    unsigned long seenUploads_ = 0;
    float planes_[6][4] = {};
    // Draw states shown to the driver: samples of the target, lit variant, texture, blended.
    std::set<std::tuple<GLint, int, GLuint, bool>> primed_;
    std::vector<std::tuple<int, GLuint, bool, const DrawItem*>> toPrime_;
    bool scaledPresentWarm_ = false;
    unsigned long texturesMade_ = 0;
    float preparedTime_ = -1;  // the frame (by its time) whose pieces were last made ahead
    GLint preparedSamples_ = -1;
};

}  // namespace lw
