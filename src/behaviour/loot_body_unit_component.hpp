#pragma once
// LootBodyUnitComponent: the loot a dead unit's body carries, as the death
// calls it: a body that carries loot (hasLoot,
// for every life) blocks its hiding from the start of the looting and
// reports, after lootPrepareDelay seconds of game time, that it holds
// loot; TakeAllLoot (what the loot window does to a body looted out)
// unblocks the hiding. A body without loot unblocks at once and reports
// none.
#include <boost/describe/class.hpp>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/mesh.hpp"
#include "platform/tween/tween.hpp"
#include "units/unit_component.hpp"

namespace Units {
class BaseObject;
}

namespace Behaviour {

class LootBodyUnitComponent : public Units::UnitComponent<Units::BaseObject> {
public:
    bool hasLoot = false;
    float lootPrepareDelay = 0.5f;

    ~LootBodyUnitComponent() override;

    void UnitSpawned() override;
    // Prepares the body's looting object (after the delay) and reports
    // whether it holds loot.
    void TryStartLooting(std::function<void(bool hasLootObjects)> callback);
    // The extra looting points (a broken part or a sliced half: its mesh,
    // the transform it follows, its local position there) and the switch of
    // the whole body's own point (off once the body was sliced into halves
    // that carry their own), kept as they were asked for.
    struct AdditionalLootingBodyPart {
        Engine::Ref<Engine::Mesh> mesh;
        Engine::Ref<Engine::Transform> parent;
        glm::vec3 localPosition{0.0f};
    };
    void AddAdditionalLootingBodyPart(Engine::Mesh* mesh, Engine::Transform* parent, const glm::vec3& localPosition);
    void SetShouldCreateMainBodyLoot(bool value) { shouldCreateMainBodyLoot = value; }
    bool ShouldCreateMainBodyLoot() const { return shouldCreateMainBodyLoot; }
    const std::vector<AdditionalLootingBodyPart>& AdditionalLootingBodyParts() const { return additionalParts_; }

    // The body is looted out: its hiding is no longer held.
    void TakeAllLoot();
    bool CarriesLoot() const { return carriesLoot_; }
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(LootBodyUnitComponent, (), (hasLoot, lootPrepareDelay), (), ())

private:
    void SetBlocked(bool blocked);

    bool carriesLoot_ = false;
    bool shouldCreateMainBodyLoot = true;
    std::vector<AdditionalLootingBodyPart> additionalParts_;
    Engine::TweenPtr prepareCall_;
};

}  // namespace Behaviour
