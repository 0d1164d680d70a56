// The material animation sequence and its animators: what they write into
// the renderers' own material instances (never the shared materials), at
// which factor, and how runs follow one another.
#include "behaviour/unit_ui/material_animation_sequence.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "behaviour/unit_ui/material_animators.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace {

using Behaviour::ColorMaterialAnimatorInfo;
using Behaviour::MaterialAnimationSequence;
using Behaviour::MaterialAnimator;
using Behaviour::RendererAnimateInfo;
using Engine::Color;

// The fixture owns the shared materials, while renderers and animators refer to them. The tests
// read results from a renderer's own materials and then look at the shared ones to see that they
// kept their values.
class MaterialSequenceTest : public Testing::PlatformTest {
protected:
    // An authored material with an outline.
    Engine::Material* SharedMaterial(const Color& base, float width) {
        // Width and maximum width start out equal, so a test can tell which of the two an animator
        // wrote by seeing which one moved.
        auto material = std::make_unique<Engine::Material>();
        material->SetColor("_BaseColor", base);
        material->SetColor("_OutlineColor", Color{0, 0, 0, 0});
        material->SetFloat("_OutlineWidth", width);
        material->SetFloat("_OutlineMaxWidth", width);
        materials_.push_back(std::move(material));
        // The vector may reallocate as more materials are added, but it moves just the
        // unique_ptrs. The returned pointer stays valid until the fixture is destroyed.
        return materials_.back().get();
    }
    // The order of the list is the order of the slots, which WidthOf and the colour test index by.
    Engine::MeshRenderer* Renderer(const char* name, std::vector<Engine::Material*> shared) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        auto* renderer = object->AddComponent<Engine::MeshRenderer>();
        for (Engine::Material* material : shared) renderer->sharedMaterials.emplace_back(material);
        return renderer;
    }
    // The flag chooses which property is written: _OutlineWidth by default, _OutlineMaxWidth when
    // set. One animator does not write both.
    static std::shared_ptr<Behaviour::OutlineWidthMaterialAnimator> Width(float target, bool maxWidth = false) {
        auto animator = std::make_shared<Behaviour::OutlineWidthMaterialAnimator>();
        animator->info.targetFloat = target;
        animator->info.shouldUseMaxWidth = maxWidth;
        return animator;
    }
    // An empty list means no filter. Otherwise the entries are the shared materials, not the
    // renderer's copies, so the animator has to match a copy to the material it was made from.
    static std::shared_ptr<Behaviour::MainColorMaterialAnimator> MainColor(const Color& target,
                                                                           std::vector<Engine::Material*> only = {}) {
        auto animator = std::make_shared<Behaviour::MainColorMaterialAnimator>();
        animator->info.targetColor = target;
        for (Engine::Material* m : only) animator->info.animateMaterials.emplace_back(m);
        return animator;
    }
    // Linear easing makes the factor equal to elapsed time over duration. With the default second,
    // 15 frames of 1/60 s give 0.25 and 30 give 0.5, which is where the expected values below come
    // from.
    static MaterialAnimationSequence Sequence(std::vector<RendererAnimateInfo> renderers,
                                              std::vector<std::shared_ptr<MaterialAnimator>> animators,
                                              float duration = 1.0f) {
        UI::TweenAnimationInfo info(duration, 0.0f);
        info.ease = Engine::Ease::Linear;
        return MaterialAnimationSequence(std::move(renderers), std::move(animators), info);
    }
    static RendererAnimateInfo Info(Engine::Renderer* renderer, bool disable = false) {
        RendererAnimateInfo info;
        info.renderer = renderer;
        info.isDisableRenderer = disable;
        return info;
    }
    // Reads through materials(), which gives the renderer's own instances. Reading the authored
    // material instead would show the starting width whatever the animation did.
    static float WidthOf(Engine::Renderer* renderer, int slot = 0) {
        return renderer->materials()[static_cast<std::size_t>(slot)]->GetFloat("_OutlineWidth");
    }

    std::vector<std::unique_ptr<Engine::Material>> materials_;
};

