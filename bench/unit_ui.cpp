// The UI stack over units: 100 holders, each with a health bar, an armour
// bar and a nickname; every frame every bar takes a new value and moves its
// fills, and one holder restacks (its armour bar hides or shows, one tween
// moving the nickname), the tweens advancing as the frame does it; 600
// frames an iteration. The baseline, in the same run, is a plain loop that
// moves the same fills towards the same values and sets the same
// positions. Heap allocations are counted over the frames: the target is
// none. The run ends with the ratio and its target (at most 3x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "alloc_counter.hpp"
#include "behaviour/unit_ui/progress_bar_view.hpp"
#include "behaviour/unit_ui/ui_nickname_view.hpp"
#include "behaviour/unit_ui/unit_object_ui.hpp"
#include "game_scene.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/platform.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"

namespace {

constexpr int kUnits = 100;
constexpr int kFrames = 600;
constexpr float kDelta = 1.0f / 60.0f;
constexpr double kTarget = 3.0;

const bool kRow = bench::ReportRow("100 unit UI stacks, 600 frames", "BM_UnitUiStacks", "BM_PlainFillsAndPositions",
                                   "3", "allocs_per_frame", "0");

struct NoController : Units::IUnitElementController {
    void ElementRemoved(Units::UnitUiElement*) override {}
};

Engine::GameObject* UiObject(const char* name, Engine::Transform* parent) {
    Engine::GameObject source(name, Engine::ComponentTypeOf<Engine::UI::RectTransform>());
    return parent != nullptr ? Engine::Instantiate(&source, parent, false) : Engine::Instantiate(&source);
}

Behaviour::ProgressBarView* BarTemplate(const char* name, int priority, float height) {
    Engine::GameObject* source = UiObject(name, nullptr);
    static_cast<Engine::UI::RectTransform*>(source->transform())->SetSizeDelta({120, height});
    auto* bar = source->AddComponent<Behaviour::ProgressBarView>();
    bar->priorityOnUnitUi = priority;
    bar->topYOffsetOnUnitUi = 4;
    bar->filledImage = UiObject("Front", source->transform())->AddComponent<Engine::UI::Image>();
    bar->backFilledImage = UiObject("Back", source->transform())->AddComponent<Engine::UI::Image>();
    bar->changeFilledAmountSpeed = 2;
    bar->changeBackFilledAmountSpeed = 0.6f;
    bar->delayForBackFill = 0.4f;
    source->SetActive(false);
    return bar;
}

// The value of a bar in a frame: a slow wave, different per bar.
float ValueOf(int bar, int frame) { return 0.5f + 0.5f * std::sin(0.05f * static_cast<float>(frame + bar * 7)); }

struct Fixture {
    Fixture() {
        bench::StartGameScene();
        Behaviour::ProgressBarView* health = BarTemplate("HealthBar", 10, 16);
        Behaviour::ProgressBarView* armour = BarTemplate("ArmorBar", 20, 12);
        Engine::GameObject* nicknameSource = UiObject("Nickname", nullptr);
        static_cast<Engine::UI::RectTransform*>(nicknameSource->transform())->SetSizeDelta({200, 28});
        auto* nickname = nicknameSource->AddComponent<Behaviour::UiNicknameView>();
        nickname->priorityInUnitUi = 40;
        nicknameSource->SetActive(false);
        for (int i = 0; i < kUnits; ++i) {
            Engine::GameObject* root = UiObject("UnitObjectUi", nullptr);
            auto* holder = root->AddComponent<Behaviour::UnitObjectUi>();
            holder->canvas = root->AddComponent<Engine::UI::Canvas>();
            holder->moveElementsRectAnimationInfo.duration = 0.15f;  // as the template has it
            holder->moveElementsRectAnimationInfo.ease = Engine::Ease::OutQuad;
            holders.push_back(holder);
            for (const Behaviour::ProgressBarView* barTemplate : {health, armour}) {
                auto* bar = holder->CreateUnitUiElement(barTemplate, &controller);
                bar->Initialize(100, 1.0f);
                bar->TryShow(true);
                bars.push_back(bar);
            }
            nicknames.push_back(holder->CreateUnitUiElement(nickname, &controller));
        }
        plainFront.assign(bars.size(), 1.0f);
        plainBack.assign(bars.size(), 1.0f);
        plainDelay.assign(bars.size(), 0.4f);
        // One pass of every holder's restack, so that each keeps its tween.
        for (int i = 0; i < kUnits; ++i) Restack(i);
        for (int i = 0; i < kUnits; ++i) Restack(i);
        Engine::Tweens::Update(1.0f, 1.0f);
    }
    ~Fixture() { Engine::Platform::Reset(); }

