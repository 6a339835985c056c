// The 3D renderer's programs (built in variants, on first need or in spare frames) and the warm-up that
// makes a scene's meshes, textures and draw states before they are first drawn.
#include <initializer_list>
#include <string>

#include "engine/core/Log.h"
#include "platform/sdl/render/SceneRenderer.h"

namespace lw {

namespace {

// A program's source with switches turned on, right after its version line.
std::string WithSwitches(const char* source, std::initializer_list<const char*> switches) {
    std::string text(source);
    size_t line = text.find('\n') + 1;
    std::string defines;
    for (const char* s : switches) defines += std::string("#define ") + s + " 1\n";
    text.insert(line, defines);
    return text;
}

}  // namespace

bool SceneRenderer::BuildLit(int variant) {
    static const char* const kNames[kLitVariants] = {"lit", "lit-shadows", "lit-water", "lit-water-shadows",
                                                     "lit-unlit"};
    std::string fs;
    switch (variant) {
        case kLitShadowed:
            fs = WithSwitches(shaders::kLitFragment, {"LW_SHADOWS"});
            break;
        case kLitWater:
            fs = WithSwitches(shaders::kLitFragment, {"LW_WATER"});
            break;
        case kLitWaterShadowed:
            fs = WithSwitches(shaders::kLitFragment, {"LW_WATER", "LW_SHADOWS"});
            break;
        case kLitUnlit:
            fs = WithSwitches(shaders::kLitFragment, {"LW_UNLIT"});
            break;
        default:
            fs = shaders::kLitFragment;
            break;
    }
    LitProgram& lit = lit_[variant];
    if (!lit.program.Build(kNames[variant], shaders::kLitVertex, fs.c_str())) return false;
    const ShaderProgram& p = lit.program;
    lit.loc = {p.Loc("uModel"),
               p.Loc("uNormalMat"),
               p.Loc("uViewProj"),
               p.Loc("uLightViewProj"),
               p.Loc("uUvTransform"),
               p.Loc("uColor"),
               p.Loc("uSpecColor"),
               p.Loc("uGloss"),
               p.Loc("uTex"),
               p.Loc("uEmission"),
               p.Loc("uSunDir"),
               p.Loc("uSunColor"),
               p.Loc("uAmbSky"),
               p.Loc("uAmbGround"),
               p.Loc("uEye"),
               p.Loc("uShadowMap"),
               p.Loc("uShadowStrength"),
               p.Loc("uShadowTexel"),
               p.Loc("uShadowTaps"),
               p.Loc("uFog"),
               p.Loc("uFogColor"),
               p.Loc("uTime"),
               p.Loc("uEnvOn"),
               p.Loc("uSkyTop"),
               p.Loc("uSkyHorizon")};
    lit.built = true;
    return true;
}

bool SceneRenderer::BuildProgram(int index) {
    bool ok = true;
    switch (index) {
        case 0:
            ok = BuildLit(kLitPlain);
            break;
        case 1:
            ok = depth_.Build("depth", shaders::kDepthVertex, shaders::kDepthFragment);
            depthModel_ = depth_.Loc("uModel");
            depthLightVp_ = depth_.Loc("uLightViewProj");
            break;
        case 2:
            ok = sky_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment);
            break;
        case 3:
            ok = color_.Build("color", shaders::kColorVertex, shaders::kColorFragment);
            break;
        case 4:
            ok = BuildLit(kLitShadowed);
            break;
        case 5: {
            std::string fs = WithSwitches(shaders::kSkyFragment, {"LW_CLOUDS"});
            ok = skyClouds_.Build("sky-clouds", shaders::kSkyVertex, fs.c_str());
            break;
        }
        case 6:
            ok = BuildLit(kLitUnlit);
            break;
        case 7:
            ok = BuildLit(kLitWater);
            break;
        case 8:
            ok = BuildLit(kLitWaterShadowed);
            break;
        default:
            return true;
    }
    if (!ok) {
        programsFailed_ = true;
        Log::Error("Renderer: the 3D view is off (a program failed to build)");
        return false;
    }
    built_[index] = true;
    return true;
}

