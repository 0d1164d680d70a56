// The visual helpers: the material blend, mesh and UV swaps, the sprite
// sequence, the blackout, the blood switch, the line copy, the animator
// parameter setter, the main light and the bounce routines.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/runtime/visual/blood_object.hpp"
#include "core/visual/animator_trigger_setter.hpp"
#include "core/visual/blackout.hpp"
#include "core/visual/bounce_routine_info.hpp"
#include "core/visual/create_line_renderer_copy.hpp"
#include "core/visual/global_light_controller.hpp"
#include "core/visual/material_mixer.hpp"
#include "core/visual/mesh_swapper.hpp"
#include "core/visual/routine_utils.hpp"
#include "core/visual/sprite_animation_sequence.hpp"
#include "core/visual/swap_uv.hpp"
#include "fixtures/platform_test.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"

namespace Testing {
namespace {

using Engine::Color;
using Engine::Material;

// Tests build their assets as unique_ptr locals and hand components raw pointers or Refs to them,
// so a local has to outlive the frames that use it. Time moves forward just where a test calls
// StepFrames or StepSeconds, which makes the expected values exact.
class VisualHelpersTest : public PlatformTest {
protected:
    // An object made inactive, given its parts, then activated.
    template <class T>
    T* Make(const char* name, std::function<void(T&)> setup) {
        // T is added while the object is inactive, so setup can fill its fields before activation
        // runs any of its code. SwapUv shows the need: it has already swapped when Make returns,
        // without a frame step, so fields set later would be missed.
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->SetActive(false);
        T* component = go->AddComponent<T>();
        setup(*component);
        go->SetActive(true);
        return component;
    }
    // The caller owns the material and must keep it alive while a renderer or mixer points to it.
    // The shader string is what a blend's property infos are matched against.
    std::unique_ptr<Material> NewMaterial(const char* shader) {
        auto m = std::make_unique<Material>();
        m->shader = shader;
        return m;
    }
};

TEST_F(VisualHelpersTest, ABlendSetsNamedPropertiesOfItsShaderAndLerpsOtherMaterials) {
    // The unit's two materials: one of the blended shader, one of another.
    std::unique_ptr<Material> skin = NewMaterial("Unit");
    skin->SetColor("_RimColor", Color(0, 0, 0, 1));
    skin->SetFloat("_Burn", 0);
    std::unique_ptr<Material> cloth = NewMaterial("Cloth");
    cloth->SetColor("_RimColor", Color(0, 0, 0, 1));
    cloth->SetFloat("_Burn", 0);
    std::unique_ptr<Material> burnt = NewMaterial("Unit");
    burnt->SetColor("_RimColor", Color(1, 0.5f, 0, 1));
    burnt->SetFloat("_Burn", 2);

    Engine::GameObject* model = Engine::GameObject::Create("Model");
    auto* renderer = model->AddComponent<Engine::SkinnedMeshRenderer>();
    // Both materials start out black with _Burn at 0. The property infos below name just the
    // "Unit" shader, so cloth takes the other path, where the whole material is blended towards
    // the target.
    renderer->sharedMaterials = {Engine::Ref<Material>(skin.get()), Engine::Ref<Material>(cloth.get())};
    auto* mixer =
        Make<Core::MaterialMixer>("Mixer", [&](Core::MaterialMixer& m) { m.renderers.emplace_back(renderer); });

    Core::MaterialMixingInfo info;
    info.duration = 1.0f;
    info.material = burnt.get();
    info.propertyInfos = {{"Unit", "_RimColor", Core::MaterialPropertyType::Color},
                          {"Unit", "_Burn", Core::MaterialPropertyType::Float}};
    mixer->BlendMaterials(info);
    EXPECT_TRUE(mixer->IsBlending());
    // materials() gives the renderer's own copies, and the blend writes to those. Reading skin or
    // cloth here instead would show the unchanged start values.
    std::vector<Material*> own = renderer->materials();
    ASSERT_EQ(mixer->SourceMaterials().size(), 2u);
    EXPECT_EQ(mixer->SourceMaterials()[0].Get(), own[0]) << "the renderer's own copies blend, not the assets";

    // Four frames of 0.125 s make 0.5 s of a 1 s blend, so each value is halfway: red 0 to 1 gives
    // 0.5, green 0 to 0.5 gives 0.25, and _Burn 0 to 2 gives 1.
    StepSeconds(0.5, 0.125f);
    EXPECT_EQ(own[0]->GetColor("_RimColor"), Color(0.5f, 0.25f, 0, 1)) << "a colour, channel by channel";
    EXPECT_FLOAT_EQ(own[0]->GetFloat("_Burn"), 1.0f) << "a float";
    EXPECT_FLOAT_EQ(own[1]->GetFloat("_Burn"), 1.0f) << "another shader's material blends whole";
    EXPECT_EQ(own[1]->GetColor("_RimColor"), Color(0.5f, 0.25f, 0, 1));
    EXPECT_EQ(skin->GetColor("_RimColor"), Color(0, 0, 0, 1)) << "the asset is untouched";

    // Five more frames bring the total to 1.125 s, one frame past the end. _Burn must stop at the
    // target's 2 and not run on to 2.25.
    StepSeconds(0.625, 0.125f);
    EXPECT_FALSE(mixer->IsBlending());
    EXPECT_FLOAT_EQ(own[0]->GetFloat("_Burn"), 2.0f);
}

TEST_F(VisualHelpersTest, RenderersJoinOnceAndOnlyWhenSkinned) {
    std::unique_ptr<Material> skin = NewMaterial("Unit");
    std::unique_ptr<Material> target = NewMaterial("Unit");
    target->SetFloat("_Burn", 1);
    Engine::GameObject* model = Engine::GameObject::Create("Model");
    auto* first = model->AddComponent<Engine::SkinnedMeshRenderer>();
    auto* late = model->AddComponent<Engine::SkinnedMeshRenderer>();
    late->sharedMaterials = {Engine::Ref<Material>(skin.get())};
    auto* plain = model->AddComponent<Engine::MeshRenderer>();
    auto* mixer = model->AddComponent<Core::MaterialMixer>();
    mixer->renderers.emplace_back(first);
    // The mixer was added to an active object before its list was filled, so the reset makes it
    // take up the authored renderers. It also drops renderers added later, as the second reset
    // below shows.
    mixer->ResetRenderers();

    mixer->AddRenderer(first);
    mixer->AddRenderer(plain);
    EXPECT_EQ(mixer->AllRenderers().size(), 1u) << "known and not skinned: nothing added";

    // The duration keeps its default. The 0.5 expected after half a second depends on that default
    // being one second.
    Core::MaterialMixingInfo info;
    info.material = target.get();
    info.propertyInfos = {{"Unit", "_Burn", Core::MaterialPropertyType::Float}};
    mixer->BlendMaterials(info);
    // Added after BlendMaterials, so the mixer has to bring the newcomer into a blend that is
    // already under way. Its material never sets _Burn, which therefore rises from 0 towards 1.
    mixer->AddRenderer(late);
    StepSeconds(0.5, 0.125f);
    EXPECT_FLOAT_EQ(late->material()->GetFloat("_Burn"), 0.5f) << "joined the running blend";
    mixer->ResetRenderers();
    EXPECT_EQ(mixer->AllRenderers().size(), 1u);
    // Searching the model rewrites the authored list itself: both skinned renderers are found, the
    // plain one is left out, and first is not listed twice.
    mixer->FindRenderers();
    EXPECT_EQ(mixer->renderers.size(), 2u);

    // A default info has no material. The mixer logs this once instead of starting a blend.
    mixer->BlendMaterials(Core::MaterialMixingInfo());
    EXPECT_EQ(CountLogsContaining("a blend without a target material"), 1);
}

TEST_F(VisualHelpersTest, MeshesAndMaterialsSwapAndRevert) {
    auto mesh = std::make_unique<Engine::Mesh>();
    auto opened = std::make_unique<Engine::Mesh>();
    std::unique_ptr<Material> closedLook = NewMaterial("A");
    std::unique_ptr<Material> openedLook = NewMaterial("B");
    Engine::GameObject* box = Engine::GameObject::Create("Box");
    box->SetActive(false);
    auto* filter = box->AddComponent<Engine::MeshFilter>();
    // The mesh and material set here are what Revert must bring back, so they have to be in place
    // before the swap replaces them.
    filter->sharedMesh = mesh.get();
    auto* renderer = box->AddComponent<Engine::MeshRenderer>();
    renderer->sharedMaterials = {Engine::Ref<Material>(closedLook.get())};
    auto* swapper = box->AddComponent<Core::MeshSwapper>();
    swapper->meshFilter = filter;
    swapper->meshRenderer = renderer;
    swapper->mesh = opened.get();
    swapper->materials = {Engine::Ref<Material>(openedLook.get())};
    swapper->shouldSwapOnStart = true;
    box->SetActive(true);
    EXPECT_EQ(filter->sharedMesh.Get(), mesh.get()) << "not before its start";
    // Activation alone does not swap; the swap belongs to the component's start, which runs in the
    // first frame.
    StepFrames(1);
    EXPECT_EQ(filter->sharedMesh.Get(), opened.get());
    // Comparing with the asset's own pointer shows that the swap assigns the shared material and
    // makes no copy of it.
    EXPECT_EQ(renderer->sharedMaterial(), openedLook.get());
    swapper->Revert();
    EXPECT_EQ(filter->sharedMesh.Get(), mesh.get());
    EXPECT_EQ(renderer->sharedMaterial(), closedLook.get());
}

TEST_F(VisualHelpersTest, SwapUvShowsAnotherSetOnItsOwnMeshCopy) {
    auto mesh = std::make_unique<Engine::Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}};
    mesh->uv = {{0, 0}, {1, 0}};
    mesh->uv3 = {{0.5f, 0.5f}, {0.75f, 0.5f}};
    // `second` is the UV expected for vertex 1 in set 0 after activation. Vertex 1 is used because
    // its uv and uv3 entries differ in both coordinates.
    struct Case {
        Core::UvType type;
        bool swapOnStart;
        bool swaps;
        glm::vec2 second;
    };
    // The first case swaps, so vertex 1 shows its uv3 value (0.75, 0.5). With type None, or with
    // swapOnStart off, the filter keeps the shared mesh and vertex 1 still reads (1, 0).
    for (const Case& c :
         {Case{Core::UvType::Uv3, true, true, {0.75f, 0.5f}}, Case{Core::UvType::None, true, false, {1, 0}},
          Case{Core::UvType::Uv3, false, false, {1, 0}}}) {
        Engine::MeshFilter* filter = nullptr;
        auto* swap = Make<Core::SwapUv>("Swap", [&](Core::SwapUv& s) {
            filter = s.gameObject()->AddComponent<Engine::MeshFilter>();
            filter->sharedMesh = mesh.get();
            s.meshFilter = filter;
            s.uvType = c.type;
            s.swapOnStart = c.swapOnStart;
        });
        EXPECT_EQ(swap->WasSwapped(), c.swaps);
        EXPECT_EQ(filter->HasOwnMesh(), c.swaps);
        EXPECT_EQ(filter->sharedMesh->GetUVs(0)[1], c.second);
        EXPECT_EQ(mesh->uv[1], glm::vec2(1, 0)) << "the shared mesh is untouched";
        if (!c.swaps) continue;
        // The Ref is taken before the component is destroyed, because it turns false once its mesh
        // is gone. DestroyImmediate lets that be checked without stepping a frame.
        Engine::Ref<Engine::Mesh> copy(filter->sharedMesh.Get());
        Engine::DestroyImmediate(swap);
        EXPECT_FALSE(copy) << "its mesh copy goes with it";
    }
}

