// The camera moves along a path over a level whose AutoOcclusion presets
// stand along it, among thousands of other objects of the camera field (so
// that the field's test runs on the workers): the presets spawn in the
// order the view reaches them, in the same frames with 0 and 4 workers.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <random>
#include <string>
#include <vector>

#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "level/model/i_occlusion_object.hpp"
#include "level/presets/enemy_preset.hpp"
#include "level/presets/occlusion_field.hpp"
#include "platform/device/screen.hpp"
#include "platform/jobs/jobs.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/camera.hpp"
#include "units/enemy.hpp"

namespace Testing {
namespace {

// Another object of the field (a damage zone, say) that only keeps its
// flag.
class Other : public Engine::Behaviour, public Level::IOcclusionObject {
public:
    void EnterOcclusion() override {}
    void ExitOcclusion() override {}
    bool IsOccluded() const override { return occluded; }
    void SetIsOccluded(bool value) override { occluded = value; }
    Engine::Transform* OccludedTransform() const override { return transform(); }
    glm::vec3 HalfBoundSize() const override { return glm::vec3(1.0f); }
    void OnDestroy() override { Level::OcclusionField::UnregisterObject(this); }
    bool occluded = false;
};

class OcclusionSpawnPathTest : public PlatformTest {
protected:
    void TearDown() override {
        Engine::Jobs::SetWorkerCount(Engine::Jobs::WorkerPool::DefaultWorkerCount());
        PlatformTest::TearDown();
    }

    // The spawns ("frame preset"), as the camera flies east at 20 above the
    // ground, looking down.
    std::vector<std::string> Fly(int workers) {
        Engine::Jobs::SetWorkerCount(workers);
        Core::UpdateManager::Instance();
        Engine::Screen::SetResolution(1000, 1000);
        auto* cameraObject = Engine::GameObject::Create("GameCamera");
        cameraObject->transform()->SetPosition(glm::vec3(0, 20, 0));
        cameraObject->transform()->SetRotation(glm::quat(glm::radians(glm::vec3(90, 0, 0))));
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->fieldOfView = 90;
        auto* field = Engine::GameObject::Create("Field")->AddComponent<Level::OcclusionField>();
        field->gameCamera = camera;

        auto* level = Engine::GameObject::Create("Level");
        std::mt19937 random(9);
        std::uniform_real_distribution<float> place(-50.0f, 250.0f);
        for (int i = 0; i < 4000; ++i) {
            auto* object = Engine::GameObject::Create("Other");
            object->transform()->SetParent(level->transform(), false);
            object->transform()->SetLocalPosition(glm::vec3(place(random), 0, place(random) - 100.0f));
            Level::OcclusionField::RegisterObject(object->AddComponent<Other>());
        }
        std::vector<std::string> spawns;
        int frame = 0;
        std::vector<Engine::Subscription> subscriptions;
        // Placed out of order: the view decides the order.
        for (float x : {90.0f, 30.0f, 150.0f, 60.0f, 120.0f}) {
            auto* object = Engine::GameObject::Create("Preset" + std::to_string(static_cast<int>(x)));
            object->transform()->SetParent(level->transform(), false);
            object->transform()->SetLocalPosition(glm::vec3(x, 0, x > 100 ? 5.0f : -5.0f));
            auto* preset = object->AddComponent<Level::EnemyPreset>();
            preset->spawnType = Level::SpawnType::AutoOcclusion;
            preset->shouldSpawnOnNewLogicForce = true;
            preset->enemyTypeKey.unitKey = "zombie";
            preset->saveKey = object->name();
            subscriptions.push_back(preset->OnEnemyCreated.Subscribe([&](Level::EnemyPreset* spawner, Units::Enemy*) {
                spawns.push_back(std::to_string(frame) + " " + spawner->saveKey);
            }));
            preset->Initialize();
        }
        for (frame = 0; frame < 160; ++frame) {
            camera->transform()->SetPosition(glm::vec3(frame * 0.75f, 20, 0));
            StepFrames(1);
        }
        for (Engine::GameObject* made : {level, field->gameObject(), cameraObject}) Engine::DestroyImmediate(made);
        return spawns;
    }
};

TEST_F(OcclusionSpawnPathTest, ThePresetsSpawnInTheOrderTheViewReachesThemWhateverTheWorkers) {
    const std::vector<std::string> serial = Fly(0);
    ASSERT_EQ(serial.size(), 4u) << "the one at 150 is never reached";
    const char* order[] = {"Preset30", "Preset60", "Preset90", "Preset120"};
    for (std::size_t i = 0; i < serial.size(); ++i) EXPECT_NE(serial[i].find(order[i]), std::string::npos) << serial[i];
    EXPECT_EQ(Fly(4), serial);
}

}  // namespace
}  // namespace Testing
