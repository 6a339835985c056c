/*
 * Keeps one shared material per car name for the life of the process, beside the colour it was
 * made with. A reset rewrites the materials in place.
 */
#include "content/CarBodyMaterials.h"

#include <map>
#include <string>

namespace lw {

namespace {

struct Made {
    MaterialPtr material;
    Color color;
};

std::map<std::string, Made, std::less<>>& Materials() {
    static std::map<std::string, Made, std::less<>> materials;
    return materials;
}

void AsMade(Material& m, Color color) {
    m.SetColor("_Color", color);
    m.SetColor("_SpecColor", {0.5f, 0.5f, 0.5f, 1});
    m.SetFloat("_Glossiness", 0.8f);
    m.SetTexture("_MainTex", "");
}

}  // namespace

MaterialPtr CarBodyMaterial(const CarSpec& spec) {
    auto& all = Materials();
    auto it = all.find(spec.name);
    if (it != all.end()) return it->second.material;
    Color color{spec.bodyColor[0], spec.bodyColor[1], spec.bodyColor[2], 1};
    auto material = std::make_shared<Material>();
    material->name = spec.name + "_body";
    AsMade(*material, color);
    all.emplace(spec.name, Made{material, color});
    return material;
}

void ResetCarBodyMaterials() {
    // Cars already hold pointers to these objects. Clearing the map instead would leave them on
    // materials that no later lookup returns.
    for (auto& [name, made] : Materials()) AsMade(*made.material, made.color);
}

}  // namespace lw
