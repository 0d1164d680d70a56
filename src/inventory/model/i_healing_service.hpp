#pragma once
// IHealingService: what the first-aid kits ask of the healing of the units
// (HealingController, which lives above the inventory and is installed here
// at start-up): the heal amount of a kit's key (its addHealth and the
// bonuses skills add) and the use of a kit on the player characters, which
// reports through the callback, possibly frames later.
//
// Instance is none until start-up installs the service (tests install
// their own); the installer keeps it alive for the run and takes it out
// again before it is destroyed.
#include <functional>
#include <string>

namespace Inventory {

class IHealingService {
public:
    virtual ~IHealingService() = default;
    virtual float GetHealAmount(const std::string& healItemKey) = 0;
    virtual void TryUseHealItemToPlayer(const std::string& healItemKey, std::function<void(bool)> callback) = 0;

    static IHealingService* Instance();
    static void SetInstance(IHealingService* service);
};

}  // namespace Inventory