TEST_F(VisualHelpersTest, SpritesFollowEachOtherAfterTheStartDelay) {
    auto first = std::make_unique<Engine::Sprite>();
    auto second = std::make_unique<Engine::Sprite>();
    Engine::UI::Image* image = nullptr;
    auto* sequence = Make<Core::SpriteAnimationSequence>("Anim", [&](Core::SpriteAnimationSequence& s) {
        image = s.gameObject()->AddComponent<Engine::UI::Image>();
        s.shouldPlayOnStart = true;
        s.startDelay = 0.5f;
        s.interval = 0.25f;
        s.spriteSequence = {Engine::Ref<Engine::Sprite>(first.get()), Engine::Ref<Engine::Sprite>(second.get())};
    });
    // The first sprite is due at 0.5 s and the second at 0.75 s. The checks fall at 0.375, 0.625
    // and 0.875 s, each one frame away from a change, so they do not hang on which frame makes it.
    StepSeconds(0.375, 0.125f);
    EXPECT_EQ(image->sprite.Get(), nullptr);
    StepSeconds(0.25, 0.125f);
    EXPECT_EQ(image->sprite.Get(), first.get());
    StepSeconds(0.25, 0.125f);
    EXPECT_EQ(image->sprite.Get(), second.get());
    StepSeconds(1, 0.125f);
    EXPECT_FALSE(sequence->IsPlaying()) << "once without a loop";

    // With an empty list there is no sprite interval to wait for, so the loop has to keep waiting
    // on the start delay. Two seconds cover four delays of 0.5 s.
    sequence->spriteSequence.clear();
    sequence->shouldLoop = true;
    sequence->Play();
    StepSeconds(2, 0.125f);
    EXPECT_TRUE(sequence->IsPlaying()) << "no sprites: the start delay repeats";
    sequence->Stop();
    EXPECT_FALSE(sequence->IsPlaying());
}

