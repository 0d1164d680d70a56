#pragma once
// InGameNotificationManager: the level's floating notices. This first form
// records the damage numbers it is asked for (RegisterDamageForUnit) and
// spawns a world notice as a copy of its template at the position
// (ShowNotification: recorded and logged; no copy without a template);
// their drawing, colours and pooling come with the level's notices. Bound
// in the scene's container as Units::IDamageNotificationManager.
#include <glm/vec3.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "units/model/combat_reaction_services.hpp"

namespace Level {

class InGameNotificationManager : public Engine::Behaviour, public Units::IDamageNotificationManager {
public:
    struct DamageNumber {
        Units::DamageNotificationUnitComponent* component = nullptr;
        int damage = 0;
        bool isCritical = false;
        Units::ModificatorType modificatorType = Units::ModificatorType::None;
        float scale = 1;
        Units::DamageType damageType = Units::DamageType::Base;
    };

    void RegisterDamageForUnit(Units::DamageNotificationUnitComponent* component, int damage, bool isCritical,
                               Units::ModificatorType modificatorType, float scale,
                               Units::DamageType damageType) override {
        damageNumbers.push_back({component, damage, isCritical, modificatorType, scale, damageType});
    }

    struct Notice {
        Engine::Ref<Engine::GameObject> notice;
        glm::vec3 position{0.0f};
    };

    // Shows a copy of the template at the position and returns it (none
    // without a template; the notice is recorded and logged either way).
    Engine::GameObject* ShowNotification(const Engine::GameObject* noticeTemplate, const glm::vec3& position);

    std::vector<DamageNumber> damageNumbers;
    std::vector<Notice> notices;
};

}  // namespace Level
