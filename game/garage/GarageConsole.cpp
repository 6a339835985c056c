/*
 * Registers one predicate in two stages: the outer lambda reads the arguments, and the inner one,
 * handed to ObjectCheck, compares them with the object's material. Expected and actual values go
 * through the same formatter, so a failed check shows both in the same form.
 */
#include "game/garage/GarageConsole.h"

#include <cmath>

#include "engine/console/ConsoleRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace lw {

namespace {

constexpr double kTolerance = 0.01;

std::string N(double v) {
    return FormatConsoleNumber(v);
}

}  // namespace

void RegisterGarageConsoleCommands() {
    ConsoleRegistry::AddPredicate(
        "material", "material PATH R G B A TEXTURE",
        "the object's MeshRenderer material has base colour R G B A (each within 0.01) and base texture "
        "TEXTURE (\"none\" for no texture)",
        [](ConsoleArgs& a) {
            a.Count(6);
            std::string path = a.Path();
            std::array<double, 4> want{};
            for (double& w : want) w = a.Real("colour channel");
            std::string texture = a.Text();
            // The word "none" becomes an empty name here, and describe turns an empty name back
            // into "none".
            if (texture == "none") texture.clear();
            // The arguments are captured by value because the outer lambda's locals are gone once
            // it returns.
            return ObjectCheck(path, [path, want, texture](Engine&, GameObject& o) {
                auto* renderer = o.GetComponent<MeshRenderer>();
                if (!renderer || !renderer->material) return PredicateOutcome::NoWidget(path, "MeshRenderer");
                const Material& m = *renderer->material;
                const double got[4] = {m.color.r, m.color.g, m.color.b, m.color.a};
                bool ok = m.mainTexture == texture;
                // The 1e-9 leaves room for rounding in the subtraction. A wanted 0.50 accepts
                // 0.505 and refuses 0.52.
                for (int i = 0; i < 4; ++i) ok = ok && std::fabs(got[i] - want[i]) <= kTolerance + 1e-9;
                auto describe = [](const double c[4], const std::string& t) {
                    return N(c[0]) + " " + N(c[1]) + " " + N(c[2]) + " " + N(c[3]) + " " +
                           (t.empty() ? std::string("none") : t);
                };
                return PredicateOutcome::Check(ok, "material " + describe(want.data(), texture),
                                               describe(got, m.mainTexture));
            });
        });
}

}  // namespace lw