TEST_F(VisualHelpersTest, OneBlackoutAtATime) {
    // Without a template, Show logs and creates nothing, so the Hide that follows has nothing to
    // remove.
    Core::Blackout::Show();
    EXPECT_EQ(CountLogsContaining("no blackout template"), 1);
    Core::Blackout::Hide();
    EXPECT_EQ(Core::Blackout::Current(), nullptr) << "hiding without a blackout does nothing";

    auto cover = std::make_unique<Engine::GameObject>("Blackout");
    Core::Blackout::SetTemplate(cover.get());
    Core::Blackout::Show();
    Engine::GameObject* shown = Core::Blackout::Current();
    Core::Blackout::Show();
    EXPECT_EQ(Core::Blackout::Current(), shown) << "shown twice, made once";
    // Objects in this scene survive a scene load, so the blackout can cover the change from one
    // scene to another.
    EXPECT_EQ(shown->scene().name(), "DontDestroyOnLoad");
    Engine::Ref<Engine::GameObject> ref(shown);
    Core::Blackout::Hide();
    // The check comes after a frame, so it holds whether Hide destroys the object at once or at
    // the end of the frame.
    StepFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(VisualHelpersTest, TheBloodSwitchIsKeptInTheDebugSavings) {
    EXPECT_TRUE(Core::BloodObject::IsBloodEnabled());
    Core::BloodObject::SetIsBloodEnabled(false);
    EXPECT_FALSE(Core::BloodObject::IsBloodEnabled());
    // The fallback passed here is true, so a false result can only come from a stored value under
    // this key.
    EXPECT_FALSE(Persistence::CustomPrefs::GetBool("is_blood_enabled", true));
}

TEST_F(VisualHelpersTest, ALineCopyTakesTheSourcesShapeUnderIt) {
    auto spawnTemplate = std::make_unique<Engine::GameObject>("Spawn");
    auto* spawn = spawnTemplate->AddComponent<Engine::LineRenderer>();
    Engine::GameObject* sourceObject = Engine::GameObject::Create("Source");
    // An offset from the origin makes the position check below meaningful: the copy must sit
    // exactly on its new parent, not at (0, 0, 0).
    sourceObject->transform()->SetPosition({1, 2, 3});
    auto* source = sourceObject->AddComponent<Engine::LineRenderer>();
    source->useWorldSpace = false;
    source->alignment = Engine::LineAlignment::TransformZ;
    source->numCornerVertices = 4;
    source->widthCurve = Engine::AnimationCurve::Linear(0, 1, 1, 0);
    source->SetPositions(std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 2}, {1, 0, 2}});
    // The copier lives on an object of its own, yet the copy must end up under the source's
    // transform, not the copier's.
    auto* copier = Make<Core::CreateLineRendererCopy>("Copier", [&](Core::CreateLineRendererCopy& c) {
        c.originalLineRenderer = source;
        c.spawnLineRenderer = spawn;
    });
    // The copy is read after one frame, and the ASSERT stops the test if there is none, since the
    // lines below dereference it.
    StepFrames(1);
    Engine::LineRenderer* copy = copier->Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), sourceObject->transform());
    EXPECT_EQ(copy->transform()->position(), glm::vec3(1, 2, 3));
    EXPECT_FALSE(copy->useWorldSpace);
    EXPECT_EQ(copy->alignment, Engine::LineAlignment::TransformZ);
    EXPECT_EQ(copy->numCornerVertices, 4);
    EXPECT_FLOAT_EQ(copy->widthCurve.Evaluate(1), 0);
    EXPECT_EQ(copy->GetPositions(), source->GetPositions());
}

