#pragma once
// RespawnUnitComponent: brings a killed unit back after respawnTime at its
// respawn point. A kill starts the countdown when the unit may respawn
// (shouldRespawn and CanRespawn). Each frame of the update loop (not while
// it is locked, only while the component is enabled) a running countdown
// first checks whether respawnTime is reached, then adds the frame time, so
// the unit comes back on the first frame after the counted time reached
// it: the countdown stops, the unit's held weapon is dropped, the unit
// moves to RespawnPosition and respawns.
//
// RespawnPosition starts as the unit's spawn position at initialisation;
// checkpoints move it (UpdateRespawnPosition).
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "core/update/update_interfaces.hpp"
#include "units/unit_component.hpp"
#include "units/update_registration.hpp"

namespace Units {

class BaseObject;

class RespawnUnitComponent : public UnitComponent<BaseObject>, public Core::IUpdate {
public:
    float respawnTime = 0;
    bool shouldRespawn = true;

    bool CanRespawn = true;
    glm::vec3 RespawnPosition{0.0f};

    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;
    void Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateRespawnPosition(const glm::vec3& position) { RespawnPosition = position; }
    bool IsStarted() const { return isStarted; }
    float CurrentRespawnTime() const { return currentRespawnTime; }

    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }

    BOOST_DESCRIBE_CLASS(RespawnUnitComponent, (), (respawnTime, shouldRespawn), (), ())

private:
    float currentRespawnTime = 0;
    bool isStarted = false;
    UpdateRegistration update_;
};

}  // namespace Units