    // The armour bar of holder i hides when shown and shows when hidden.
    void Restack(int i) {
        Behaviour::ProgressBarView* armour = bars[static_cast<std::size_t>(i * 2 + 1)];
        if (armour->IsShown())
            armour->TryHide(false, false);
        else
            armour->TryShow(false);
    }

    std::vector<Behaviour::UnitObjectUi*> holders;
    std::vector<Behaviour::ProgressBarView*> bars;
    std::vector<Behaviour::UiNicknameView*> nicknames;
    std::vector<float> plainFront, plainBack, plainDelay;
    NoController controller;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_UnitUiStacks(benchmark::State& state) {
    Fixture& f = Shared();
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            for (std::size_t b = 0; b < f.bars.size(); ++b) {
                f.bars[b]->ChangeAmount(100, ValueOf(static_cast<int>(b), frame));
                f.bars[b]->CustomUpdate(kDelta);
            }
            f.Restack(frame % kUnits);
            Engine::Tweens::Update(kDelta, kDelta);
        }
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                                                            static_cast<double>(state.iterations() * kFrames));
}
BENCHMARK(BM_UnitUiStacks)->Unit(benchmark::kMillisecond);

float Towards(float from, float to, float step) {
    if (std::fabs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

void BM_PlainFillsAndPositions(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            for (std::size_t b = 0; b < f.bars.size(); ++b) {
                const float target = std::clamp(ValueOf(static_cast<int>(b), frame), 0.0f, 1.0f);
                f.plainFront[b] = Towards(f.plainFront[b], target, 2.0f * kDelta);
                if (std::fabs(f.plainBack[b] - target) < 1e-5f)
                    f.plainDelay[b] = 0.4f;
                else if (f.plainDelay[b] > 0)
                    f.plainDelay[b] -= kDelta;
                else
                    f.plainBack[b] = Towards(f.plainBack[b], target, 0.6f * kDelta);
                f.bars[b]->filledImage->SetFillAmount(f.plainFront[b]);
                f.bars[b]->backFilledImage->SetFillAmount(f.plainBack[b]);
            }
            // The restacked holder's three elements set to their places.
            const int unit = frame % kUnits;
            float y = 8.0f;
            f.bars[static_cast<std::size_t>(unit * 2)]->transform()->SetLocalPosition({0, y, 0});
            y += 8.0f + 4.0f + 6.0f;
            f.bars[static_cast<std::size_t>(unit * 2 + 1)]->transform()->SetLocalPosition({0, y, 0});
            y += 6.0f + 4.0f + 14.0f;
            f.nicknames[static_cast<std::size_t>(unit)]->transform()->SetLocalPosition({0, y, 0});
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainFillsAndPositions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAgainstBaseline(argc, argv, "BM_UnitUiStacks", "BM_PlainFillsAndPositions", kTarget,
                                     [](double stacks, double plain, double ratio) {
                                         std::printf(
                                             "100 unit UI stacks over 600 frames: stacks %.3f ms, plain loop %.3f "
                                             "ms, ratio %.2fx (targets: at most %.1fx, and no allocation per frame: "
                                             "see allocs_per_frame)",
                                             stacks, plain, ratio, kTarget);
                                     });
}
