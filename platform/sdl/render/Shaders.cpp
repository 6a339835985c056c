// GLSL sources. Written for 3.30 core, using only what GLSL ES 3.00 also has (no geometry shaders, no
// double precision, no texture gather, explicit attribute locations only).
#include "platform/sdl/render/ShaderProgram.h"

namespace lw::shaders {

// The world position is worked out once and feeds three results: lighting and fog distance, the
// shadow lookup and the screen position. uUvTransform holds the scale in xy and the offset in zw,
// so (2, 2, 0.5, 0) takes u = 0.25 to 1.0. vShadow is passed on undivided; the fragment stage
// divides by w.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aPaint;
uniform mat4 uModel;
uniform mat3 uNormalMat;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec4 uUvTransform;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vPaint;
out vec4 vShadow;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = uNormalMat * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vPaint = aPaint;
    vShadow = uLightViewProj * w;
    gl_Position = uViewProj * w;
}
)";

// uShadowTaps must lie between 1 and 12: it is a divisor, and kTaps has 12 entries. Shadows fade
// out over the outer 5% of the map, so a point 0.025 from its edge gets half the effect. The depth
// bias grows from 0.0008 on faces towards the sun to 0.0033 on grazing ones, against
// self-shadowing. Paint with alpha from 0.9 and a colour sum up to 0.6 counts as glass. Gloss 0
// gives a specular power of 2, gloss 0.5 gives 64 and gloss 1 gives 2048. Fog runs from uFog.x to
// uFog.y in distance, with uFog.z as its greatest strength.
const char* const kLitFragment = R"(#version 330 core
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vPaint;
in vec4 vShadow;
out vec4 fragColor;
uniform vec4 uColor;
uniform vec3 uSpecColor;
uniform float uGloss;
uniform sampler2D uTex;
uniform vec3 uEmission;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbSky;
uniform vec3 uAmbGround;
uniform vec3 uEye;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform int uShadowTaps;
uniform vec4 uFog;
uniform vec3 uFogColor;
uniform float uTime;
uniform float uEnvOn;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;

const vec2 kTaps[12] = vec2[12](
    vec2(0.0, 0.0), vec2(-0.94, -0.40), vec2(0.95, -0.77), vec2(-0.09, -0.93),
    vec2(0.34, 0.29), vec2(-0.92, 0.46), vec2(-0.20, 0.62), vec2(0.80, 0.19),
    vec2(0.50, -0.25), vec2(-0.38, -0.20), vec2(0.20, 0.98), vec2(0.54, 0.77));

// The software rasterisers run both sides of a branch for every pixel, so the parts a draw does not use
// (shadow taps, water waves, lighting of unlit pieces) are left out of its program by these switches:
// LW_SHADOWS (the shadow map is live), LW_WATER (the water surface), LW_UNLIT (colour and emission only).
float ShadowTerm(vec3 n) {
#ifndef LW_SHADOWS
    return 1.0;
#else
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    vec2 edge = min(p.xy, 1.0 - p.xy);
    float fade = clamp(min(edge.x, edge.y) * 20.0, 0.0, 1.0);
    if (fade <= 0.0 || p.z >= 1.0) return 1.0;
    float slope = 1.0 - clamp(dot(n, uSunDir), 0.0, 1.0);
    float z = p.z - (0.0008 + 0.0025 * slope);
    // Five taps first; the remaining ones only on the soft edge where those disagree.
    float sum = 0.0;
    int first = min(uShadowTaps, 5);
    for (int i = 0; i < first; ++i)
        sum += texture(uShadowMap, vec3(p.xy + kTaps[i] * uShadowTexel * 1.6, z));
    float s = sum / float(first);
    if (uShadowTaps > first && s > 0.0 && s < 1.0) {
        for (int i = first; i < uShadowTaps; ++i)
            sum += texture(uShadowMap, vec3(p.xy + kTaps[i] * uShadowTexel * 1.6, z));
        s = sum / float(uShadowTaps);
    }
    return mix(1.0, s, fade);
#endif
}

vec3 SkyColor(vec3 d) {
    float t = clamp(d.y, 0.0, 1.0);
    return mix(uSkyHorizon, uSkyTop, pow(t, 0.6));
}

