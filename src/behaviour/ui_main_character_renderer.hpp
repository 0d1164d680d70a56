#pragma once
// UiMainCharacterRenderer: renders a preview of the player character into
// the UI (the backpack and upgrades windows, the shop's clothes offers).
// mainCharacter is the preview character, which the character stats read.
//
// StartRendering(shouldCreateCraftWeapon, shouldCopyingPlayableCharacter,
// animationSpeed): renders a copy of the common objects' player preview
// template with startCharacterRotation, sets it up as a preview character
// through a MainCharacterInitializer, sets its main animator's speed, and,
// with a drag area, turns the model on each drag step by the horizontal
// move (a share of the area's width) x rotateSpeed x the frame's delta
// time, in degrees. A second start replaces the first preview.
//
// EquipVisualItems dresses the preview through the initializer, then, with
// shouldFixWeaponOutline, rebuilds the material list of every mesh
// renderer under the current weapon: oldOutlineMaterial is dropped, a
// material whose shader is oldShaderWithOutline becomes a copy named
// "<name>(Clone)" with newShaderWithOutline and the outline properties
// ("_OutlineWidth", "_UseOutline" 1, "_OutlineMinWidth", "_OutlineMaxWidth",
// "_OutlineColor"), any other stays; the renderer owns the copies.
//
// FixWeapon sets the current weapon's local pose when its key is the
// given one. CreateAdditionalBackpackItem places a copy of the bag's
// clothes template (the bag store's record of the key) beside the model in
// the studio; a key without one is an error and nothing is placed.
//
// When destroyed: the base clean-up (studio, texture), then the preview
// character's object is destroyed and the initializer disposed.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "behaviour/unit_ui/model_renderers.hpp"
#include "platform/object/object.hpp"
#include "platform/render/material.hpp"
#include "platform/util/color.hpp"
#include "ui/widgets/local_drag_controller.hpp"
#include "units/main_character.hpp"

namespace Units {
class MainCharacterInitializer;
}

namespace Behaviour {

class UiMainCharacterRenderer : public UiBehaviourRenderer<Units::MainCharacter>, public IMainCharacterPreviewRenderer {
public:
    static constexpr float DEFAULT_ROTATE_SPEED = -22600.0f;

    Engine::Ref<Map::Ui::LocalDragController> rotateCharacterDragController;
    float rotateSpeed = DEFAULT_ROTATE_SPEED;
    glm::vec3 startCharacterRotation{0.0f};
    bool shouldFixWeaponOutline = false;
    Engine::Ref<Engine::Material> oldOutlineMaterial;
    std::string oldShaderWithOutline;
    std::string newShaderWithOutline;
    Engine::Color outlineColor = Engine::Color::black();
    float width = 0.0f;
    float minWidth = 0.0f;
    float maxWidth = 0.0f;
    Engine::Ref<Units::MainCharacter> mainCharacter;

    UiMainCharacterRenderer();
    ~UiMainCharacterRenderer() override;

    Units::MainCharacter* MainCharacter() const { return mainCharacter.Get(); }
    Units::MainCharacterInitializer* MainCharacterInitializer() const { return mainCharacterInitializer.get(); }

    Units::MainCharacter* StartRendering(bool shouldCreateCraftWeapon, bool shouldCopyingPlayableCharacter,
                                         float animationSpeed);

    // IModelRenderer and IMainCharacterPreviewRenderer.
    IMainCharacterPreviewRenderer* AsMainCharacterPreview() override { return this; }
    void BeginPreview(bool shouldCreateCraftWeapon, bool shouldCopyingPlayableCharacter,
                      float animationSpeed) override {
        StartRendering(shouldCreateCraftWeapon, shouldCopyingPlayableCharacter, animationSpeed);
    }
    void EquipVisualItems(const std::vector<ItemPtr>& items) override;
    void FixWeapon(const std::string& weaponKeyForCustomPosition, const glm::vec3& customLocalPosition,
                   const glm::vec3& customLocalEulerAngles, const glm::vec3& customLocalScale) override;
    void CreateAdditionalBackpackItem(const std::string& backpackKey, const glm::vec3& localPosition,
                                      const glm::vec3& localRotation, const glm::vec3& localScale) override;

    BOOST_DESCRIBE_CLASS(UiMainCharacterRenderer, (UiBehaviourRenderer<Units::MainCharacter>),
                         (rotateCharacterDragController, rotateSpeed, startCharacterRotation, shouldFixWeaponOutline,
                          oldOutlineMaterial, oldShaderWithOutline, newShaderWithOutline, outlineColor, width, minWidth,
                          maxWidth, mainCharacter),
                         (), ())

protected:
    void OnRendererDestroyed() override;

private:
    void FixWeaponOutline();
    void Dragged(std::pair<float, float> delta);
    void StopDragFollowing();
    void ReleasePreview();

    std::unique_ptr<Units::MainCharacterInitializer> mainCharacterInitializer;
    Engine::Ref<Map::Ui::LocalDragController> followedDrag_;
};

}  // namespace Behaviour
