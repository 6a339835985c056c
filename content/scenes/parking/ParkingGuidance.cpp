/*
 * Equips a car with guide lines and sensor arcs, and the parking screens with palette colours and
 * accuracy stars. Each function adds a component first and then fills it with the objects,
 * materials or images it is to work on. The guide segments and arcs are created as children of the
 * car, so they move with it, and start inactive. Add the car's CarController before its sensors,
 * because the arcs are sized from it once. BuildParkingGuidance likewise needs the level and the
 * completed header to exist already.
 */
#include "content/scenes/parking/ParkingGuidance.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/AccuracyStarsTable.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/parking/ParkingHud.h"
#include "content/scenes/waterfront/DriftSprites.h"
#include "engine/core/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/driving/SoundCue.h"
#include "game/guidance/AccuracyStars.h"
#include "game/guidance/ColorBlindTint.h"
#include "game/guidance/GuideLines.h"
#include "game/guidance/ParkingSensors.h"
#include "game/parking/LevelController.h"
#include "game/parking/UIController.h"
#include "vehicle/CarController.h"

namespace lw {

using namespace ui;

void AddGuideLines(GameObject* car, bool offInDriftRuns) {
    auto* lines = car->AddComponent<GuideLines>();
    lines->offInDriftRuns = offInDriftRuns;
    constexpr int kSegments = 10;
    for (int side = 0; side < 2; ++side) {
        auto& segments = side == 0 ? lines->leftSegments : lines->rightSegments;
        for (int i = 0; i < kSegments; ++i) {
            // Near to far: red at the bumper, then yellow, then green, as a reversing camera shows them;
            // under the colour-blind palette vermillion, yellow and sky blue.
            float t = static_cast<float>(i) / static_cast<float>(kSegments - 1);
            // t is i / 9, so segments 0 to 2 are red, 3 and 4 yellow, and 5 to 9 green; segment 5
            // gives 0.556, just past the second limit.
            Color color = t < 0.25f   ? Color{0.95f, 0.20f, 0.15f, 0.9f}
                          : t < 0.55f ? Color{1.0f, 0.82f, 0.10f, 0.9f}
                                      : Color{0.25f, 0.90f, 0.35f, 0.9f};
            // Uses the same limits as the normal colours, so that both palettes change at the same
            // segments.
            Color palette = t < 0.25f   ? Color{0.84f, 0.37f, 0.0f, 0.95f}
                            : t < 0.55f ? Color{0.94f, 0.89f, 0.26f, 0.92f}
                                        : Color{0.34f, 0.71f, 0.91f, 0.92f};
            auto material = MakeMaterial(color);
            material->unlit = true;
            material->blend = BlendMode::Transparent;
            // Every segment has its own material, and this entry pairs it with both of its
            // colours, so one segment can be recoloured without touching the rest.
            lines->tints.push_back({material, color, palette});
            GameObject* s =
                car->CreateChild(std::string(side == 0 ? "guideLeft" : "guideRight") + std::to_string(i + 1));
            auto* r = s->AddComponent<MeshRenderer>(MeshKind::Box, Vec3{0.2f, 0.01f, 1.0f}, material);
            r->castShadows = false;
            s->SetActive(false);
            segments.push_back(s);
        }
    }
}

void AddParkingSensors(GameObject* car, bool offInDriftRuns) {
    auto* sensors = car->AddComponent<ParkingSensors>();
    sensors->offInDriftRuns = offInDriftRuns;
    const CarController* controller = car->GetComponent<CarController>();
    // Without a controller the arcs fit a car 1.8 wide and 4.3 long. Later changes to the tuning
    // do not resize them.
    const float width = controller ? controller->tuning.width : 1.8f;
    const float length = controller ? controller->tuning.length : 4.3f;
    // Each end: three bands bowed outward like the car's bumper, 0.25, 0.55 and 0.85 m past it, every band
    // five pieces along its curve, all sharing the arc's material.
    constexpr int kBands = 3, kPieces = 5;
    constexpr float kBow = 0.28f, kThickness = 0.2f;
    const float span = width * 1.15f;
    for (int end = 0; end < 2; ++end) {
        const float sign = end == 0 ? 1.0f : -1.0f;
        ParkingSensors::Arc& arc = end == 0 ? sensors->frontArc : sensors->rearArc;
        // One material per end lets a whole arc change colour at once, independently of the other
        // end. The starting colour is read from the component, which must therefore exist by now.
        arc.material = MakeMaterial(sensors->farColor);
        arc.material->unlit = true;
        arc.material->blend = BlendMode::Transparent;
        arc.root = car->CreateChild(end == 0 ? "sensorArcFront" : "sensorArcRear");
        // Half the length from the car's origin, so 2.15 ahead or behind for a length of 4.3. The
        // offset is also kept in the arc, apart from the transform.
        arc.mount = {0, 0.045f, sign * length * 0.5f};
        arc.root->transform.localPosition = arc.mount;
        for (int b = 0; b < kBands; ++b) {
            // The gaps come out as 0.95, 0.62 and 0.29, measured to the middle of the band's
            // centre line.
            const float gap = 0.95f - 0.33f * static_cast<float>(b);  // the farthest first
            GameObject* band = arc.root->CreateChild("band" + std::to_string(b + 1));
            // Nearer bands lie slightly higher, so surfaces that overlap do not share a height.
            band->transform.localPosition = {0, 0.002f * static_cast<float>(b), 0};
            auto at = [&](float x) {
                const float u = 2.0f * x / span;
                // A parabola with u running from -1 to 1 across the span. In the middle the bow
                // terms cancel and leave the gap; at the ends the band falls back by 0.28, so the
                // farthest goes from 0.95 to 0.67. The sign mirrors the curve for the rear.
                return Vec3{x, 0, sign * (gap + kBow * (1.0f - u * u) - kBow)};
            };
            for (int p = 0; p < kPieces; ++p) {
                const float x0 = -span * 0.5f + span * static_cast<float>(p) / kPieces;
                const float x1 = x0 + span / kPieces;
                const Vec3 a = at(x0), c = at(x1), d = c - a;
                const float piece = std::sqrt(d.x * d.x + d.z * d.z);
                GameObject* o = band->CreateChild("piece" + std::to_string(p + 1));
                o->transform.localPosition = (a + c) * 0.5f;
                // Turns the box's long z side along the chord from a to c. The middle piece has
                // equal z at both ends, so its angle is 90 degrees.
                o->transform.localRotation = Quat::Yaw(std::atan2(d.x, d.z) / kDegToRad);
                // The extra 0.02 of length makes neighbouring pieces overlap, closing the cracks
                // where the curve bends.
                auto* r = o->AddComponent<MeshRenderer>(MeshKind::Box, Vec3{kThickness, 0.01f, piece + 0.02f},
                                                        arc.material);
                r->castShadows = false;
            }
            // Bands are stored farthest first, so index 0 is the outermost.
            arc.bands.push_back(band);
        }
        arc.root->SetActive(false);
    }
    GameObject* beep = car->CreateChild("sensorBeep");
    auto* source = beep->AddComponent<AudioSource>("sensor_tick");
    source->clipLength = 0.06f;
    source->volume = 0.5f;
    source->playOnAwake = false;
    sensors->beep = beep->AddComponent<SoundCue>();
}

void TintSignsForPalette(GameObject* matchBetter, GameObject* slowDown, GameObject* ready,
                         GameObject* gearPopUp) {
    // Under the palette "park better" turns yellow with dark ink, "slow down" vermillion and "ready" white
    // with a dark gear and N, as the completed area turns white with a dark tick.
    constexpr Color kInk{0.10f, 0.11f, 0.14f, 1};
    // A missing sign is skipped, so callers may pass null for any of the four.
    auto tint = [](GameObject* sign, Color pill, Color ink) {
        if (!sign) return;
        auto* tint = sign->AddComponent<ColorBlindTint>();
        tint->Add(sign->GetComponent<Image>(), pill);
        std::vector<Graphic*> marks;
        sign->GetComponentsInChildren<Graphic>(marks, true);
        // The search also returns the sign's own graphic. It is left out here because it already
        // has the pill colour and must not be given the ink colour too.
        for (Graphic* g : marks)
            if (&g->gameObject() != sign) tint->Add(g, ink);
    };
    tint(matchBetter, {0.94f, 0.89f, 0.26f, 1}, kInk);
    tint(slowDown, {0.84f, 0.37f, 0.0f, 1}, {1, 1, 1, 1});
    tint(ready, {0.97f, 0.97f, 0.95f, 1}, kInk);
    tint(gearPopUp, {0.97f, 0.97f, 0.95f, 1}, kInk);
}

void BuildParkingGuidance(ParkingHudContext& c) {
    RegisterDriftSprites();
    auto* accuracy = c.level->gameObject().AddComponent<AccuracyStars>();
    accuracy->thresholds = AccuracyStarsTable();
    accuracy->filledStar = kFilledStarSprite;
    accuracy->emptyStar = kEmptyStarSprite;
    // Three stars on the completed header's top edge, above its text (the header's bottom edge meets the
    // panel, so stars there would cover both); they slide in with the header.
    GameObject* header = c.ui->levelCompletedHeader ? &c.ui->levelCompletedHeader->gameObject() : nullptr;
    // Without a header the component keeps its thresholds and sprites but has no star images.
    if (!header) return;
    GameObject* row = Node(header, "accuracyStars", at::kTop, {0, 4}, {420, 130});
    for (int i = 0; i < 3; ++i) {
        // The middle star is larger and raised by 10. Centres 116 apart leave 12 between its edge
        // and each outer star, as 58 + 46 is 104.
        float size = i == 1 ? 116.0f : 92.0f;
        Image* star = Icon(row, "star" + std::to_string(i + 1), kEmptyStarSprite, at::kCenter,
                           {-116.0f + 116.0f * static_cast<float>(i), i == 1 ? 10.0f : 0.0f}, size);
        accuracy->starImages.push_back(star);
    }
}

}  // namespace lw
