#pragma once
// ClothesUnitComponent: the clothes on the player's body and their side of
// damage blocking (the unit's IDamageBlocker when its template names it).
//
// Each worn cloth is a ClothModel (item, visual, modification, durability);
// one visual is recorded per equipment type. The block share of an armour
// type is a / (a + c) with a the type's armour amount plus the additional
// armour (0 when a <= 0) and c the type's coefficient. A hit is reduced
// only while some cloth visual is recorded; each armour damage info adds
// its share of the damage (taken before that info's wear) and wears every
// cloth covering its type by its armour damage; OnDurabilityChanged follows
// once, then every cloth worn to 0 crashes (its visual's OnCrashed) and is
// taken off through the equipment slots. The result is damage − sum
// rounded up, 0 when the sum exceeds the damage.
//
// Initialisation: with the spells feature the glasses are a permanent
// visual (no model). The start pack runs once per save (the clothes
// savings' "is_clothes_start_pack_equipped"): glasses (without the
// feature) and defaultClothes through the equipment slots, then each
// armour-to-clothes pair: a worn armour of the key comes off for the
// clothes; otherwise owned armour of the key becomes as many clothes in
// each storage where it lies (the player's containers, the base storage
// and the VIP storage). Then the naked body and the coefficients.
//
// Edge rules:
// - A Default coefficient of 0 or less (no remote clothes configuration, or
//   "clothesDamageCoefficient" 0) would make a/(a+0) = 1, so any armour
//   would block every hit. It is treated as missing: one error line and
//   fallbackClothesDamageCoefficient (a template setting).
// - The armour-to-clothes conversion converts per storage, in each of the
//   three it counts, so no clothes are made twice and no armour stays.
// - UnequipItem matches the item object first, then the key, so with two
//   accessories of one key the right model (and its durability) goes.
#include <boost/describe/class.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/equipment/cloth_model.hpp"
#include "combat/model/vocabulary/equipment_type.hpp"
#include "platform/object/game_object.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "units/equipment_unit_component.hpp"
#include "units/model/i_damage_blocker.hpp"

namespace Units {

struct ArmorToClothesModel {
    std::string armorKey;
    std::string clothKey;
};
BOOST_DESCRIBE_STRUCT(ArmorToClothesModel, (), (armorKey, clothKey))

class ClothesUnitComponent : public BaseEquipmentUnitComponent<Inventory::IBackpackItem>, public IDamageBlocker {
public:
    static constexpr const char* CROWD_DEFENCE_OWNER = "skill_crowd_defence";

    std::vector<std::string> defaultClothes;
    std::vector<ArmorToClothesModel> armorToClothesModels;
    Engine::Ref<Engine::Mesh> nakedMesh;
    std::vector<Engine::Ref<Engine::Material>> nakedMaterials;
    std::string defaultGlasses;
    // The Default coefficient used when the remote one is missing or not
    // positive.
    float fallbackClothesDamageCoefficient = 70;

    Engine::Event<> OnItemEquipped;
    Engine::Event<> OnItemUnequipped;
    Engine::Event<> OnDurabilityChanged;

    ~ClothesUnitComponent() override;

    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;
    void OnDestroy() override;

    void TryEquipItem(const ItemPtr& item) override;
    void TryUnEquipItem(const ItemPtr& item) override;
    void UpdateEquipment(const ItemPtr& item) override;

    // IDamageBlocker.
    std::map<std::string, float>& AdditionalArmor() override { return additionalArmor; }
    Engine::Event<ArmorType, float>& OnArmorCountChanged() override { return armorCountChanged_; }
    float GetArmorAmount(ArmorType armorType) const override;
    float GetBlockDamagePercent(ArmorType armorType) const override;
    void AddArmor(ArmorType armorType, float amount) override;
    int TryBlockDamage(int damage, std::span<const ArmorDamageInfo> infos) override;
    void AdditionalArmorUpdated() override;

    void ReduceArmorAmount(ArmorType armorType, float amount);
    float Coefficient(ArmorType armorType) const;
    void SetCoefficient(ArmorType armorType, float value) { armorCoefficients[armorType] = value; }
    const std::vector<std::unique_ptr<Combat::ClothModel>>& Clothers() const { return clothModels; }
    Combat::Cloth* EquippedVisual(Combat::EquipmentType type) const;
    bool HasVisuals() const { return !equippedVisuals.empty(); }
    Engine::GameObject* GlassesObject() const { return glassesObject.Get(); }

    BOOST_DESCRIBE_CLASS(ClothesUnitComponent, (),
                         (clothesParent, defaultClothes, armorToClothesModels, nakedMesh, nakedMaterials,
                          defaultGlasses, fallbackClothesDamageCoefficient),
                         (), ())

private:
    void EquipItem(const ItemPtr& item);
    void UnequipItem(const ItemPtr& item);
    void EquipStartPack();
    void SetCoefficients();
    void ForgetVisual(Combat::EquipmentType type);

    Engine::Ref<Engine::GameObject> glassesObject;
    std::set<std::string> glassesBlockers;
    bool isNewSpellsEnabled = false;
    std::map<Combat::EquipmentType, Engine::Ref<Combat::Cloth>> equippedVisuals;
    std::vector<std::unique_ptr<Combat::ClothModel>> clothModels;
    std::map<ArmorType, float> armorCoefficients;
    std::map<ArmorType, float> armorAmounts{{ArmorType::Default, 0.0f}, {ArmorType::Gas, 0.0f}};
    std::map<std::string, float> additionalArmor;
    Engine::Event<ArmorType, float> armorCountChanged_;
};

}  // namespace Units