// Of the three entries one has no renderer and two name the same one. Initialize() removes the
// empty entry from the infos but keeps the double there, and drops the double just from the list
// of current renderers: 2 infos, 1 renderer. A second call must not add anything.
TEST_F(MaterialSequenceTest, InitialiseOnceDropsMissingRenderersAndDeInitialiseIsSafe) {
    Engine::MeshRenderer* body = Renderer("Body", {SharedMaterial({1, 1, 1, 1}, 0)});
    MaterialAnimationSequence sequence = Sequence({Info(nullptr), Info(body), Info(body)}, {Width(1)});
    sequence.DeInitialize();  // not initialised: nothing
    EXPECT_FALSE(sequence.IsInitialized());
    sequence.Initialize();
    sequence.Initialize();
    EXPECT_TRUE(sequence.IsInitialized());
    ASSERT_EQ(sequence.CurrentRenderers().size(), 1u) << "no duplicates";
    EXPECT_EQ(sequence.rendererAnimateInfos.size(), 2u) << "the entry without a renderer is dropped";
    sequence.DeInitialize();
    EXPECT_FALSE(sequence.IsInitialized());
    EXPECT_TRUE(sequence.CurrentRenderers().empty());
}

// Immediate runs: forwards sets 1, calls back, then switches off the marked
// renderers; inverse sets 0 and switches nothing off. Factors are clamped.
TEST_F(MaterialSequenceTest, ImmediateRunsSetTheEndsAndSwitchTheMarkedRenderers) {
    Engine::Material* shared = SharedMaterial({1, 1, 1, 1}, 0.0f);
    Engine::MeshRenderer* body = Renderer("Body", {shared});
    Engine::MeshRenderer* glow = Renderer("Glow", {shared});
    // Initialize() is not called here or in the tests below: StartAnimation and SetFactor have to
    // prepare the sequence themselves on first use.
    MaterialAnimationSequence sequence = Sequence({Info(body), Info(glow, true)}, {Width(0.4f)});
    std::vector<std::string> log;
    // The callback notes whether the glow is on at the moment it runs, so the logged text proves
    // the order: callback first, switching off afterwards.
    sequence.StartAnimation(false, true, [&] { log.push_back(glow->enabled() ? "called, glow on" : "glow off"); });
    EXPECT_EQ(log, (std::vector<std::string>{"called, glow on"}));
    EXPECT_FLOAT_EQ(WidthOf(body), 0.4f);
    EXPECT_FALSE(glow->enabled()) << "switched off after the callback";
    EXPECT_TRUE(body->enabled());
    sequence.StartAnimation(true, true, [&] { log.push_back("inverse"); });
    EXPECT_TRUE(glow->enabled()) << "a run switches the template's renderers on";
    // The glow was switched off by the run before. It still has to take part in this one, and
    // reach width 0, because the run switches it on first.
    EXPECT_FLOAT_EQ(WidthOf(glow), 0.0f);
    struct Case {
        float factor;
        float width;
    };
    // The width runs from 0 to 0.4, so factor 0.5 gives 0.2, while -2 is held at 0 and 3 at 1.
    // Each value is computed from the fixed start and target and not from the width last written,
    // or the result would depend on the order of the cases.
    for (const Case& c : {Case{-2.0f, 0.0f}, Case{0.5f, 0.2f}, Case{3.0f, 0.4f}}) {
        sequence.SetFactor(c.factor);
        EXPECT_FLOAT_EQ(WidthOf(body), c.width) << "factor " << c.factor;
    }
    EXPECT_FLOAT_EQ(shared->GetFloat("_OutlineWidth"), 0.0f) << "the shared material is untouched";
}

// Starting a run replaces the one in progress. The replaced run's callback is dropped, so a caller
// cannot count on each StartAnimation being answered.
TEST_F(MaterialSequenceTest, AnInverseRunCutsAForwardOneWhoseCallbackNeverRuns) {
    Engine::MeshRenderer* body = Renderer("Body", {SharedMaterial({1, 1, 1, 1}, 0.0f)});
    MaterialAnimationSequence sequence = Sequence({Info(body)}, {Width(1.0f)});
    std::vector<std::string> log;
    sequence.StartAnimation(false, false, [&] { log.push_back("forward"); });
    StepFrames(30, 1.0f / 60.0f);
    // The tolerance of 0.02 is slightly more than one frame's share, 1/60 or about 0.017, so the
    // check holds if the tween is a frame early or late.
    EXPECT_NEAR(WidthOf(body), 0.5f, 0.02f);
    sequence.StartAnimation(true, false, [&] { log.push_back("inverse"); });
    StepFrames(1, 1.0f / 60.0f);
    // One frame into the inverse run the factor is about 59/60 = 0.98. Going on from the 0.5
    // reached before would give less than that and fail.
    EXPECT_GT(WidthOf(body), 0.95f) << "a new run covers the whole range: from 1";
    StepFrames(70, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(WidthOf(body), 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"inverse"}));
    EXPECT_FALSE(sequence.IsPlaying());
}

