#pragma once
// SurvivorGiftLootingObject: the gift chest of a survivor, a looting object
// that names its survivor (survivorUnitType); items taken from it carry the
// placement "take_from_survivor_" followed by the survivor kind in snake
// case.
//
// It starts as a looting object without a remote entry; a saved record
// restores it as any looting object's (its opened-once flag and its stored
// items, which replace the chest's contents; an item whose key no store
// makes is left out with one error line). TryAddForceItems adds each item
// with the stack-aware add and its amount, then re-checks the items (one
// OnItemsChanged). The behaviour of a survivor sees it through
// ISurvivorGiftLootingObject; its saving changes come from a
// LootingObjectSavingController of the level made for it.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "base/model/vocabulary/survivor_unit_type.hpp"
#include "behaviour/model/i_survivor_gift_looting_object.hpp"
#include "level_objects/looting/looting_object.hpp"

namespace Level {
struct LootingObjectRemoteInfo;
class LootingObjectSavedData;
}  // namespace Level

namespace LevelObjects {

class SurvivorGiftLootingObject : public LootingObject, public ::Behaviour::ISurvivorGiftLootingObject {
public:
    static constexpr const char* TAKE_FROM_SURVIVOR_PLACEMENT = "take_from_survivor_";

    Base::SurvivorUnitType survivorUnitType = Base::SurvivorUnitType::None;

    SurvivorGiftLootingObject();
    ~SurvivorGiftLootingObject() override;

    void TryAddForceItems(const std::vector<Inventory::ItemData>& items, const std::string& eventPlacement) override;
    std::string ChestMoveEventPlacement() const override;

    // Behaviour::ISurvivorGiftLootingObject.
    Engine::GameObject* GiftGameObject() override { return gameObject(); }
    LootingObject* GiftLootingObject() override { return this; }
    void InitializeWithoutRemote() override { Initialize(nullptr); }
    void ApplySavedData(const Level::LootingObjectSavedData& savedData) override {
        SetupSavedData(&savedData, nullptr);
    }
    void SetSurvivorUnitType(Base::SurvivorUnitType type) override { survivorUnitType = type; }
    bool IsGiftEmpty() const override { return IsEmpty(); }
    Engine::Event<ISurvivorGiftLootingObject&>& GiftItemsChanged() override { return giftItemsChanged_; }
    std::unique_ptr<Engine::DI::IDisposable> FollowSavingChanges(SavingChanged onChange) override;

    BOOST_DESCRIBE_CLASS(SurvivorGiftLootingObject, (LootingObject), (survivorUnitType), (), ())

protected:
    void ItemsChanged() override;
    bool NeedsCollider() const override { return false; }

private:
    Engine::Event<ISurvivorGiftLootingObject&> giftItemsChanged_;
};

}  // namespace LevelObjects
