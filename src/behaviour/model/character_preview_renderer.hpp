#pragma once
// The preview setups a shop item chooses, and what they ask of the model
// renderers of the UI (the behaviour runtime's ModelRenderer family
// implements the interfaces).
//
// IModelRenderer: a renderer of a model into the UI: the local position of
// its studio's render point, and its player preview when it is one.
// IMainCharacterPreviewRenderer: the player preview: begin rendering
// (shouldCreateCraftWeapon, shouldCopyingPlayableCharacter, the animation
// speed), dress it, fix a weapon's transform, and place a bag beside it.
//
// CharacterPreviewRenderer: the abstract setup, one virtual operation.
// MainCharacterCustomPreviewRenderer.StartRendering on a player preview:
//   1. begins the preview (true, false, the speed) and moves the render
//      point to renderObjectLocalPosition when given;
//   2. wears every overriding item (made from its key, amount 1, crafted;
//      a key no store makes, or an item that is not equippable, is left out
//      with an error);
//   3. then each reward item that is equippable and whose equipment type no
//      overriding entry has; with shouldSetCustomPositionsForBackpack a bag
//      is kept aside (the last one wins) instead of worn;
//   4. dresses the preview, fixes weaponKeyForCustomTransform's transform,
//      and shows the kept bag beside the character.
// A renderer that is not a player preview is an error; nothing is shown.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "behaviour/model/overriden_equipped_item.hpp"
#include "inventory/model/item_data.hpp"

namespace Inventory {
class IBackpackItem;
}

namespace Behaviour {

class IMainCharacterPreviewRenderer;

class IModelRenderer {
public:
    virtual ~IModelRenderer() = default;
    virtual void SetRenderPointLocalPosition(const glm::vec3& localPosition) = 0;
    virtual IMainCharacterPreviewRenderer* AsMainCharacterPreview() { return nullptr; }
};

class IMainCharacterPreviewRenderer {
public:
    using ItemPtr = std::shared_ptr<Inventory::IBackpackItem>;

    virtual ~IMainCharacterPreviewRenderer() = default;
    virtual void BeginPreview(bool shouldCreateCraftWeapon, bool shouldCopyingPlayableCharacter,
                              float animationSpeed) = 0;
    virtual void EquipVisualItems(const std::vector<ItemPtr>& items) = 0;
    virtual void FixWeapon(const std::string& weaponKeyForCustomPosition, const glm::vec3& customLocalPosition,
                           const glm::vec3& customLocalEulerAngles, const glm::vec3& customLocalScale) = 0;
    virtual void CreateAdditionalBackpackItem(const std::string& backpackKey, const glm::vec3& localPosition,
                                              const glm::vec3& localRotation, const glm::vec3& localScale) = 0;
};

class CharacterPreviewRenderer {
public:
    virtual ~CharacterPreviewRenderer() = default;
    virtual void StartRendering(IModelRenderer& modelRenderer, const std::vector<Inventory::ItemData>& items,
                                const std::vector<OverridenEquippedItem>* overridenEquippedItems,
                                const std::optional<glm::vec3>& renderObjectLocalPosition, float animationSpeed) = 0;

    BOOST_DESCRIBE_CLASS(CharacterPreviewRenderer, (), (), (), ())
};

class MainCharacterCustomPreviewRenderer : public CharacterPreviewRenderer {
public:
    bool shouldSetCustomPositionsForBackpack = true;
    glm::vec3 backpackLocalPosition{0.0f};
    glm::vec3 backpackLocalRotation{0.0f};
    glm::vec3 backpackLocalScale{1.0f};
    std::string weaponKeyForCustomTransform;
    glm::vec3 weaponLocalPosition{0.0f};
    glm::vec3 weaponLocalRotation{0.0f};
    glm::vec3 weaponLocalScale{1.0f};

    void StartRendering(IModelRenderer& modelRenderer, const std::vector<Inventory::ItemData>& items,
                        const std::vector<OverridenEquippedItem>* overridenEquippedItems,
                        const std::optional<glm::vec3>& renderObjectLocalPosition, float animationSpeed) override;

    BOOST_DESCRIBE_CLASS(MainCharacterCustomPreviewRenderer, (CharacterPreviewRenderer),
                         (shouldSetCustomPositionsForBackpack, backpackLocalPosition, backpackLocalRotation,
                          backpackLocalScale, weaponKeyForCustomTransform, weaponLocalPosition, weaponLocalRotation,
                          weaponLocalScale),
                         (), ())
};

}  // namespace Behaviour