// One start colour serves every material the animator writes. Unfiltered it is taken from the last
// one, the black cloth, so both slots are at 0.5 halfway to white. Filtered it is the skin's: red
// goes from 0.2 to (0.2 + 1) / 2 = 0.6, and likewise 0.7 and 0.8.
TEST_F(MaterialSequenceTest, TheColourFilterAndTheStartColour) {
    Engine::Material* skin = SharedMaterial({0.2f, 0.4f, 0.6f, 1.0f}, 0);
    Engine::Material* cloth = SharedMaterial({0.0f, 0.0f, 0.0f, 1.0f}, 0);
    Engine::MeshRenderer* body = Renderer("Body", {skin, cloth});
    struct Case {
        const char* name;
        std::vector<Engine::Material*> only;
        Color skinAtHalf;
        Color clothAtHalf;
    };
    const Case cases[] = {
        // Every material with the property; the last one gives the start.
        {"all", {}, {0.5f, 0.5f, 0.5f, 1.0f}, {0.5f, 0.5f, 0.5f, 1.0f}},
        // Only the skin: the cloth keeps its colour.
        {"filtered", {skin}, {0.6f, 0.7f, 0.8f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        // A step leaves the renderer's own copies in these slots. Putting the authored materials
        // back gives the second case the original colours to start from and lets the filter find
        // the skin again.
        body->sharedMaterials = {Engine::Ref<Engine::Material>(skin), Engine::Ref<Engine::Material>(cloth)};
        // The sequence is made anew for each case, since an animator keeps the instances and the
        // start colour it first collected.
        MaterialAnimationSequence sequence = Sequence({Info(body)}, {MainColor({1, 1, 1, 1}, c.only)});
        sequence.SetFactor(0.5f);
        const std::vector<Engine::Material*> own = body->materials();
        for (int i = 0; i < 2; ++i) {
            const Color got = own[static_cast<std::size_t>(i)]->GetColor("_BaseColor");
            const Color& want = i == 0 ? c.skinAtHalf : c.clothAtHalf;
            EXPECT_NEAR(got.r, want.r, 1e-5f) << c.name << " slot " << i;
            EXPECT_NEAR(got.g, want.g, 1e-5f) << c.name << " slot " << i;
            EXPECT_NEAR(got.b, want.b, 1e-5f) << c.name << " slot " << i;
        }
        EXPECT_FLOAT_EQ(skin->GetColor("_BaseColor").r, 0.2f) << "shared materials untouched";
    }
}

// Both properties start at 0.1, so the width still at 0.1 after a full run shows that it was left
// alone.
TEST_F(MaterialSequenceTest, TheMaxWidthAnimatorWritesOnlyTheMaxWidth) {
    Engine::MeshRenderer* body = Renderer("Body", {SharedMaterial({1, 1, 1, 1}, 0.1f)});
    MaterialAnimationSequence sequence = Sequence({Info(body)}, {Width(0.5f, true)});
    sequence.SetFactor(1.0f);
    Engine::Material* own = body->materials()[0];
    EXPECT_FLOAT_EQ(own->GetFloat("_OutlineMaxWidth"), 0.5f);
    EXPECT_FLOAT_EQ(own->GetFloat("_OutlineWidth"), 0.1f);
}

// A tweened run with no renderer has nothing to link to: it ends at once,
// as an immediate run would, with one warning.
TEST_F(MaterialSequenceTest, ATweenedRunWithoutRenderersEndsAtOnceWithAWarning) {
    MaterialAnimationSequence sequence = Sequence({}, {Width(1.0f)});
    int called = 0;
    sequence.StartAnimation(false, false, [&] { ++called; });
    // No frame has been stepped: the callback runs inside StartAnimation although the run was not
    // asked to be immediate. Callers must be ready for that.
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_EQ(CountLogsContaining("no renderer to run the animation on"), 1);
}

// The late renderer takes the run's current factor and does not start a run of its own: after 15
// more frames both stand at 0.5, where a separate start would leave it at 0.25.
TEST_F(MaterialSequenceTest, ARendererAddedDuringARunJoinsItAndTheRunDiesWithItsLink) {
    Engine::Material* shared = SharedMaterial({1, 1, 1, 1}, 0.0f);
    Engine::MeshRenderer* body = Renderer("Body", {shared});
    MaterialAnimationSequence sequence = Sequence({Info(body)}, {Width(1.0f)});
    int called = 0;
    sequence.StartAnimation(false, false, [&] { ++called; });
    StepFrames(15, 1.0f / 60.0f);
    Engine::MeshRenderer* part = Renderer("Part", {shared});
    sequence.AddRenderer(part);
    StepFrames(15, 1.0f / 60.0f);
    EXPECT_NEAR(WidthOf(part), WidthOf(body), 1e-6f);
    Engine::DestroyImmediate(body->gameObject());
    // Half a second of the run was left, so 60 frames would have been enough to finish it. The
    // added renderer is still alive, which shows that the run's life hangs on the renderer it was
    // linked to and not on whether some renderer remains.
    StepFrames(60, 1.0f / 60.0f);
    EXPECT_EQ(called, 0) << "the run died with the first renderer's object";
}

// The steps of a run write what the renderers hold at that step: a slot
// given another material gets a copy of its own, which the width animator
// writes from then on and the colour animator, whose instances are
// collected at its first look at the renderer, leaves alone; a renderer
// destroyed during the run drops out of it while the others go on.
TEST_F(MaterialSequenceTest, StepsFollowTheRenderersMaterialsAndRenderersDestroyedDuringARun) {
    // Black base colour and zero width, animated to white and 1, make both the red channel and the
    // width equal to the factor of the last step that wrote them.
    Engine::Material* shared = SharedMaterial({0, 0, 0, 1}, 0.0f);
    Engine::Material* other = SharedMaterial({0, 0, 0, 1}, 0.0f);
    Engine::MeshRenderer* body = Renderer("Body", {shared});
    Engine::MeshRenderer* part = Renderer("Part", {shared});
    // The run is linked to the body (its entries are taken last to first).
    MaterialAnimationSequence sequence = Sequence({Info(part), Info(body)}, {Width(1.0f), MainColor({1, 1, 1, 1})});
    sequence.StartAnimation(false, false, nullptr);
    StepFrames(15, 1.0f / 60.0f);
    // Kept because the slot is about to be given another material. It is read again below, so the
    // replaced copy has to stay alive after it has left the slot.
    Engine::Material* firstCopy = body->materials()[0];
    body->sharedMaterials[0] = Engine::Ref<Engine::Material>(other);
    StepFrames(15, 1.0f / 60.0f);
    // Read from sharedMaterials on purpose: materials() gives the renderer's own instances and
    // could hide whether the step itself had put a copy in the slot.
    Engine::Material* secondCopy = body->sharedMaterials[0].Get();
    ASSERT_NE(secondCopy, other) << "the step made the new material a copy of the renderer's own";
    EXPECT_TRUE(body->OwnsMaterial(secondCopy));
    EXPECT_NEAR(secondCopy->GetFloat("_OutlineWidth"), 0.5f, 0.02f);
    EXPECT_NEAR(secondCopy->GetFloat("_OutlineWidth"), WidthOf(part), 1e-6f);
    EXPECT_FLOAT_EQ(secondCopy->GetColor("_BaseColor").r, 0.0f) << "collected once, before the change";
    // The run is at 0.5 by now. Red still near 0.25, the factor at the time of the change, shows
    // that the colour animator no longer writes the copy that left the slot.
    EXPECT_NEAR(firstCopy->GetColor("_BaseColor").r, 0.25f, 0.02f) << "the first copy as the change left it";
    EXPECT_FLOAT_EQ(other->GetFloat("_OutlineWidth"), 0.0f) << "the assigned material is untouched";
    // The part is not the renderer the run is linked to, so its end must not end the run. Compare
    // the test above, where the linked one is destroyed.
    Engine::DestroyImmediate(part->gameObject());
    StepFrames(15, 1.0f / 60.0f);
    // 45 of 60 frames give 0.75, so the run is also still short of its end when IsPlaying() is
    // checked.
    EXPECT_NEAR(WidthOf(body), 0.75f, 0.02f) << "the run goes on without the destroyed renderer";
    EXPECT_TRUE(sequence.IsPlaying());
}

}  // namespace
