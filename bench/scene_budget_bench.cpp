// The draw budget of every scene: after a scene has settled, what its screen camera draws in one frame at
// the default quality (mesh renderers inside its view volume and draw distance, and their triangles)
// against the budget written down in docs/render_budget.md; beside it what the scene walk hands the
// renderer before culling. A scene over budget ends its benchmark with an error. The timed part is the
// scene walk itself.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <tuple>

#include "DrivingRun.h"
#include "engine/render/MeshData.h"
#include "engine/render/QualityPreset.h"
#include "game/shell/SavedKeys.h"
#include "platform/sdl/render/Frustum.h"
#include "platform/sdl/render/SceneCollector.h"

namespace {

// Scene draw calls and triangles of the screen camera in a frame (the sky and skid marks add two draws).
constexpr int kDrawBudget = 250;
constexpr int kTriangleBudget = 120000;

struct MeshCount {
    std::map<std::tuple<int, int, int, long, long, long>, int> triangles;
    int Of(const lw::MeshRenderer& r) {
        auto q = [](float f) { return static_cast<long>(f * 1000.0f); };
        lw::MeshId shape = r.mesh == lw::MeshKind::Registered ? r.shape : lw::MeshId{};
        auto key = std::make_tuple(static_cast<int>(r.mesh), shape.value, r.variant, q(r.size.x), q(r.size.y),
                                   q(r.size.z));
        auto it = triangles.find(key);
        if (it != triangles.end()) return it->second;
        int n = static_cast<int>(lw::BuildMesh(r.mesh, r.size, r.variant, shape).indices.size() / 3);
        triangles.emplace(key, n);
        return n;
    }
};

// scene, level (parking) or fun level, drift flag
void BM_SceneBudget(benchmark::State& state) {
    const int scene = static_cast<int>(state.range(0));
    const int level = static_cast<int>(state.range(1));
    const bool drift = state.range(2) != 0;
    lw::bench::DrivingRun run;
    lw::SavedKeys::SelectedLevel.Set(level);
    lw::SavedKeys::SelectedFunLevel.Set(level);
    lw::SavedKeys::DriftModeSelected.Set(drift ? 1 : 0);
    lw::SavedKeys::SelectedCar.Set(0);
    run.engine->LoadSceneNow(0);
    for (int i = 0; i < 600 && run.engine->sceneIndex() != 1; ++i) run.engine->Tick(lw::bench::kFrameDt);
    if (scene != 1) run.engine->LoadSceneNow(scene);
    for (int i = 0; i < 120; ++i) run.engine->Tick(lw::bench::kFrameDt);
    if (run.engine->sceneIndex() != scene) {
        state.SkipWithError("the scene did not load");
        return;
    }
    lw::SceneCollector collector;
    lw::FrameScene frame;
    std::vector<const lw::Scene*> scenes{&run.engine->scene(), &run.engine->persistent()};
    for (auto _ : state) {
        collector.Collect(scenes, frame);
        benchmark::DoNotOptimize(frame.items.data());
    }
    const lw::CameraItem* screen = nullptr;
    for (const lw::CameraItem& c : frame.cameras)
        if (c.camera->targetTexture.empty()) screen = &c;  // the highest screen camera, as the renderer
    if (!screen) {
        state.SkipWithError("no screen camera");
        return;
    }
    float planes[6][4];
    lw::ExtractFrustumPlanes(
        lw::CameraViewProjection(*screen, 16.0f / 9.0f, lw::QualityPresetFor(4).drawDistance), planes);
    MeshCount meshes;
    int draws = 0, triangles = 0, allTriangles = 0;
    for (const lw::DrawItem& item : frame.items) {
        int n = meshes.Of(*item.renderer);
        allTriangles += n;
        if (!lw::SphereInFrustum(planes, item.center, item.radius)) continue;
        ++draws;
        triangles += n;
    }
    state.counters["draws"] = draws;
    state.counters["triangles"] = triangles;
    state.counters["all_draws"] = static_cast<double>(frame.items.size());
    state.counters["all_triangles"] = allTriangles;
    state.counters["meshes"] = static_cast<double>(meshes.triangles.size());
    if (draws > kDrawBudget || triangles > kTriangleBudget)
        state.SkipWithError(("over the draw budget: " + std::to_string(draws) + " draws, " +
                             std::to_string(triangles) + " triangles")
                                .c_str());
}
BENCHMARK(BM_SceneBudget)
    ->ArgNames({"scene", "level", "drift"})
    ->Args({1, 1, 0})
    ->Args({2, 1, 0})
    ->Args({2, 20, 0})
    ->Args({2, 21, 0})
    ->Args({2, 42, 0})
    ->Args({2, 45, 0})
    ->Args({2, 60, 0})
    ->Args({2, -1, 0})
    ->Args({3, 1, 0})
    ->Args({3, 42, 0})
    ->Args({3, 1, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
