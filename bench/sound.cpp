// The sound manager's frame with a full cap of sounds (ten looping sounds,
// so none ends), and the audio clock advancing 64 playing sources (and the
// ten sounds' own) on the headless backend; each against a plain loop over the same number of plain
// records doing the same per-source work (the started and done checks; the
// clock step, the loop wrap and the output compare). Heap allocations are
// counted during the frames: with no new plays a frame makes none. The run
// ends with each ratio and its target (at most 3x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.hpp"
#include "core/sound/sound_manager.hpp"
#include "game_scene.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/platform.hpp"
#include "platform/resources/resources.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"

namespace {

using FYRNCommon::SoundManager::SoundKey;
using FyrnCommon::SoundManager::SoundManager;
using FYRNCommon::SoundManager::Configs::SoundConfig;
using FYRNCommon::SoundManager::Configs::SoundManagerConfig;

// Counts just the sources the fixture makes itself. The clock also steps the manager's ten, so the
// clock benchmarks take their item count from clockSources instead.
constexpr int kSources = 64;
constexpr float kDelta = 1.0f / 60.0f;
// The limit PrintRatio tests against. The report rows below carry the same limit as the text "3",
// so a new target has to be changed in both places.
constexpr double kTarget = 3.0;

// Runs during static initialization, before main. The benchmark names are plain strings and have
// to match the functions registered further down.
const bool kSoundsRow = bench::ReportRow("sound manager frame, 10 sounds", "BM_SoundManagerFrame",
                                         "BM_PlainLoopOverTheSoundsSources", "3", "allocs_per_frame", "0");
const bool kClockRow = bench::ReportRow("audio clock, 64 sources", "BM_AudioClockAdvance64",
                                        "BM_PlainLoopOverTheClocksSources", "3", "allocs_per_frame", "0");

// One scene serves all four benchmarks, so play positions carry on from one to the next. The
// sounds and sources loop, which keeps the amount of work per frame constant however many
// iterations run.
struct Fixture {
    Fixture() {
        bench::StartGameScene(bench::SampleContent::Yes);
        clip = Engine::AudioClip::Create("loop", 44100, 1, 44100);

        // Ten looping sounds: the manager's full cap.
        config = std::make_unique<SoundManagerConfig>();
        config->audioSourceWrapperTemplate = Engine::Resources::LoadTemplate("core/AudioSourceWrapper")
                                                 ->GetComponent<FyrnCommon::SoundManager::AudioSourceWrapper>();
        for (int i = 0; i < 10; ++i) {
            configs.push_back(std::make_unique<SoundConfig>());
            // The sound config gets a raw pointer, so the fixture's clip has to outlive every use
            // of it.
            configs.back()->clips.emplace_back(clip.get());
            configs.back()->loop = true;
            // The entry's name is the key that Play is given below, "loop0" to "loop9". It points
            // at the heap object, not at the vector's slot, so growth of configs leaves it valid.
            config->soundsConfigs.push_back({"loop" + std::to_string(i), "", configs.back().get()});
        }
        Engine::GameObject* go = Engine::GameObject::Create("SoundManager");
        // The object stays inactive until the config pointer is set, so the manager already has
        // its config when the object is activated.
        go->SetActive(false);
        manager = go->AddComponent<SoundManager>();
        manager->soundManagerConfig = config.get();
        go->SetActive(true);
        for (int i = 0; i < 10; ++i) manager->Play(SoundKey("loop" + std::to_string(i)));
        manager->Update();
        for (const auto& wrapper : manager->ActiveSounds()) wrapperSources.push_back(wrapper->source.Get());

        // 64 playing sources on the audio clock.
        for (int i = 0; i < kSources; ++i) {
            auto* source = Engine::GameObject::Create("Source")->AddComponent<Engine::AudioSource>();
            source->clip = clip.get();
            source->loop = true;
            source->Play();
        }
        // The wrappers' ten sources play on the same clock.
        clockSources = Engine::Audio::playingCount();
        allSources = Engine::FindObjectsByType<Engine::AudioSource>();
        // Runs parallel to allSources: index i holds the last output seen for source i.
        lastOutputs.resize(allSources.size());
    }
    // The body runs before the members are destroyed, so the platform is reset while the clip and
    // configs that its objects point to still exist.
    ~Fixture() { Engine::Platform::Reset(); }

