/*
 * Keeps UI elements over moving scene objects. AddElement records an element twice: under its
 * target in linkedUiElements, which drives placing, and in createdElements, which drives the draw
 * order. SpawnElement and ReplaceUiElement both go through it, so a retargeted element is ordered
 * afresh just like a new one. Between OnEnable and OnDisable an end-of-frame hook runs
 * PlaceElements, which walks the targets, moves their shown elements and leaves the clean-up of
 * lost targets until the walk is over.
 */
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"

#include <algorithm>

#include "core/logging/custom_debug.hpp"
#include "level/camera/single_camera_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/util/static_reset.hpp"
#include "ui/model/tablet_canvas_scaler.hpp"

namespace WorldMap {

namespace {
constexpr glm::vec2 kOffScreen{-1000.0f, -1000.0f};
using FyrnCommon::FyrnApplication::Debug::CustomDebug;
}  // namespace

// The camera is static, so the reset callback needs registering only once, on the first call.
// Camera::main is used only when no controller instance exists; a controller that returns null
// leaves the ref empty, and PlaceElements asks again on its next pass.
void WorldPositionLinkedUiElements::TakeMainCamera() {
    static const bool reset = Engine::StaticReset::Register([] { mainCamera.Reset(); });
    (void)reset;
    Engine::Camera* camera = Level::SingleCameraController::IsInstanceExist()
                                 ? Level::SingleCameraController::Instance()->MainCamera()
                                 : Engine::Camera::main();
    mainCamera = Engine::Ref<Engine::Camera>(camera);
}

void WorldPositionLinkedUiElements::Awake() {
    TakeMainCamera();
    if (canvasScaler) UI::TabletCanvasScaler(canvasScaler.Get()).Initialize();
}

void WorldPositionLinkedUiElements::OnEnable() {
    // A nonzero hookId means the hook is held, so enabling twice adds no second pass. The hook
    // captures this, which is why OnDisable has to remove it and set the id back to 0 for the next
    // enable.
    if (hookId == 0)
        hookId = Engine::FrameDriver::AddHook(Engine::FrameHook::EndOfFrame, 1000, [this] { PlaceElements(); });
}

void WorldPositionLinkedUiElements::OnDisable() {
    if (hookId != 0) Engine::FrameDriver::RemoveHook(hookId);
    hookId = 0;
}

BaseWorldPositionLinkedUiElement* WorldPositionLinkedUiElements::SpawnElement(
    Engine::Transform* target, const BaseWorldPositionLinkedUiElement* elementTemplate,
    std::optional<glm::vec2> offset) {
    if (target == nullptr || elementTemplate == nullptr) {
        CustomDebug::LogError("A world-linked UI element needs a target and a template");
        return nullptr;
    }
    // An element goes under this manager's own transform unless its kind has a parent that is set,
    // so a missing health bar or pop-up parent still gives a usable element.
    Engine::Transform* parent = transform();
    if (elementTemplate->ElementType() == UiElementType::Popup && popUpsParent) parent = popUpsParent.Get();
    if (elementTemplate->ElementType() == UiElementType::HealthBar && healthBarsParent) parent = healthBarsParent.Get();
    auto* element = Engine::ObjectPool::Spawn(elementTemplate, parent);
    if (element == nullptr) {
        CustomDebug::LogError("The pool gave no copy of " +
                              Engine::Log::Printable(elementTemplate->gameObject()->name()));
        return nullptr;
    }
    element->gameObject()->SetName(elementTemplate->gameObject()->name() + "- Linked to - " +
                                   target->gameObject()->name());
    AddElement(element, target, offset);
    return element;
}

void WorldPositionLinkedUiElements::AddElement(BaseWorldPositionLinkedUiElement* element, Engine::Transform* target,
                                               std::optional<glm::vec2> offset) {
    // An offset passed by the caller wins, even a zero one; otherwise the kind's default applies
    // with its z dropped, and an element of another kind gets none.
    glm::vec2 chosen{0.0f};
    if (offset) {
        chosen = *offset;
    } else if (element->ElementType() == UiElementType::Popup) {
        chosen = glm::vec2(popUpsOffset);
    } else if (element->ElementType() == UiElementType::HealthBar) {
        chosen = glm::vec2(healthbarsOffset);
    }
    if (element->Priority() >= 0) element->transform()->SetSiblingIndex(element->Priority());
    // The element waits off screen until the next placement pass, so it does not flash at a stale
    // position. With an offset of (0, 1) it waits at (-1000, -999).
    if (Engine::UI::RectTransform* rect = element->RectTransform()) rect->SetAnchoredPosition(kOffScreen + chosen);

    TargetElements* entry = Find(target);
    if (entry == nullptr) {
        linkedUiElements.push_back({Engine::Ref<Engine::Transform>(target), {}});
        entry = &linkedUiElements.back();
    }
    entry->infos.push_back({Engine::Ref<BaseWorldPositionLinkedUiElement>(element), chosen});

    // After every element of a lower or equal order, so the list stays
    // ordered whatever order the elements come in.
    const int order = element->SortingOrder();
    std::size_t index = 0;
    while (index < createdElements.size()) {
        BaseWorldPositionLinkedUiElement* other = createdElements[index].Get();
        // Refs whose object is gone are stepped over and never end the search. With orders 0, 0, 2
        // in the list, a new element of order 0 stops at index 2, and one of order 2 goes to the
        // end, index 3.
        if (other != nullptr && other->SortingOrder() > order) break;
        ++index;
    }
    createdElements.insert(createdElements.begin() + static_cast<std::ptrdiff_t>(index),
                           Engine::Ref<BaseWorldPositionLinkedUiElement>(element));
    if (element->Priority() < 0) PlaceSibling(index);
}

// Under its parent the element follows the nearest element before it in
// the draw order that shares the parent, or precedes the nearest one after
// it; alone under its parent it keeps its index. An element with a
// priority keeps the sibling index its priority names.
void WorldPositionLinkedUiElements::PlaceSibling(std::size_t index) {
    Engine::Transform* moved = createdElements[index]->transform();
    Engine::Transform* parent = moved->parent();
    const int current = moved->GetSiblingIndex();
    for (std::size_t i = index; i-- > 0;) {
        BaseWorldPositionLinkedUiElement* other = createdElements[i].Get();
        if (other == nullptr || other->transform()->parent() != parent) continue;
        const int before = other->transform()->GetSiblingIndex();
        // Taking the element out of its old slot shifts later siblings down by one. Moving from 2
        // to follow a sibling at 5, that sibling drops to 4, so index 5 is right behind it; moving
        // from 7 to follow one at 3 shifts nothing before it, so the index is 4.
        moved->SetSiblingIndex(current < before ? before : before + 1);
        return;
    }
    for (std::size_t i = index + 1; i < createdElements.size(); ++i) {
        BaseWorldPositionLinkedUiElement* other = createdElements[i].Get();
        if (other == nullptr || other->transform()->parent() != parent) continue;
        const int after = other->transform()->GetSiblingIndex();
        // The same shift, seen from the other side: moving from 1 to precede a sibling at 4 needs
        // index 3, while moving from 6 needs index 4.
        moved->SetSiblingIndex(current < after ? after - 1 : after);
        return;
    }
}

void WorldPositionLinkedUiElements::ReplaceUiElement(BaseWorldPositionLinkedUiElement* element,
                                                     Engine::Transform* target, Engine::Transform* newTarget) {
    TargetElements* entry = Find(target);
    if (entry == nullptr || element == nullptr || newTarget == nullptr) return;
    auto it = std::find_if(entry->infos.begin(), entry->infos.end(),
                           [element](const ElementInfo& info) { return info.element.Get() == element; });
    if (it == entry->infos.end()) return;
    // The offset is copied before the erase invalidates the iterator, and passed on explicitly so
    // that AddElement does not fall back to the kind's default. AddElement inserts into both
    // lists, so the element has to leave both first or it would be listed twice.
    const glm::vec2 offset = it->offset;
    entry->infos.erase(it);
    std::erase_if(createdElements, [element](const auto& ref) { return ref.Get() == element; });
    AddElement(element, newTarget, offset);
}

bool WorldPositionLinkedUiElements::TryRemoveElement(Engine::Transform* target,
                                                     BaseWorldPositionLinkedUiElement* element) {
    // A null target is refused here because Find compares what the refs give, and the ref of a
    // destroyed target also gives null.
    if (target == nullptr || element == nullptr) return false;
    TargetElements* entry = Find(target);
    if (entry == nullptr) return false;
    auto it = std::find_if(entry->infos.begin(), entry->infos.end(),
                           [element](const ElementInfo& info) { return info.element.Get() == element; });
    if (it == entry->infos.end()) return false;
    std::erase_if(createdElements, [element](const auto& ref) { return ref.Get() == element; });
    entry->infos.erase(it);
    if (entry->infos.empty())
        std::erase_if(linkedUiElements, [target](const TargetElements& e) { return e.target.Get() == target; });
    Engine::ObjectPool::Despawn(element);
    return true;
}

WorldPositionLinkedUiElements::TargetElements* WorldPositionLinkedUiElements::Find(const Engine::Transform* target) {
    for (TargetElements& entry : linkedUiElements)
        if (entry.target.Get() == target) return &entry;
    return nullptr;
}

// Viewport coordinates are fractions of the screen, so a point at (0.5, 0.25) on a canvas of 1920
// by 1080 lands at (960, 270).
glm::vec2 WorldPositionLinkedUiElements::CanvasPosition(const Engine::Camera& camera, const glm::vec3& world) const {
    const glm::vec3 viewport = camera.WorldToViewportPoint(world);
    const Engine::UI::Rect canvas = canvasRectTransform ? canvasRectTransform->rect() : Engine::UI::Rect{};
    return {viewport.x * canvas.width, viewport.y * canvas.height};
}

void WorldPositionLinkedUiElements::PlaceElements() {
    if (!mainCamera) TakeMainCamera();
    const Engine::Camera* camera = mainCamera.Get();
    bool destroyedTarget = false;
    for (TargetElements& entry : linkedUiElements) {
        Engine::Transform* target = entry.target.Get();
        if (target == nullptr) {
            destroyedTarget = true;
            continue;
        }
        // Without a camera nothing is placed, but the loop goes on so that destroyed targets are
        // still found.
        if (camera == nullptr) continue;
        const glm::vec2 position = CanvasPosition(*camera, target->position());
        for (const ElementInfo& info : entry.infos) {
            BaseWorldPositionLinkedUiElement* element = info.element.Get();
            if (element == nullptr || !element->IsShowed()) continue;
            if (Engine::UI::RectTransform* rect = element->RectTransform())
                rect->SetAnchoredPosition(position + info.offset);
        }
    }
    // Dropping replaces linkedUiElements, so it has to wait until the loop over that list has
    // ended.
    if (destroyedTarget) DropDestroyedTargets();
}

void WorldPositionLinkedUiElements::DropDestroyedTargets() {
    std::vector<TargetElements> kept;
    std::vector<Engine::Ref<BaseWorldPositionLinkedUiElement>> orphans;
    for (TargetElements& entry : linkedUiElements) {
        if (entry.target) {
            kept.push_back(std::move(entry));
            continue;
        }
        for (ElementInfo& info : entry.infos) orphans.push_back(info.element);
    }
    linkedUiElements = std::move(kept);
    // Elements are despawned only after the shortened list is in place, so anything that runs
    // during a despawn no longer finds the lost targets. An element may itself be gone by now,
    // hence the check.
    for (const auto& orphan : orphans)
        if (orphan) Engine::ObjectPool::Despawn(orphan.Get());
}

}  // namespace WorldMap
