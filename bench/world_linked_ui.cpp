// The world-linked UI's placement pass over 200 shown elements on 200
// targets, against a plain loop that projects the same 200 positions
// through the same camera and writes them to the same rects, in the same
// run. Heap allocations are counted over the passes: the target is none.
// The run ends with the ratio and its target (at most 3x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "alloc_counter.hpp"
#include "game_scene.hpp"
#include "platform/device/screen.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/platform.hpp"
#include "platform/render/camera.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"

namespace {

constexpr int kElements = 200;
constexpr double kTarget = 3.0;

// The row is registered by a static initialiser, before main runs. Its target is text, "3", apart
// from kTarget, so a new target must be written in both places.
const bool kRow = bench::ReportRow("placing 200 world-linked elements", "BM_PlacementPass", "BM_PlainProjection", "3",
                                   "allocs_per_pass", "0");

// Answers shown whatever state its object is in, so an element cannot drop out of the measured
// work by counting as hidden.
class Marker : public WorldMap::BaseWorldPositionLinkedUiElement {
public:
    bool IsShowed() const override { return true; }
};

// The source object lives only for this call: Instantiate makes a copy that outlasts it, and the
// copy is what the caller gets. A null parent takes the overload without one.
Engine::GameObject* UiObject(const char* name, Engine::Transform* parent) {
    Engine::GameObject source(name, Engine::ComponentTypeOf<Engine::UI::RectTransform>());
    Engine::GameObject* made =
        parent != nullptr ? Engine::Instantiate(&source, parent, false) : Engine::Instantiate(&source);
    return made;
}

struct Fixture {
    Fixture() {
        bench::StartGameScene();
        // The same 1080 by 1920 as the canvas size set below, so screen and canvas share one
        // aspect ratio.
        Engine::Screen::SetResolution(1080, 1920);
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
        // The manager is handed a canvas rect but no camera, so the tag is what marks this camera
        // as the main one.
        cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        camera = cameraObject->AddComponent<Engine::Camera>();
        cameraObject->transform()->SetPosition({0, 10, -20});
        Engine::GameObject* canvas = UiObject("Canvas", nullptr);
        canvasRect = static_cast<Engine::UI::RectTransform*>(canvas->transform());
        canvasRect->SetSizeDelta({1080, 1920});
        manager = UiObject("Linked", canvas->transform())->AddComponent<WorldMap::WorldPositionLinkedUiElements>();
        manager->canvasRectTransform = canvasRect;
        Engine::GameObject* source = UiObject("Marker", nullptr);
        source->SetActive(false);
        Marker* markerTemplate = source->AddComponent<Marker>();
        for (int i = 0; i < kElements; ++i) {
            Engine::GameObject* target = Engine::GameObject::Create("Target");
            // Lays the targets out in 10 rows of 20, with x from -10 to 9 and z from 0 to 9:
            // target 37 stands at x 7, z 1.
            target->transform()->SetPosition({static_cast<float>(i % 20) - 10, 0, static_cast<float>(i / 20)});
            targets.push_back(target->transform());
            Marker* element = nullptr;
            manager->TryAddUiElement(target->transform(), markerTemplate, element, glm::vec2{0, 40});
            // Pushed in step with targets, so rects[i] belongs to targets[i]; the plain loop pairs
            // them by that index.
            rects.push_back(element->RectTransform());
        }
        // One pass ahead of the measured ones, so that work done only the first time stays out of
        // the allocation count.
        manager->PlaceElements();
    }
    ~Fixture() { Engine::Platform::Reset(); }

    Engine::Camera* camera = nullptr;
    Engine::UI::RectTransform* canvasRect = nullptr;
    WorldMap::WorldPositionLinkedUiElements* manager = nullptr;
    std::vector<Engine::Transform*> targets;
    std::vector<Engine::UI::RectTransform*> rects;
};

// Built on first use and kept until the program ends, so both benchmarks, and repeated runs of
// either, work on one scene.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_PlacementPass(benchmark::State& state) {
    Fixture& f = Shared();
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        f.manager->PlaceElements();
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_pass"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                                                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PlacementPass)->Unit(benchmark::kMicrosecond);

void BM_PlainProjection(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        const Engine::UI::Rect canvas = f.canvasRect->rect();
        for (int i = 0; i < kElements; ++i) {
            // A viewport point is a fraction of the canvas: the centre (0.5, 0.5) gives 540 across
            // and 960 + 40 = 1000 up. The 40 repeats the offset given to TryAddUiElement and must
            // change with it.
            const glm::vec3 viewport = f.camera->WorldToViewportPoint(f.targets[i]->position());
            f.rects[i]->SetAnchoredPosition(glm::vec2{viewport.x * canvas.width, viewport.y * canvas.height + 40});
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainProjection)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAgainstBaseline(
        argc, argv, "BM_PlacementPass", "BM_PlainProjection", kTarget, [](double pass, double plain, double ratio) {
            std::printf(
                "placing 200 shown world-linked elements: pass %.2f us, plain projection %.2f us, ratio %.2fx "
                "(targets: at most %.1fx, and no allocation per pass: see allocs_per_pass)",
                pass, plain, ratio, kTarget);
        });
}