    std::unique_ptr<Engine::AudioClip> clip;
    std::unique_ptr<SoundManagerConfig> config;
    std::vector<std::unique_ptr<SoundConfig>> configs;
    SoundManager* manager = nullptr;
    std::vector<Engine::AudioSource*> wrapperSources;
    std::vector<Engine::AudioSource*> allSources;
    std::vector<Engine::AudioOutput> lastOutputs;
    int clockSources = 0;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

// Times step once per iteration and averages the heap allocations over the iterations. Both sides
// of each comparison go through it, so they carry the same loop overhead.
template <class Step>
void Frames(benchmark::State& state, int items, Step step) {
    long before = bench::AllocationCount();
    for (auto _ : state) {
        step();
        benchmark::ClobberMemory();
    }
    // Taken before the counters are touched, because filling that map may itself allocate.
    long allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * items);
}

void BM_SoundManagerFrame(benchmark::State& state) {
    Fixture& f = Shared();
    Frames(state, 10, [&] { f.manager->Update(); });
    // A lost sound would leave less work per frame and flatter the ratio, so the run is reported
    // as an error.
    if (f.manager->ActiveSounds().size() != 10) state.SkipWithError("a looping sound was removed");
}
BENCHMARK(BM_SoundManagerFrame);

void BM_PlainLoopOverTheSoundsSources(benchmark::State& state) {
    Fixture& f = Shared();
    int done = 0;
    Frames(state, 10, [&] {
        for (const Engine::AudioSource* s : f.wrapperSources) {
            bool started = s->time() > 0 || s->isPlaying();
            if (!s->loop && started && s->time() <= 0 && !s->isPlaying() && !s->isPaused()) ++done;
        }
    });
    // Uses the count, so the compiler can't drop the loop as dead work.
    benchmark::DoNotOptimize(done);
}
BENCHMARK(BM_PlainLoopOverTheSoundsSources);

void BM_AudioClockAdvance64(benchmark::State& state) {
    Fixture& f = Shared();
    Frames(state, f.clockSources, [] { Engine::Audio::Advance(kDelta); });
    if (Engine::Audio::playingCount() != f.clockSources) state.SkipWithError("a looping source stopped");
}
BENCHMARK(BM_AudioClockAdvance64);

void BM_PlainLoopOverTheClocksSources(benchmark::State& state) {
    Fixture& f = Shared();
    int changed = 0;
    Frames(state, f.clockSources, [&] {
        for (std::size_t i = 0; i < f.allSources.size(); ++i) {
            Engine::AudioSource* s = f.allSources[i];
            if (!s->isPlaying()) continue;
            float length = s->clip->length();
            // A negative pitch counts as 0, so such a source holds its position instead of running
            // backwards.
            float t = s->time() + kDelta * std::max(s->pitch, 0.0f);
            // With a clip of 1 s, a looping source at 0.99 s steps to about 1.007 and wraps to
            // 0.007, keeping the overshoot. A source that doesn't loop goes back to 0.
            if (t >= length) t = s->loop ? std::fmod(t, length) : 0.0f;
            s->SetTime(t);
            // Read after SetTime so that it reflects the new position.
            Engine::AudioOutput output = s->CurrentOutput();
            if (!(output == f.lastOutputs[i])) {
                f.lastOutputs[i] = output;
                ++changed;
            }
        }
    });
    benchmark::DoNotOptimize(changed);
}
BENCHMARK(BM_PlainLoopOverTheClocksSources);

void PrintRatio(const bench::RatioReporter& reporter, const char* what, const char* ours, const char* plain) {
    double oursTime = 0;
    double plainTime = 0;
    // Without both times nothing is printed, and the initial zeros never reach the division.
    if (!reporter.Times(ours, plain, oursTime, plainTime)) return;
    double ratio = oursTime / plainTime;
    // The verdict uses the unrounded ratio: 3.004 prints as 3.00x and is still marked over target.
    std::printf("%s: %.1f ns vs plain loop %.1f ns: %.2fx (target at most %.0fx)%s\n", what, oursTime, plainTime, ratio,
                kTarget, ratio <= kTarget ? "" : "  OVER TARGET");
}

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunSpecified(argc, argv, &reporter)) return 1;
    PrintRatio(reporter, "sound manager frame, 10 sounds", "BM_SoundManagerFrame", "BM_PlainLoopOverTheSoundsSources");
    PrintRatio(reporter, "audio clock, 64 sources", "BM_AudioClockAdvance64", "BM_PlainLoopOverTheClocksSources");
    benchmark::Shutdown();
    return 0;
}