int SceneRenderer::programsBuilt() const {
    int n = 0;
    for (bool b : built_) n += b ? 1 : 0;
    return n;
}

bool SceneRenderer::EnsurePrograms() {
    if (programsFailed_) return false;
    for (int i = 0; i < kProgramCount; ++i)
        if (!built_[i] && !BuildProgram(i)) return false;
    return true;
}

namespace {
constexpr int kLitProgramIndex[] = {0, 4, 7, 8, 6};  // BuildProgram's index of each lit variant
}

bool SceneRenderer::EnsureLit(int variant) {
    if (lit_[variant].built) return true;
    if (programsFailed_) return false;
    return BuildProgram(kLitProgramIndex[variant]);
}

SceneRenderer::LitProgram* SceneRenderer::UseLit(int variant) {
    LitProgram& lit = lit_[variant];
    if (current_ == &lit) return current_;
    if (!EnsureLit(variant)) return nullptr;
    lit.program.Use();
    current_ = &lit;
    if (!lit.frameSet) {
        SetFrameUniforms(lit);
        lit.frameSet = true;
        boundTexture_ = 0;
    }
    return current_;
}

int SceneRenderer::LitVariantOf(const MeshRenderer& r) const {
    if (r.material->unlit) return kLitUnlit;
    if (r.mesh == MeshKind::Water) return shadowsOn_ ? kLitWaterShadowed : kLitWater;
    return shadowsOn_ ? kLitShadowed : kLitPlain;
}

void SceneRenderer::Prepare(const std::vector<DrawItem>& items, bool shown, GLint samples) {
    // Every piece of the scene, in view or not, gets its texture and program now (and its mesh when it is
    // shown: hidden ones may never be, such as the other levels' pieces), and each draw state the driver
    // has not seen on this target is shown to it once with a draw that covers no pixel: the driver makes
    // its pixel code for a state the first time it is drawn with, which would otherwise cost a frame as
    // the piece comes into view.
    toPrime_.clear();
    for (const DrawItem& item : items) {
        const MeshRenderer& r = *item.renderer;
        if (shown) meshes_.Get(r);
        int variant = LitVariantOf(r);
        GLuint tex = TextureOf(r);
        bool blended = IsTransparent(item);
        if (primed_.emplace(samples, variant, tex, blended).second)
            toPrime_.emplace_back(variant, tex, blended, shown ? &item : nullptr);
    }
    Mat4 nothing = Mat4::TRS({}, Quat{}, {0, 0, 0});
    if (shown && primed_.emplace(samples, -1, 0, true).second) {
        // The skid marks' blended colour pass, first needed when the tyres first slide.
        color_.Use();
        glUniformMatrix4fv(color_.Loc("uViewProj"), 1, GL_FALSE, nothing.m);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glBindVertexArray(emptyVao_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        current_ = nullptr;
    }
    if (toPrime_.empty()) return;
    for (const auto& [variant, tex, blended, item] : toPrime_) {
        LitProgram* lit = UseLit(variant);
        if (!lit) continue;
        if (blended) {
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        glBindTexture(GL_TEXTURE_2D, tex);
        glUniformMatrix4fv(lit->loc.model, 1, GL_FALSE, nothing.m);
        if (item)
            meshes_.Get(*item->renderer).Draw();
        else
            meshes_.Get(MeshKind::Quad, {1, 1, 1}).Draw();
        if (blended) {
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
        }
    }
    boundTexture_ = 0;
    seenUploads_ = textures_.uploads();
}

void SceneRenderer::WarmScaledPresent() {
    // The 3D view drawn below the window's size (the render scale under budget) is scaled up as it is
    // shown, a path the driver makes its code for the first time it is taken: a few pixels of the window's
    // back buffer take it now, before the full picture covers them.
    if (scaledPresentWarm_ || !sceneTarget_.resolvedFramebuffer()) return;
    GLint draw = 0, read = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneTarget_.resolvedFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, 4, 4, 0, 0, 3, 3, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw));
    scaledPresentWarm_ = true;
}

}  // namespace lw
