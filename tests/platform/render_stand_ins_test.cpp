// The render stand-ins: materials and their copies, meshes with their UV
// sets, renderers' own materials, mesh filters' own meshes, particle
// systems' live counts and particles, lines, trails and lights, read from
// content and driven by frames.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/light.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/trail_renderer.hpp"
#include "platform/resources/resources.hpp"
#include "platform/util/random.hpp"

namespace Testing {
namespace {

using Engine::Color;
using Engine::Material;
using Engine::Mesh;
using Engine::ParticleSystem;
using Engine::ParticleSystemStopBehavior;

// Eight steps make exactly 1 s and a rate of 8 gives exactly one particle a step, so the tests can
// compare counts without allowing for rounding.
constexpr float kStep = 0.125f;  // exact in binary

class RenderStandInsTest : public PlatformTest {
protected:
    // The base set-up runs first, then the content root moves to content_render, where the assets
    // and the Effect template used below are looked up.
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Resources::SetContentRoot(FixturesDir() / "content_render");
    }

    Engine::GameObject* Effect() { return Engine::Instantiate(Engine::Resources::LoadTemplate("Effect")); }
    // Builds a system from code, with a cycle of 1 s. The object stays inactive until the fields
    // are set, so that activation sees playOnAwake as false and the system waits for the test to
    // call Play or Emit.
    static ParticleSystem* System(int rate, int maxParticles, float lifetime, bool loop = true) {
        auto* go = Engine::GameObject::Create("System");
        go->SetActive(false);
        auto* system = go->AddComponent<ParticleSystem>();
        system->main.playOnAwake = false;
        system->main.loop = loop;
        system->main.duration = 1.0f;
        system->main.startLifetime = lifetime;
        system->main.maxParticles = maxParticles;
        system->emission.rateOverTimeMultiplier = static_cast<float>(rate);
        go->SetActive(true);
        return system;
    }
};

TEST_F(RenderStandInsTest, ContentGivesMaterialsMeshesAndRenderers) {
    auto* glow = Engine::Resources::Load<Material>("Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->shader, "Hordefall/Unit");
    EXPECT_FLOAT_EQ(glow->GetFloat("_Smoothness"), 0.25f);
    EXPECT_EQ(glow->color(), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(glow->GetVector("_Offset"), glm::vec4(0, 1, 2, 3));

    auto* quad = Engine::Resources::Load<Mesh>("Quad");
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->GetUVs(1)[1], glm::vec2(0.5f, 0));
    // Set 7 is the last one a mesh can hold and has one entry for each of the four corners, while
    // set 3 was not given and reads as empty.
    EXPECT_EQ(quad->GetUVs(7).size(), 4u);
    EXPECT_TRUE(quad->GetUVs(3).empty());

    Engine::GameObject* effect = Effect();
    auto* system = effect->GetComponent<ParticleSystem>();
    EXPECT_FALSE(system->main.loop);
    EXPECT_EQ(system->main.maxParticles, 20);
    EXPECT_EQ(system->main.startColor, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(system->emission.rateOverDistanceMultiplier, 2);
    EXPECT_FALSE(system->isPlaying()) << "playOnAwake off";
    auto* line = effect->GetComponent<Engine::LineRenderer>();
    EXPECT_FALSE(line->useWorldSpace);
    EXPECT_EQ(line->alignment, Engine::LineAlignment::TransformZ);
    EXPECT_EQ(line->numCornerVertices, 3);
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(2), glm::vec3(1, 0, 1));
    // The line has points 0 to 2; reading point 3 gives the zero vector instead of failing.
    EXPECT_EQ(line->GetPosition(3), glm::vec3(0)) << "out of range";
    auto* light = effect->GetComponent<Engine::Light>();
    EXPECT_FALSE(light->enabled());
    EXPECT_EQ(light->type, Engine::LightType::Point);
    // The renderer reaches its mesh through the filter on the same object, and the filter holds
    // the very asset that Load gave, not a copy.
    EXPECT_EQ(effect->GetComponent<Engine::MeshRenderer>()->meshFilter()->sharedMesh.Get(), quad);
}

TEST_F(RenderStandInsTest, MaterialPropertiesCopiesAndLerp) {
    Material start;
    start.SetFloat("_Burn", 0);
    start.SetColor("_RimColor", Color(0, 0, 0, 1));
    // Set on start but not on end, to show what Lerp does with a property that one side lacks.
    start.SetFloat("_OnlyHere", 5);
    start.SetVector("_Wind", glm::vec4(1));
    Material end;
    end.SetFloat("_Burn", 1);
    end.SetColor("_RimColor", Color(1, 0.5f, 0, 0));
    end.SetVector("_Wind", glm::vec4(3));

    EXPECT_FALSE(start.HasProperty("_Missing"));
    // A missing float reads as 0 and a missing color as clear, so a caller who must tell "absent"
    // from "zero" has to ask HasProperty.
    EXPECT_EQ(start.GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(start.GetColor("_Missing"), Color::clear());

    start.SetName("Burn");
    // The copy takes over start's properties and its name with a suffix, which is where the
    // _OnlyHere and _Wind values checked in the loop come from.
    std::unique_ptr<Material> blended = start.Copy();
    EXPECT_EQ(blended->name(), "Burn (Instance)");
    struct Case {
        float t;
        float burn;
        Color rim;
    };
    // The share is held to 0..1: t = 2 gives the end values and t = -1 the start values. At 0.5
    // the rim is the mean of both colors, alpha included: (0 + 1) / 2, (0 + 0.5) / 2, 0, (1 + 0) /
    // 2.
    for (const Case& c : {Case{0, 0, Color(0, 0, 0, 1)}, Case{0.5f, 0.5f, Color(0.5f, 0.25f, 0, 0.5f)},
                          Case{2, 1, Color(1, 0.5f, 0, 0)}, Case{-1, 0, Color(0, 0, 0, 1)}}) {
        // The result comes from start and end, not from what blended held before, so the cases do
        // not build on one another.
        blended->Lerp(start, end, c.t);
        EXPECT_FLOAT_EQ(blended->GetFloat("_Burn"), c.burn) << c.t;
        EXPECT_EQ(blended->GetColor("_RimColor"), c.rim) << c.t;
        EXPECT_FLOAT_EQ(blended->GetFloat("_OnlyHere"), 5) << "a property end lacks stays";
        EXPECT_EQ(blended->GetVector("_Wind"), glm::vec4(1)) << "vectors stay";
    }
    EXPECT_FLOAT_EQ(start.GetFloat("_Burn"), 0) << "the copy is its own material";
}

TEST_F(RenderStandInsTest, ARendererOwnsTheCopiesOfItsMaterials) {
    auto* shared = Engine::Resources::Load<Material>("Glow");
    Engine::GameObject* effect = Effect();
    auto* renderer = effect->GetComponent<Engine::MeshRenderer>();
    ASSERT_EQ(renderer->sharedMaterials.size(), 2u);
    // Asking for materials() is what makes the copies, and it writes them back into the renderer's
    // slots. Code that just wants to look at the asset has to go through sharedMaterials before
    // this call.
    std::vector<Material*> own = renderer->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], shared);
    EXPECT_EQ(own[1], nullptr) << "an empty slot stays empty";
    EXPECT_EQ(renderer->sharedMaterial(), own[0]) << "the copy replaces the shared material";
    EXPECT_EQ(renderer->materials()[0], own[0]) << "made once";
    EXPECT_EQ(renderer->material(), own[0]);
    // Changes the renderer's own copy. The color also serves as a mark further down, where it
    // tells a copy of this copy from a copy of the asset.
    own[0]->SetColor(Color::green());
    EXPECT_EQ(shared->color(), Color(1, 0.5f, 0, 1)) << "the asset is untouched";

    // Cloning hands on the slots as they are, so the clone points at the first renderer's copy
    // without being its owner.
    Engine::GameObject* clone = Engine::Instantiate(effect);
    auto* cloneRenderer = clone->GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(cloneRenderer->sharedMaterial(), own[0]) << "a clone starts with the same materials";
    EXPECT_NE(cloneRenderer->material(), own[0]) << "and makes its own copy when asked";
    // Green, not the asset's orange: the clone's copy was made from the material in its slot,
    // which was already the changed one.
    EXPECT_EQ(cloneRenderer->material()->color(), Color::green());

    // The Ref just watches the copy. Destroying the effect destroys its renderer and with it the
    // copies, so the Ref must read as empty.
    Engine::Ref<Material> copy(own[0]);
    Engine::DestroyImmediate(effect);
    EXPECT_FALSE(copy) << "the copies go with their renderer";
}

TEST_F(RenderStandInsTest, AMeshFilterMakesItsOwnMeshOnce) {
    auto* quad = Engine::Resources::Load<Mesh>("Quad");
    Engine::GameObject* effect = Effect();
    auto* filter = effect->GetComponent<Engine::MeshFilter>();
    EXPECT_FALSE(filter->HasOwnMesh());
    // The first call copies the shared mesh and puts the copy in sharedMesh; later calls find it
    // there and return the same pointer.
    Mesh* own = filter->mesh();
    EXPECT_NE(own, quad);
    EXPECT_EQ(filter->sharedMesh.Get(), own);
    EXPECT_EQ(filter->mesh(), own);
    EXPECT_EQ(own->name(), "Quad Instance");
    own->SetUVs(0, own->GetUVs(1));
    // Corner 2 is (1, 1) in set 0 and (0.5, 0.5) in set 1, so this value shows that set 1 was
    // written over set 0 of the copy.
    EXPECT_EQ(own->GetUVs(0)[2], glm::vec2(0.5f));
    EXPECT_EQ(quad->GetUVs(0)[2], glm::vec2(1)) << "the asset is untouched";
    // The sets are numbered 0 to 7. Writing set 8 is ignored, and reading it back gives an empty
    // list.
    own->SetUVs(8, {glm::vec2(9)});
    EXPECT_TRUE(own->GetUVs(8).empty()) << "no ninth set";
    Engine::Ref<Mesh> ref(own);
    // sharedMesh pointed at the own mesh, so it is empty afterwards; the filter does not go back
    // to the Quad asset.
    filter->DestroyMesh();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(filter->sharedMesh);

    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<Engine::MeshFilter>();
    // With nothing to copy, mesh() still returns a usable mesh, one without vertices, and not
    // null.
    EXPECT_EQ(bare->mesh()->vertexCount(), 0) << "an empty mesh without a shared one";
}

TEST_F(RenderStandInsTest, ParticlesLiveOutOrVanishAsTheStopAsks) {
    // 8 per second at frames of 1/8 s: one particle per frame, each living 1 s.
    for (ParticleSystemStopBehavior behavior :
         {ParticleSystemStopBehavior::StopEmitting, ParticleSystemStopBehavior::StopEmittingAndClear}) {
        ParticleSystem* system = System(8, 100, 1.0f);
        system->Play();
        for (int i = 0; i < 4; ++i) system->Simulate(kStep);
        EXPECT_EQ(system->particleCount(), 4);
        EXPECT_TRUE(system->isPlaying());
        EXPECT_TRUE(system->isEmitting());
        system->Stop(true, behavior);
        // After Stop the system no longer counts as playing at once, even while old particles are
        // still alive; IsAlive is the question that covers those.
        EXPECT_FALSE(system->isPlaying());
        EXPECT_FALSE(system->isEmitting());
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            EXPECT_EQ(system->particleCount(), 0);
            EXPECT_FALSE(system->IsAlive());
            continue;
        }
        EXPECT_EQ(system->particleCount(), 4) << "they live out";
        EXPECT_TRUE(system->IsAlive());
        // The four particles came in steps 1 to 4 and live eight steps each, so they die in steps
        // 9 to 12. Seven more steps reach step 11, where one is left, and the step after that
        // takes it.
        for (int i = 0; i < 7; ++i) system->Simulate(kStep);
        EXPECT_EQ(system->particleCount(), 1) << "the oldest died after their lifetime";
        system->Simulate(kStep);
        EXPECT_EQ(system->particleCount(), 0);
        EXPECT_TRUE(system->isStopped());
    }
}

