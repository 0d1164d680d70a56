// The canvas update's layout over a canvas of 500 elements: 50 widgets of
// 10 rects (a panel with a vertical group and a content size fitter, three
// rows with a horizontal group, each row an icon image and a label text),
// each widget its own layout root, as a screen full of small widgets has
// them. A frame with no change and a frame in which one label's text
// changes (another widget's each frame), against the same tree's full
// layout computed once (every root rebuilt) in the same run. Heap
// allocations are counted over the frames with no change: the target is
// none.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "alloc_counter.hpp"
#include "app/game.hpp"
#include "platform/device/screen.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/platform.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/horizontal_or_vertical_layout_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/text.hpp"
#include "report.hpp"

namespace {

constexpr int kWidgets = 50;
constexpr int kRows = 3;

const bool kNoChangeRow = bench::ReportRow("layout frame, 500 elements, no change", "BM_LayoutFrameNoChange",
                                           "BM_FullLayout", "0.05", "allocs_per_frame", "0");
const bool kOneChangeRow =
    bench::ReportRow("layout frame, 500 elements, one text changed", "BM_LayoutFrameOneChange", "BM_FullLayout", "0.1");

Engine::GameObject* UiObject(const char* name, Engine::Transform* parent) {
    Engine::GameObject source(name, Engine::ComponentTypeOf<Engine::UI::RectTransform>());
    return parent != nullptr ? Engine::Instantiate(&source, parent, false) : Engine::Instantiate(&source);
}

struct Fixture {
    Fixture() {
        Engine::Platform::Reset();
        Game::RegisterAllTypes();
        Engine::SceneManager::CreateScene("Bench");
        Engine::Screen::SetResolution(1080, 1920);
        icon.width = 32;
        icon.height = 32;
        Engine::GameObject* canvas = UiObject("Canvas", nullptr);
        canvas->AddComponent<Engine::UI::Canvas>();
        for (int w = 0; w < kWidgets; ++w) {
            Engine::GameObject* panel = UiObject("Panel", canvas->transform());
            auto* rect = static_cast<Engine::UI::RectTransform*>(panel->transform());
            rect->SetAnchoredPosition({static_cast<float>(w % 5) * 200 - 400, static_cast<float>(w / 5) * 180 - 850});
            auto* column = panel->AddComponent<Engine::UI::VerticalLayoutGroup>();
            column->padding = {8, 8, 8, 8};
            column->spacing = 4;
            column->childForceExpandHeight = false;
            auto* fitter = panel->AddComponent<Engine::UI::ContentSizeFitter>();
            fitter->horizontalFit = Engine::UI::FitMode::PreferredSize;
            fitter->verticalFit = Engine::UI::FitMode::PreferredSize;
            roots.push_back(rect);
            for (int r = 0; r < kRows; ++r) {
                Engine::GameObject* row = UiObject("Row", panel->transform());
                auto* line = row->AddComponent<Engine::UI::HorizontalLayoutGroup>();
                line->spacing = 6;
                line->childForceExpandWidth = false;
                UiObject("Icon", row->transform())->AddComponent<Engine::UI::Image>()->sprite = &icon;
                auto* label = UiObject("Label", row->transform())->AddComponent<Engine::UI::Text>();
                label->SetFontSize(24);
                label->SetText("Gold " + std::to_string(100 * (r + 1)));
                labels.push_back(label);
            }
        }
        Engine::UI::Canvas::ForceUpdateCanvases();  // every root laid out once
        Engine::UI::Canvas::ForceUpdateCanvases();
    }
    ~Fixture() { Engine::Platform::Reset(); }

    Engine::Sprite icon;
    std::vector<Engine::UI::RectTransform*> roots;
    std::vector<Engine::UI::Text*> labels;
    std::size_t changed = 0;
    // The two texts a changed label takes in turn.
    const std::string shortText = "Gold 7";
    const std::string longText = "Gold 7,000,000";
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_LayoutFrameNoChange(benchmark::State& state) {
    Shared();
    const long before = bench::AllocationCount();
    for (auto _ : state) Engine::UI::Canvas::ForceUpdateCanvases();
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                                                            static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LayoutFrameNoChange)->Unit(benchmark::kMicrosecond);

void BM_LayoutFrameOneChange(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        // One widget's first label in each frame, the widgets in turn.
        Engine::UI::Text* label = f.labels[(f.changed % kWidgets) * kRows];
        label->SetText(label->text() == f.longText ? f.shortText : f.longText);
        ++f.changed;
        Engine::UI::Canvas::ForceUpdateCanvases();
    }
}
BENCHMARK(BM_LayoutFrameOneChange)->Unit(benchmark::kMicrosecond);

void BM_FullLayout(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state)
        for (Engine::UI::RectTransform* root : f.roots) Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
}
BENCHMARK(BM_FullLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
