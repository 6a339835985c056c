#pragma once
// A surface material: base colour, specular colour, smoothness, base texture with offset and scale,
// and an emission keyword. Properties are reached by their shader names ("_Color", "_SpecColor",
// "_Glossiness", "_MainTex", "_EmissionColor", keyword "_EMISSION") or as plain members.
// Materials are shared: several renderers may point at one material (a car's body paint shows on
// every object that uses it).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace lw {

enum class BlendMode { Opaque, Transparent };

class Material {
  public:
    Material() = default;
    explicit Material(Color c) : color(c) {}

    std::string name;
    Color color{1, 1, 1, 1};               // "_Color"
    Color specColor{0.5f, 0.5f, 0.5f, 1};  // "_SpecColor"
    float glossiness = 0.5f;               // "_Glossiness", 0..1
    std::string mainTexture;               // "_MainTex": a texture name of TextureLibrary; empty = none
    Vec2 mainTextureOffset{0, 0};
    Vec2 mainTextureScale{1, 1};
    Color emissionColor{0, 0, 0, 1};      // "_EmissionColor", used while "_EMISSION" is on
    BlendMode blend = BlendMode::Opaque;  // Transparent: alpha of colour x texture blends
    bool unlit = false;                   // colour x texture as is, no light, no fog

    // Named access. Unknown names are kept in side tables so they read back what was written.
    void SetColor(std::string_view property, Color c);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float v);
    float GetFloat(std::string_view property) const;
    void SetTexture(std::string_view property, std::string textureName);
    std::string GetTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vec2 offset);
    Vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vec2 scale);
    Vec2 GetTextureScale(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    bool emission() const { return IsKeywordEnabled("_EMISSION"); }

    // Bumped by every change, so a renderer can tell a material was touched.
    unsigned version() const { return version_; }

  private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::string, std::less<>> textures_;
    std::map<std::string, Vec2, std::less<>> offsets_, scales_;
    // A short list whose storage is kept when a keyword goes, so switching a lamp on and off every frame
    // allocates nothing.
    std::vector<std::string> keywords_;
    unsigned version_ = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Color c) {
    return std::make_shared<Material>(c);
}

}  // namespace lw