TEST_F(VisualHelpersTest, TheParameterSetterSetsIntsThenBoolsInAuthoredOrder) {
    // The content root must point at the fixtures before the controller is loaded from it by name.
    Engine::Resources::SetContentRoot(FixturesDir() / "content_animation");
    auto* animator = Engine::GameObject::Create("Unit")->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Engine::Resources::LoadAnimation<Engine::AnimatorController>("Scripted"));
    Core::AnimatorTriggerSetter setter;
    // Count appears twice on purpose: entries are applied in list order, so 1 is overwritten and 3
    // remains.
    setter.intParameters = {{"Count", 1}, {"Count", 3}};
    setter.boolParameters = {{"Grounded", true}};
    setter.OnStateEnter(*animator, animator->GetCurrentAnimatorStateInfo(0), 0);
    EXPECT_EQ(animator->GetInteger("Count"), 3) << "the later entry last";
    EXPECT_TRUE(animator->GetBool("Grounded"));
}

TEST_F(VisualHelpersTest, TheMainLightSwitches) {
    auto* light = Engine::GameObject::Create("Sun")->AddComponent<Engine::Light>();
    Core::GlobalLightController* controller = Core::GlobalLightController::Instance();
    // This first call comes before mainLight is assigned and must pass without a light to switch.
    controller->EnableGlobalLight(false);
    controller->mainLight = light;
    controller->EnableGlobalLight(false);
    EXPECT_FALSE(light->enabled());
    controller->EnableGlobalLight(true);
    EXPECT_TRUE(light->enabled());
}

