#pragma once
// DamageableInfo: one hit, handed from its source to the unit hit. It is a
// value: every hand-over copies it, so a receiver's changes to its copy
// never reach the sender. Copies allocate nothing: the armour infos are an
// inline array, the references are handles.
//
// The empty record (default constructed) is what kills without a hit pass:
// damage 0, no owner, no killing object, no armour infos.
#include <array>
#include <boost/describe/class.hpp>
#include <cstddef>
#include <glm/vec3.hpp>
#include <optional>
#include <span>

#include "platform/object/object.hpp"
#include "units/model/i_killing_object.hpp"
#include "units/model/interface_ref.hpp"
#include "units/model/vocabulary/armor_type.hpp"
#include "units/model/vocabulary/damage_type.hpp"
#include "units/model/vocabulary/modificator_type.hpp"

namespace Units {

class BaseObject;

class DamageableInfo {
public:
    // Wear per armour type, read by clothes blockers.
    struct ArmorDamageInfo {
        float armorDamage = 0;
        ArmorType armorType = ArmorType::None;

        ArmorDamageInfo() = default;
        ArmorDamageInfo(float armorDamage, ArmorType armorType) : armorDamage(armorDamage), armorType(armorType) {}

        BOOST_DESCRIBE_CLASS(ArmorDamageInfo, (), (armorDamage, armorType), (), ())
    };
    // Room for the armour infos of one hit; a source giving more is logged
    // and cut to this.
    static constexpr std::size_t kMaxArmorDamageInfos = 4;

    int damage = 0;
    bool isCritical = false;
    glm::vec3 contactPoint{0.0f};
    glm::vec3 direction{0.0f};
    InterfaceRef<IKillingObject> killingObject;
    Engine::Ref<BaseObject> owner;
    Engine::Ref<BaseObject> target;
    ModificatorType modificatorType = ModificatorType::None;
    bool shouldPlayDefaultHitEffect = false;
    DamageType damageType = DamageType::None;
    float damageMultiplyFactor = 0;

    DamageableInfo() = default;
    // `target` starts empty. Armour infos: none given (the default) keeps
    // the list empty (explosions and self damage); std::nullopt stands for
    // an absent list and gives the one default entry {1, Default}.
    DamageableInfo(
        int damage, bool isCritical, Engine::Ref<BaseObject> owner, const glm::vec3& contactPoint,
        const glm::vec3& direction, float damageMultiplyFactor, InterfaceRef<IKillingObject> killingObject,
        bool shouldPlayDefaultHitEffect = true, ModificatorType modificatorType = ModificatorType::None,
        DamageType damageType = DamageType::Base,
        std::optional<std::span<const ArmorDamageInfo>> armorDamageInfos = std::span<const ArmorDamageInfo>());

    std::span<const ArmorDamageInfo> armorDamageInfos() const { return {armorInfos_.data(), armorInfoCount_}; }
    void SetArmorDamageInfos(std::span<const ArmorDamageInfo> infos);

private:
    std::array<ArmorDamageInfo, kMaxArmorDamageInfos> armorInfos_{};
    std::size_t armorInfoCount_ = 0;
};

using ArmorDamageInfo = DamageableInfo::ArmorDamageInfo;

}  // namespace Units