void main() {
    vec4 base = uColor * texture(uTex, vUv);
    base.rgb = mix(base.rgb, vPaint.rgb, vPaint.a);
#ifdef LW_UNLIT
    fragColor = vec4(base.rgb + uEmission, base.a);
#else
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = uEye - vWorld;
    float dist = length(toEye);
    vec3 v = toEye / max(dist, 1e-4);
    float gloss = uGloss;
    vec3 specColor = uSpecColor;
#ifdef LW_WATER
    const float water = 1.0;
    {
        vec2 q = vWorld.xz * 0.35;
        n = normalize(n + vec3(sin(q.x * 2.1 + uTime * 1.3) * 0.06 + sin(q.y * 3.7 + uTime * 0.9) * 0.04, 0.0,
                               cos(q.y * 2.3 + uTime * 1.1) * 0.06 + cos(q.x * 3.1 - uTime * 0.7) * 0.04));
        gloss = 0.9;
        specColor = vec3(0.9);
    }
#else
    const float water = 0.0;
#endif
    // Glass and lamps painted on the mesh shine more than the body.
    gloss = mix(gloss, 0.85, step(0.9, vPaint.a) * step(vPaint.r + vPaint.g + vPaint.b, 0.6));
    float ndl = max(dot(n, uSunDir), 0.0);
    float shadow = ndl > 0.0 ? 1.0 - uShadowStrength * (1.0 - ShadowTerm(n)) : 1.0 - uShadowStrength;
    vec3 ambient = mix(uAmbGround, uAmbSky, n.y * 0.5 + 0.5);
    vec3 h = normalize(uSunDir + v);
    float power = exp2(1.0 + 10.0 * gloss);
    float spec = pow(max(dot(n, h), 0.0), power) * (power + 8.0) / 40.0 * ndl;
    vec3 color = base.rgb * (ambient + uSunColor * ndl * shadow) + specColor * uSunColor * spec * shadow * gloss;
    float fresnel = pow(1.0 - max(dot(n, v), 0.0), 5.0);
    vec3 env = SkyColor(reflect(-v, n));
    float envAmount = (uEnvOn * gloss * gloss * (0.06 + 0.6 * fresnel)) + water * (0.25 + 0.6 * fresnel);
    color = mix(color, env, clamp(envAmount, 0.0, 0.85));
    color += uEmission;
    float fog = clamp((dist - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0) * uFog.z;
    color = mix(color, uFogColor, fog);
    fragColor = vec4(color, base.a);
#endif
}
)";

// Transforms in the same order as kLitVertex does for vShadow, so the stored depths and the
// compared ones agree up to the bias. Position sits at location 0 in both, which lets a mesh keep
// its vertex layout for the two passes.
const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * (uModel * vec4(aPos, 1.0)); }
)";

// The colour is a constant because the depth value comes from the rasteriser, not from this stage.
const char* const kDepthFragment = R"(#version 330 core
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Needs no vertex buffer: vertex ids 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), one triangle that
// covers the whole screen without a diagonal seam. Depth is exactly 1, the far plane, so over a
// depth buffer cleared to 1 the test has to accept equal values.
const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojects the pixel on the near and far planes and takes the direction between the two points.
// Both halves start from uSkyHorizon at d.y = 0, so no line shows there; the ground colour is full
// from d.y = -0.2 down. With LW_CLOUDS, noise below 0.55 leaves clear sky and noise from 0.85 up
// gives 75% white, faded in between d.y 0.02 and 0.25 to hide the stretched pattern near the
// horizon. The 600th power draws the sun's disc, the 12th its wide glow.
const char* const kSkyFragment = R"(#version 330 core
precision highp float;
in vec2 vNdc;
out vec4 fragColor;
uniform mat4 uInvViewProj;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunColor;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1, 0)), u.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), u.x), u.y);
}

void main() {
    vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 d = normalize(b.xyz / b.w - a.xyz / a.w);
    vec3 c;
    if (d.y >= 0.0) {
        c = mix(uSkyHorizon, uSkyTop, pow(d.y, 0.55));
#ifdef LW_CLOUDS
        if (d.y > 0.02) {
            vec2 q = d.xz / (d.y + 0.15) * 1.6;
            float n = Noise(q) * 0.65 + Noise(q * 2.7 + 3.1) * 0.35;
            float cloud = smoothstep(0.55, 0.85, n) * smoothstep(0.02, 0.25, d.y);
            c = mix(c, vec3(1.0), cloud * 0.75);
        }
#endif
    } else {
        c = mix(uSkyHorizon, uGround, clamp(-d.y * 5.0, 0.0, 1.0));
    }
    float s = max(dot(d, uSunDir), 0.0);
    c += uSunColor * (pow(s, 600.0) * 1.5 + pow(s, 12.0) * 0.12);
    fragColor = vec4(c, 1.0);
}
)";

// There is no model matrix, so positions must already be in world space.
const char* const kColorVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* const kColorFragment = R"(#version 330 core
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Shape and radius travel with each vertex instead of in uniforms, so rectangles of different
// sizes and corners can share one draw call.
const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in float aRadius;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out float vRadius;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    vRadius = aRadius;
    gl_Position = uProj * vec4(aPos, 0.0, 1.0);
}
)";

// vShape holds the position relative to the rectangle's centre in xy and the half size in zw; d is
// the signed distance to the rounded outline, negative inside. For half size (50, 20) and radius
// 6, the point (50, 0) gives q = (6, -14), d = 0 and half the alpha, while the corner (50, 20)
// gives d of about 2.5 and vanishes. The edge is blended over one unit of vShape. Radius 0 skips
// all this, so such vertices need no shape.
const char* const kUiFragment = R"(#version 330 core
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in float vRadius;
out vec4 fragColor;
uniform sampler2D uTex;
void main() {
    vec4 c = vColor * texture(uTex, vUv);
    if (vRadius > 0.0) {
        vec2 q = abs(vShape.xy) - vShape.zw + vRadius;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vRadius;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    }
    fragColor = c;
}
)";

}  // namespace lw::shaders
