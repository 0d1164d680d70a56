#pragma once
// ArmorUnitComponent: a damage blocker of armour points and a block share.
// Every hit that reaches the unit loses ceil(share × damage) (in single
// precision), and the pool loses as many points; an empty pool lets hits
// through unless the armour is infinite. The pool may fall below 0 (a pool
// of 1 with share 0.5 takes 5 off a hit of 10 and goes to -4). The pool
// comes from an equipped armour item (whose CurrentArmorAmount follows every
// change) or from the template defaults.
//
// The blocked part is clamped to 0 .. damage, so a share above 1 cannot
// return negative damage that would heal. A share outside 0 .. 1 is logged
// once when the template's defaults or an item's record give it.
//
// With an armorBarTemplate the unit shows its pool as a bar over it
// (ArmorBarViewController), made at every spawn and disposed at the kill
// and when the component goes.
#include <boost/describe/class.hpp>
#include <map>
#include <memory>
#include <string>

#include "inventory/items/backpack_armor_item.hpp"
#include "platform/object/object.hpp"
#include "units/armor_bar_view_controller.hpp"
#include "units/equipment_unit_component.hpp"
#include "units/model/armor_overriding_data.hpp"
#include "units/model/i_base_overridable_component.hpp"
#include "units/model/i_damage_blocker.hpp"
#include "units/unit_ui.hpp"

namespace Units {

class ArmorUnitComponent : public EquipmentUnitComponent<Character::Inventory::BackpackArmorItem>,
                           public IDamageBlocker,
                           public IBaseOverridableComponent<ArmorOverridingData> {
public:
    using ArmorItemPtr = std::shared_ptr<Character::Inventory::BackpackArmorItem>;

    float defaultDamageBlock = 0;
    bool isInfiniteArmor = false;
    float defaultArmorCount = 0;
    Engine::Ref<UnitProgressBar> armorBarTemplate;
    float factorForShowBar = 0;

    ~ArmorUnitComponent() override;

    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;
    void UnitSpawned() override;
    void Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) override;
    void OnDestroy() override;

    void TryEquipItem(const ArmorItemPtr& item) override;
    void TryUnEquipItem(const ArmorItemPtr& item) override;

    // IDamageBlocker.
    std::map<std::string, float>& AdditionalArmor() override { return additionalArmor; }
    Engine::Event<ArmorType, float>& OnArmorCountChanged() override { return armorCountChanged_; }
    float GetArmorAmount(ArmorType) const override { return currentArmor; }
    float GetBlockDamagePercent(ArmorType) const override { return currentDamageBlock; }
    void AddArmor(ArmorType armorType, float amount) override;
    int TryBlockDamage(int damage, std::span<const ArmorDamageInfo> infos) override;
    void AdditionalArmorUpdated() override;

    // The blocked part of a hit: ceil(share × damage) in single precision,
    // clamped to 0 .. damage.
    static int BlockedPart(float share, int damage);

    float BlockDamagePercent() const { return currentDamageBlock; }
    float CurrentAmount() const { return currentArmor; }
    void SetCurrentAmount(float value);
    int CurrentIntAmount() const;
    float CurrentFactor() const;
    float MaxArmor() const { return maxArmor; }
    void ReduceArmorAmount(float amount);
    const ArmorItemPtr& ArmorItem() const { return armorItem; }
    ArmorBarViewController* BarViewController() const { return barViewController.get(); }

    using IBaseOverridableComponent<ArmorOverridingData>::TryApplyOverridingData;
    void TryApplyOverridingData(const ArmorOverridingData& data) override;
    std::shared_ptr<IOverridingData> GetCurrentOverridingData(UnitType unitType) override;

    BOOST_DESCRIBE_CLASS(ArmorUnitComponent, (),
                         (clothesParent, defaultDamageBlock, isInfiniteArmor, defaultArmorCount, armorBarTemplate,
                          factorForShowBar),
                         (), ())

private:
    void EquipItem(const ArmorItemPtr& item, bool isInitialization);
    void WriteToItem();
    void DisposeBarController();
    static void CheckShare(float share, const std::string& source);

    float currentDamageBlock = 0;
    float maxArmor = 0;
    float currentArmor = 0;
    ArmorItemPtr armorItem;
    std::map<std::string, float> additionalArmor;
    Engine::Event<ArmorType, float> armorCountChanged_;
    std::unique_ptr<ArmorBarViewController> barViewController;
};

}  // namespace Units
