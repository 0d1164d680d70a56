/*
 * Keeps one player character preview alive at a time and routes dressing, weapon fixes and drag
 * rotation to it. StartRendering has to come first, since it creates the character and the
 * initializer that the other methods work on; without them EquipVisualItems and FixWeapon quietly
 * do nothing. The weapon fixes look the current weapon up anew on each call, so they act on
 * whatever the last dressing left in hand. Rotation and the extra bag go to the camera studio
 * instead of the character.
 */
#include "behaviour/ui_main_character_renderer.hpp"

#include "core/logging/custom_debug.hpp"
#include "core/model/common_objects_data.hpp"
#include "inventory/items/backpack_container_items.hpp"
#include "platform/log/log.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/resources/resources.hpp"
#include "platform/time/time.hpp"
#include "ui/widgets/local_drag_controller.hpp"
#include "units/main_character_initializer.hpp"
#include "units/model/i_weapon.hpp"
#include "units/unit_model.hpp"
#include "units/unit_weapon_component.hpp"

namespace Behaviour {
namespace {

using Debug = FyrnCommon::FyrnApplication::Debug::CustomDebug;

// Null at any stage, be it no character, no weapon component or no current weapon, comes back as
// null, so callers need a single check.
Units::IWeapon* CurrentWeapon(Units::MainCharacter* character) {
    if (character == nullptr) return nullptr;
    auto* weapons = character->GetUnitComponent<Units::UnitWeaponComponent>();
    return weapons != nullptr ? weapons->CurrentWeapon() : nullptr;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the
// initializer, and the unique_ptr needs the full type to delete it.
UiMainCharacterRenderer::UiMainCharacterRenderer() = default;
UiMainCharacterRenderer::~UiMainCharacterRenderer() {
    // The drag controller is a separate object that may outlive this one, so the handler has to be
    // taken off before this object goes.
    StopDragFollowing();
    if (mainCharacterInitializer) mainCharacterInitializer->Dispose();
}

// Returns the new preview character, or null when the base renderer gives none; in that case no
// initializer is made.
Units::MainCharacter* UiMainCharacterRenderer::StartRendering(bool shouldCreateCraftWeapon,
                                                              bool shouldCopyingPlayableCharacter,
                                                              float animationSpeed) {
    gameObject()->SetActive(true);
    // Must run before mainCharacter is overwritten below, as ReleasePreview finds the old
    // character through that field.
    ReleasePreview();
    Engine::Ref<Units::MainCharacter> original = Core::CommonObjectsData::PlayerPreviewTemplate();
    Units::MainCharacter* character =
        UiObjectRenderer<Units::MainCharacter>::StartRendering(original.Get(), startCharacterRotation);
    mainCharacter = character;
    if (character == nullptr) return nullptr;
    mainCharacterInitializer = std::make_unique<Units::MainCharacterInitializer>(character, shouldCreateCraftWeapon,
                                                                                 true, shouldCopyingPlayableCharacter);
    if (Units::UnitModel* model = character->GetUnitModel())
        if (Engine::Animator* animator = model->mainAnimator.Get()) animator->speed = animationSpeed;
    // Drops the subscription of an earlier start, so one drag step does not turn the model twice.
    StopDragFollowing();
    if (Map::Ui::LocalDragController* drag = rotateCharacterDragController.Get()) {
        drag->OnDragProcess.Add(this, &UiMainCharacterRenderer::Dragged);
        // Remembers the controller actually subscribed to: rotateCharacterDragController is public
        // and may point elsewhere by the time the handler is removed.
        followedDrag_ = drag;
    }
    return character;
}

// Only the horizontal part of the move counts. With the default speed, a move of 0.01 in a 0.016 s
// frame gives 0.01 x -22600 x 0.016, about -3.6 degrees.
void UiMainCharacterRenderer::Dragged(std::pair<float, float> delta) {
    if (RenderCameraStudio* studio = renderCameraStudio.Get())
        studio->RotateModelByY(delta.first * rotateSpeed * Engine::Time::deltaTime());
}

// Can be called repeatedly: once followedDrag_ is empty there is nothing to remove.
void UiMainCharacterRenderer::StopDragFollowing() {
    if (Map::Ui::LocalDragController* drag = followedDrag_.Get())
        drag->OnDragProcess.Remove(this, &UiMainCharacterRenderer::Dragged);
    followedDrag_.Reset();
}

void UiMainCharacterRenderer::EquipVisualItems(const std::vector<ItemPtr>& items) {
    if (mainCharacterInitializer) mainCharacterInitializer->EquipVisualItems(items);
    // Comes after dressing because dressing may change the weapon whose renderers are to be fixed.
    if (shouldFixWeaponOutline) FixWeaponOutline();
}

// For slots A, B and an empty one, where A has the old shader and B is the old outline material,
// the new list is A's copy and the empty slot.
void UiMainCharacterRenderer::FixWeaponOutline() {
    Units::IWeapon* weapon = CurrentWeapon(mainCharacter.Get());
    Engine::GameObject* weaponObject = weapon != nullptr ? weapon->WeaponObject() : nullptr;
    if (weaponObject == nullptr) return;
    const Engine::Material* dropped = oldOutlineMaterial.Get();
    for (Engine::MeshRenderer* renderer : weaponObject->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        // The new list is built apart, as the loop below is still reading the renderer's own
        // materials.
        std::vector<Engine::Material*> list;
        std::vector<std::unique_ptr<Engine::Material>> made;
        for (const Engine::Ref<Engine::Material>& slot : renderer->sharedMaterials) {
            Engine::Material* material = slot.Get();
            // Tested before the shader, so the old outline material is dropped even if it also has
            // the old shader. The null check keeps empty slots when no old outline material is
            // set.
            if (material != nullptr && material == dropped) continue;
            // An empty oldShaderWithOutline turns the replacement off instead of matching
            // materials that have no shader name.
            if (material != nullptr && !oldShaderWithOutline.empty() && material->shader == oldShaderWithOutline) {
                // The change is made on a copy because a shared material may be in use by other
                // renderers too.
                std::unique_ptr<Engine::Material> copy = material->Copy();
                copy->SetName(material->name() + "(Clone)");
                copy->shader = newShaderWithOutline;
                copy->SetFloat("_OutlineWidth", width);
                copy->SetFloat("_UseOutline", 1.0f);
                copy->SetFloat("_OutlineMinWidth", minWidth);
                copy->SetFloat("_OutlineMaxWidth", maxWidth);
                copy->SetColor("_OutlineColor", outlineColor);
                // The raw pointer is taken before the move on the next line, which leaves copy
                // null.
                list.push_back(copy.get());
                made.push_back(std::move(copy));
                continue;
            }
            list.push_back(material);
        }
        renderer->SetMaterials(list, std::move(made));
    }
}

void UiMainCharacterRenderer::FixWeapon(const std::string& weaponKeyForCustomPosition,
                                        const glm::vec3& customLocalPosition, const glm::vec3& customLocalEulerAngles,
                                        const glm::vec3& customLocalScale) {
    Units::IWeapon* weapon = CurrentWeapon(mainCharacter.Get());
    // Any other weapon keeps its own pose, so this can be called without knowing what is equipped.
    if (weapon == nullptr || weapon->WeaponKey() != weaponKeyForCustomPosition) return;
    Engine::GameObject* weaponObject = weapon->WeaponObject();
    if (weaponObject == nullptr) return;
    Engine::Transform* transform = weaponObject->transform();
    transform->SetLocalPosition(customLocalPosition);
    transform->SetLocalEulerAngles(customLocalEulerAngles);
    transform->SetLocalScale(customLocalScale);
}

void UiMainCharacterRenderer::CreateAdditionalBackpackItem(const std::string& backpackKey,
                                                           const glm::vec3& localPosition,
                                                           const glm::vec3& localRotation,
                                                           const glm::vec3& localScale) {
    RenderCameraStudio* studio = renderCameraStudio.Get();
    // Without a studio there is nowhere to put the bag, so this ends before the lookup and logs no
    // error.
    if (studio == nullptr) return;
    const Inventory::BackpackContainerItemData* data = Inventory::BackpackContainerItems::GetData(backpackKey);
    // An unknown key, a record with no clothes template and a template that fails to load all end
    // as null and share the error below.
    const Engine::GameObject* clothes = data != nullptr && !data->visualEquipmentInfo.clothesTemplate.empty()
                                            ? Engine::Resources::LoadTemplate(data->visualEquipmentInfo.clothesTemplate)
                                            : nullptr;
    if (clothes == nullptr) {
        Debug::LogError("The bag \"" + Engine::Log::Printable(backpackKey) +
                        "\" has no clothes to show beside the preview");
        return;
    }
    Engine::GameObject* bag = Engine::Instantiate(clothes);
    studio->SetAdditionalObject(bag->transform(), localPosition, localRotation, localScale);
}

// The initializer is disposed while its character still exists; only then is the character's
// object destroyed. With no preview this does nothing.
void UiMainCharacterRenderer::ReleasePreview() {
    if (mainCharacterInitializer) {
        mainCharacterInitializer->Dispose();
        mainCharacterInitializer.reset();
    }
    if (Units::MainCharacter* character = mainCharacter.Get()) Engine::Destroy(character->gameObject());
    mainCharacter.Reset();
}

void UiMainCharacterRenderer::OnRendererDestroyed() {
    StopDragFollowing();
    // The base clean-up runs while the preview character is still there; releasing it follows.
    UiBehaviourRenderer<Units::MainCharacter>::OnRendererDestroyed();
    ReleasePreview();
}

}  // namespace Behaviour