TEST_F(RenderStandInsTest, ParticleCountsFollowTheCapTheCycleAndPauses) {
    ParticleSystem* capped = System(16, 5, 10.0f);
    capped->Play();
    capped->Simulate(kStep);
    // 16 per second over 1/8 s is two particles a step. Five steps would make ten, which the cap
    // of 5 cuts short.
    EXPECT_EQ(capped->particleCount(), 2);
    for (int i = 0; i < 4; ++i) capped->Simulate(kStep);
    EXPECT_EQ(capped->particleCount(), 5) << "capped";
    capped->main.maxParticles = 3;
    // The lower cap takes effect in the next step, which brings the count from 5 down to 3.
    capped->Simulate(kStep);
    EXPECT_EQ(capped->particleCount(), 3) << "a lower cap drops the oldest";
    capped->Clear();
    // Emit keeps to the cap as well: of the seven asked for, three are made.
    capped->Emit(7);
    EXPECT_EQ(capped->particleCount(), 3);

    ParticleSystem* once = System(8, 100, 0.25f, false);
    once->Play();
    // Eight steps are the whole cycle of 1 s. The last particle comes in step 8 and lives 0.25 s,
    // two steps, so the system goes on playing until step 10.
    for (int i = 0; i < 8; ++i) once->Simulate(kStep);
    EXPECT_FALSE(once->isEmitting()) << "a cycle of 1 s without loop";
    EXPECT_TRUE(once->isPlaying()) << "until its particles died";
    once->Simulate(kStep);
    once->Simulate(kStep);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->particleCount(), 0);

    ParticleSystem* paused = System(8, 100, 1.0f);
    paused->Play();
    paused->Simulate(kStep);
    paused->Pause();
    EXPECT_TRUE(paused->isPaused());
    EXPECT_FALSE(paused->isPlaying());
    // 20 steps are 2.5 s, far longer than the lifetime of 1 s, so a particle that aged during the
    // pause would be gone.
    for (int i = 0; i < 20; ++i) paused->Simulate(kStep);
    EXPECT_EQ(paused->particleCount(), 1) << "neither ages nor emits";
    // Play goes on from where the pause stopped: the old particle is kept and the next step adds
    // one, which makes two.
    paused->Play();
    EXPECT_TRUE(paused->isPlaying());
    paused->Simulate(kStep);
    EXPECT_EQ(paused->particleCount(), 2);

    ParticleSystem* stopped = System(8, 100, 1.0f);
    // Emit adds its particles at once, without Play or a step, and does not start the system.
    stopped->Emit(3);
    EXPECT_EQ(stopped->particleCount(), 3) << "Emit works on a stopped system";
    EXPECT_FALSE(stopped->isPlaying());
}

