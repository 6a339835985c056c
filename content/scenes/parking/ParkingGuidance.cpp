#include "content/scenes/parking/ParkingGuidance.h"

#include <string>

#include "content/AccuracyStarsTable.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/parking/ParkingHud.h"
#include "content/scenes/waterfront/DriftSprites.h"
#include "engine/core/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/driving/SoundCue.h"
#include "game/guidance/AccuracyStars.h"
#include "game/guidance/GuideLines.h"
#include "game/guidance/ParkingSensors.h"
#include "game/parking/LevelController.h"
#include "game/parking/UIController.h"
#include "vehicle/CarController.h"

namespace lw {

using namespace ui;

void AddGuideLines(GameObject* car) {
    auto* lines = car->AddComponent<GuideLines>();
    constexpr int kSegments = 10;
    for (int side = 0; side < 2; ++side) {
        auto& segments = side == 0 ? lines->leftSegments : lines->rightSegments;
        for (int i = 0; i < kSegments; ++i) {
            // Near to far: red at the bumper, then yellow, then green, as a reversing camera shows them.
            float t = static_cast<float>(i) / static_cast<float>(kSegments - 1);
            Color color = t < 0.25f   ? Color{0.95f, 0.20f, 0.15f, 0.9f}
                          : t < 0.55f ? Color{1.0f, 0.82f, 0.10f, 0.9f}
                                      : Color{0.25f, 0.90f, 0.35f, 0.9f};
            auto material = MakeMaterial(color);
            material->unlit = true;
            material->blend = BlendMode::Transparent;
            GameObject* s =
                car->CreateChild(std::string(side == 0 ? "guideLeft" : "guideRight") + std::to_string(i + 1));
            auto* r = s->AddComponent<MeshRenderer>(MeshKind::Box, Vec3{0.14f, 0.01f, 1.0f}, material);
            r->castShadows = false;
            s->SetActive(false);
            segments.push_back(s);
        }
    }
}

void AddParkingSensors(GameObject* car) {
    auto* sensors = car->AddComponent<ParkingSensors>();
    const CarController* controller = car->GetComponent<CarController>();
    const float width = controller ? controller->tuning.width : 1.8f;
    const float length = controller ? controller->tuning.length : 4.3f;
    for (int end = 0; end < 2; ++end) {
        const float sign = end == 0 ? 1.0f : -1.0f;
        auto material = MakeMaterial({0.25f, 0.9f, 0.35f, 0.8f});
        material->unlit = true;
        material->blend = BlendMode::Transparent;
        GameObject* arc = car->CreateChild(end == 0 ? "sensorArcFront" : "sensorArcRear");
        arc->transform.localPosition = {0, 0.04f, sign * (length * 0.5f + 0.3f)};
        auto* r = arc->AddComponent<MeshRenderer>(MeshKind::Box, Vec3{width * 0.9f, 0.01f, 0.16f}, material);
        r->castShadows = false;
        arc->SetActive(false);
        (end == 0 ? sensors->frontArc : sensors->rearArc) = r;
    }
    GameObject* beep = car->CreateChild("sensorBeep");
    auto* source = beep->AddComponent<AudioSource>("sensor_tick");
    source->clipLength = 0.06f;
    source->volume = 0.5f;
    source->playOnAwake = false;
    sensors->beep = beep->AddComponent<SoundCue>();
}

void BuildParkingGuidance(ParkingHudContext& c) {
    RegisterDriftSprites();
    auto* accuracy = c.level->gameObject().AddComponent<AccuracyStars>();
    accuracy->thresholds = AccuracyStarsTable();
    accuracy->filledStar = kFilledStarSprite;
    accuracy->emptyStar = kEmptyStarSprite;
    // Three stars on the completed panel's top edge, over the reward.
    GameObject* panel = c.ui->levelCompletedPanel ? &c.ui->levelCompletedPanel->gameObject() : nullptr;
    if (!panel) return;
    GameObject* row = Node(panel, "accuracyStars", at::kTop, {0, 22}, {420, 130});
    for (int i = 0; i < 3; ++i) {
        float size = i == 1 ? 116.0f : 92.0f;
        Image* star = Icon(row, "star" + std::to_string(i + 1), kEmptyStarSprite, at::kCenter,
                           {-116.0f + 116.0f * static_cast<float>(i), i == 1 ? 10.0f : 0.0f}, size);
        accuracy->starImages.push_back(star);
    }
}

}  // namespace lw