TEST_F(VisualHelpersTest, ABounceWaitsItsDelayThenFollowsItsCurve) {
    Engine::GameObject* host = Engine::GameObject::Create("Host");
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    Core::BounceRoutineInfo info;
    info.bounceTransforms = {Engine::Ref<Engine::Transform>(target->transform())};
    info.bounceDuration = 0.5f;
    info.bounceDelay = 0.0f;
    // The curve is read over normalised time and gives twice its input, so the scale runs from 0
    // to 2 across the 0.5 s.
    info.bounceCurve = Engine::AnimationCurve::Linear(0, 0, 1, 2);
    // The BloodObject is here just as a component to run the routine on. The scale still being 1
    // afterwards shows the bounce has not begun, as the curve's first value would set it to 0.
    info.PlayBounceAnimation(*host->AddComponent<Core::BloodObject>());
    EXPECT_EQ(target->transform()->localScale(), glm::vec3(1)) << "a delay of 0 still waits one frame";
    // The first frame is used up by the wait and the second advances the bounce by 0.125 s. That
    // is a quarter of 0.5 s, and the curve gives 0.5 there.
    StepFrames(1, 0.125f);
    StepFrames(1, 0.125f);
    EXPECT_FLOAT_EQ(target->transform()->localScale().x, 0.5f) << "t = 0.125 of 0.5";
    // Six frames add 0.75 s where 0.375 s was left, so the routine runs past its end and must hold
    // the final value.
    StepFrames(6, 0.125f);
    EXPECT_FLOAT_EQ(target->transform()->localScale().x, 2.0f) << "held at the curve's end";
    EXPECT_TRUE(info.bounceRoutine.IsDone());

    // The constant curve value 0.5 scales the 90 degrees to 45 at any point of the routine, so the
    // angle check does not depend on exact timing.
    Engine::Task<> rotate = Core::RoutineUtils::Run(
        *host->GetComponent<Core::BloodObject>(),
        Core::RoutineUtils::BounceRotateRoutine(info.bounceTransforms, 90, Engine::AnimationCurve::Constant(0, 1, 0.5f),
                                                0.25f, 0.0f));
    // One frame for the wait and one of 0.125 s leave the 0.25 s routine half done. It is still
    // running when the host is destroyed, so IsDone turning true comes from that and not from a
    // normal finish.
    StepFrames(2, 0.125f);
    EXPECT_NEAR(target->transform()->localEulerAngles().z, 45.0f, 1e-3f);
    Engine::DestroyImmediate(host);
    EXPECT_TRUE(rotate.IsDone()) << "the routine stops with its host";
}

}  // namespace
}  // namespace Testing
