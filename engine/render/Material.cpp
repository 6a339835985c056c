/*
 * Routes named property reads and writes either to the material's plain members or to side tables
 * keyed by name. Each setter tests the built-in names first and puts the rest in its table; the
 * matching getter tests the same names, so a value is found where it was written. Setters and real
 * keyword changes raise version_, which a caller can compare with a count it kept earlier.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace lw {

// The count goes up on every call, even when the new colour equals the old one.
void Material::SetColor(std::string_view property, Color c) {
    ++version_;
    if (property == "_Color")
        color = c;
    else if (property == "_SpecColor")
        specColor = c;
    else if (property == "_EmissionColor")
        emissionColor = c;
    else
        colors_.insert_or_assign(std::string(property), c);
}

Color Material::GetColor(std::string_view property) const {
    if (property == "_Color") return color;
    if (property == "_SpecColor") return specColor;
    if (property == "_EmissionColor") return emissionColor;
    auto it = colors_.find(property);
    // A miss reads as transparent black and adds no entry to the table.
    return it != colors_.end() ? it->second : Color{0, 0, 0, 0};
}

void Material::SetFloat(std::string_view property, float v) {
    ++version_;
    if (property == "_Glossiness")
        glossiness = v;
    else
        floats_.insert_or_assign(std::string(property), v);
}

float Material::GetFloat(std::string_view property) const {
    if (property == "_Glossiness") return glossiness;
    auto it = floats_.find(property);
    return it != floats_.end() ? it->second : 0.0f;
}

void Material::SetTexture(std::string_view property, std::string textureName) {
    ++version_;
    if (property == "_MainTex")
        mainTexture = std::move(textureName);
    else
        textures_.insert_or_assign(std::string(property), std::move(textureName));
}

std::string Material::GetTexture(std::string_view property) const {
    if (property == "_MainTex") return mainTexture;
    auto it = textures_.find(property);
    return it != textures_.end() ? it->second : std::string();
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    ++version_;
    if (property == "_MainTex")
        mainTextureOffset = offset;
    else
        offsets_.insert_or_assign(std::string(property), offset);
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
    if (property == "_MainTex") return mainTextureOffset;
    auto it = offsets_.find(property);
    return it != offsets_.end() ? it->second : Vec2{};
}

void Material::SetTextureScale(std::string_view property, Vec2 scale) {
    ++version_;
    if (property == "_MainTex")
        mainTextureScale = scale;
    else
        scales_.insert_or_assign(std::string(property), scale);
}

Vec2 Material::GetTextureScale(std::string_view property) const {
    if (property == "_MainTex") return mainTextureScale;
    auto it = scales_.find(property);
    // A scale that was never set reads as 1, the neutral factor, while an unset offset reads as a
    // default Vec2.
    return it != scales_.end() ? it->second : Vec2{1, 1};
}

bool Material::HasProperty(std::string_view property) const {
    for (std::string_view known : {"_Color", "_SpecColor", "_Glossiness", "_MainTex", "_EmissionColor"})
        if (property == known) return true;
    // Offsets and scales do not count: a name that has only one of those gives false.
    return colors_.contains(property) || floats_.contains(property) || textures_.contains(property);
}

void Material::EnableKeyword(std::string_view keyword) {
    // Leaving early keeps each keyword in the list at most once, so DisableKeyword can erase a
    // single entry, and leaves the version alone when nothing changes.
    if (IsKeywordEnabled(keyword)) return;
    ++version_;
    keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = std::find(keywords_.begin(), keywords_.end(), keyword);
    if (it == keywords_.end()) return;
    ++version_;
    keywords_.erase(it);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

}  // namespace lw