TEST_F(RenderStandInsTest, ChildSystemsFollowWhenAsked) {
    Engine::GameObject* effect = Effect();
    auto* root = effect->GetComponent<ParticleSystem>();
    auto* child = effect->transform()->GetChild(0)->gameObject()->GetComponent<ParticleSystem>();
    // With false the call stays on this one system; without an argument, as below, it reaches the
    // child too.
    root->Play(false);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    root->Pause(false);
    EXPECT_TRUE(root->isPaused());
    EXPECT_TRUE(child->isPlaying());
    // The root is paused and the child is playing at this point, so one Stop with children has to
    // end both states.
    root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_FALSE(root->isPaused());
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(RenderStandInsTest, TheObjectsActivationAndMovementDriveASystem) {
    Engine::GameObject* effect = Effect();
    auto* system = effect->GetComponent<ParticleSystem>();
    // With no emission over time, what is counted below comes from movement alone: the template's
    // 2 per unit times the one unit moved.
    system->emission.rateOverTimeMultiplier = 0;
    system->Play(false);
    effect->transform()->SetPosition({1, 0, 0});
    StepFrames(1, kStep);
    EXPECT_EQ(system->particleCount(), 2) << "two per world unit moved";
    effect->SetActive(false);
    EXPECT_EQ(system->particleCount(), 0) << "deactivation clears";
    EXPECT_FALSE(system->isPlaying());
    // Set while the object is inactive, so that the next activation finds it on and starts the
    // system without a call to Play.
    system->main.playOnAwake = true;
    effect->SetActive(true);
    EXPECT_TRUE(system->isPlaying()) << "play on awake, again on activation";

    system->collision.AddPlane(effect->transform());
    // Adding the same transform again and adding null both leave the list as it is, so the count
    // stays 1.
    system->collision.AddPlane(effect->transform());
    system->collision.AddPlane(nullptr);
    EXPECT_EQ(system->collision.planeCount(), 1) << "a plane once";
}

// Each shape places its particles inside it and sends them the way it
// says; they then move at the start speed and fall (or rise) with the
// gravity share. Emission draws on the system's own sequence only.
TEST_F(RenderStandInsTest, ParticlesStartInTheirShapeAndMoveAsTheMainModuleSays) {
    struct Case {
        const char* what;
        Engine::ParticleSystemShapeType shape;
        bool shapeOn;
        // Whether a start place p and direction d fit the shape.
        bool (*fits)(glm::vec3 p, glm::vec3 d);
    };
    const Case cases[] = {
        {"sphere", Engine::ParticleSystemShapeType::Sphere, true,
         [](glm::vec3 p, glm::vec3 d) {
             // The direction has unit length and points straight out from the center. A particle
             // starting almost at the center has no usable outward direction to normalize, so
             // there the last check is skipped.
             return glm::length(p) <= 0.5f + 1e-4f && std::abs(glm::length(d) - 1) < 1e-4f &&
                    (glm::length(p) < 1e-3f || glm::dot(glm::normalize(p), d) > 0.999f);
         }},
        {"hemisphere", Engine::ParticleSystemShapeType::Hemisphere, true,
         [](glm::vec3 p, glm::vec3 d) { return glm::length(p) <= 0.5f + 1e-4f && d.z >= 0 && p.z >= 0; }},
        {"cone", Engine::ParticleSystemShapeType::Cone, true,
         [](glm::vec3 p, glm::vec3 d) {
             // Particles start on the flat disc z = 0. A unit direction whose z is at least cos
             // 30°, about 0.866, leans at most 30° away from +z.
             return p.z == 0 && glm::length(glm::vec2(p)) <= 0.5f + 1e-4f &&
                    d.z >= std::cos(glm::radians(30.0f)) - 1e-4f;
         }},
        {"box", Engine::ParticleSystemShapeType::Box, true,
         [](glm::vec3 p, glm::vec3 d) {
             // The box is centered and its scale is the full edge length, so {2, 1, 0.1} lets
             // places reach 1, 0.5 and 0.05 to either side.
             return std::abs(p.x) <= 1 && std::abs(p.y) <= 0.5f && std::abs(p.z) <= 0.05f && d == glm::vec3(0, 0, 1);
         }},
        {"no shape", Engine::ParticleSystemShapeType::Sphere, false,
         [](glm::vec3 p, glm::vec3 d) { return p == glm::vec3(0) && d == glm::vec3(0, 0, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Notes the first number after seed 7, then seeds again. If making the system or emitting
        // drew from the shared source, the next value read below would be a later one of the
        // sequence.
        Engine::Random::InitState(7);
        const float shared = Engine::Random::value();
        Engine::Random::InitState(7);
        ParticleSystem* system = System(8, 100, 10.0f);
        // Off the origin, so the places read back include the emitter's position; it is taken off
        // again before the shape is checked.
        system->transform()->SetPosition({5, 0, 0});
        system->main.startSpeed = 2;
        system->shape.enabled = c.shapeOn;
        system->shape.shapeType = c.shape;
        system->shape.radius = 0.5f;
        system->shape.angle = 30;
        system->shape.scale = {2, 1, 0.1f};
        system->Emit(40);
        EXPECT_EQ(Engine::Random::value(), shared) << "the shared random source is untouched";
        // Ten entries more than are emitted, to show that GetParticles returns the number written
        // and not the size of the buffer.
        std::vector<ParticleSystem::Particle> particles(50);
        ASSERT_EQ(system->GetParticles(particles.data(), 50), 40);
        for (const ParticleSystem::Particle& p : particles) {
            // The entries past the forty written still hold a start lifetime of 0, which marks the
            // end of the real particles.
            if (p.startLifetime == 0) break;
            const glm::vec3 local = p.position - glm::vec3(5, 0, 0);
            // The start speed is 2, so half the velocity is the direction that fits expects.
            EXPECT_TRUE(c.fits(local, p.velocity / 2.0f)) << local.x << " " << local.y << " " << local.z;
            EXPECT_FLOAT_EQ(p.remainingLifetime, 10);
        }
    }

    // Rising flames in a rotated emitter: along the emitter's +z, which
    // points up, slower as the negative gravity share pushes them on.
    ParticleSystem* flames = System(8, 100, 10.0f);
    // Turning by -90° about x takes +z to +y, so "forward" for the emitter is up in the world.
    flames->transform()->SetRotation(glm::quat(glm::radians(glm::vec3(-90, 0, 0))));
    flames->shape.enabled = false;
    flames->main.startSpeed = 1;
    flames->main.gravityModifier = -0.5f;
    flames->Emit(1);
    // The system was never played, yet Simulate still moves and ages the particle that Emit made.
    flames->Simulate(1.0f);
    ParticleSystem::Particle risen;
    ASSERT_EQ(flames->GetParticles(&risen, 1), 1);
    // Gravity of 9.81 times -0.5 adds 4.905 to the upward speed of 1, and the move over 1 s uses
    // the new speed: 5.905. Moving before changing the speed would give 1. One long step matters
    // too, as several short ones would end elsewhere.
    const float rise = 1.0f + 0.5f * 9.81f;  // one step of the velocity, then the move
    EXPECT_NEAR(risen.position.y, rise, 1e-3f);
    EXPECT_NEAR(risen.position.x, 0, 1e-3f);
    EXPECT_NEAR(risen.position.z, 0, 1e-3f);
    EXPECT_FLOAT_EQ(risen.remainingLifetime, 9);

    // Local particles move with the emitter; world ones stay behind.
    for (auto space : {Engine::ParticleSystemSimulationSpace::Local, Engine::ParticleSystemSimulationSpace::World}) {
        ParticleSystem* system = System(8, 100, 10.0f);
        system->shape.enabled = false;
        // Without a speed of its own, the particle can change place just by following the emitter.
        system->main.startSpeed = 0;
        system->main.simulationSpace = space;
        system->Emit(1);
        system->transform()->SetPosition({0, 3, 0});
        ParticleSystem::Particle p;
        ASSERT_EQ(system->GetParticles(&p, 1), 1);
        // GetParticles gives world places in both modes. No step runs after the move, so a local
        // particle's place must follow from the emitter's transform at the time of reading.
        EXPECT_EQ(p.position.y, space == Engine::ParticleSystemSimulationSpace::Local ? 3.0f : 0.0f);
    }
}

TEST_F(RenderStandInsTest, ATrailRecordsWhileEmittingAndForgetsOldPoints) {
    Engine::GameObject* effect = Effect();
    auto* trail = effect->GetComponent<Engine::TrailRenderer>();
    StepFrames(1, kStep);
    // The first frame records the place where the trail starts, without any movement.
    EXPECT_EQ(trail->positionCount(), 1);
    effect->transform()->SetPosition({0.1f, 0, 0});
    StepFrames(1, kStep);
    EXPECT_EQ(trail->positionCount(), 1) << "moved less than the vertex distance";
    effect->transform()->SetPosition({1, 0, 0});
    StepFrames(1, kStep);
    EXPECT_EQ(trail->positionCount(), 2);
    EXPECT_EQ(trail->GetPosition(1), glm::vec3(1, 0, 0));
    trail->emitting = false;
    // The first point is from frame 1 and the second from frame 3. After frame 6 they are 0.625 s
    // and 0.375 s old, so the first is past 0.5 s. Points go on aging while emitting is off.
    StepFrames(3, kStep);
    EXPECT_EQ(trail->positionCount(), 1) << "the first point is older than 0.5 s";
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderStandInsTest, LinePointsAreSetAndCut) {
    auto* line = Engine::GameObject::Create("Line")->AddComponent<Engine::LineRenderer>();
    EXPECT_EQ(line->positionCount(), 2) << "the engine's default line";
    std::vector<glm::vec3> points{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 0, 1}};
    line->SetPositions(points);
    line->SetPosition(1, {5, 5, 5});
    // Index 9 is outside the four points; the call is ignored and does not lengthen the line.
    line->SetPosition(9, {9, 9, 9});
    EXPECT_EQ(line->GetPositions(), (std::vector<glm::vec3>{{0, 0, 0}, {5, 5, 5}, {1, 0, 1}, {2, 0, 1}}));
    line->SetPositionCount(2);
    EXPECT_EQ(line->positionCount(), 2);
    // A negative count is taken as 0 and empties the line.
    line->SetPositionCount(-1);
    EXPECT_EQ(line->positionCount(), 0);
}

}  // namespace
}  // namespace Testing
