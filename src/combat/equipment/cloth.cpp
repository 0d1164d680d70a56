/*
 * Places worn visuals on a body and passes the stages of wearing on to their parts. A Cloth
 * forwards waking, equipping, unequipping and destruction to its components in list order and
 * skips references that no longer resolve. The sound part links two of these stages: it subscribes
 * to its cloth's crash event when initialised, and needs the wearer stored by Equip before a crash
 * can be heard.
 */
#include "combat/equipment/cloth.hpp"

#include "core/architecture/game_extensions.hpp"
#include "core/sound/sound_manager.hpp"
#include "platform/log/log.hpp"
#include "units/base_object.hpp"

namespace Combat {

void SkinnedCloth::Apply(Engine::SkinnedMeshRenderer* renderer, Engine::Transform* parent) {
    // Without a body renderer there is no skeleton to follow, so the cloth is left as it was, not
    // even moved under the parent.
    if (renderer == nullptr) {
        Engine::Log::Error("Unit doesn't have main mesh renderer! Cannot apply clothes!");
        return;
    }
    if (parent != nullptr) transform()->SetParent(parent, false);
    if (Engine::SkinnedMeshRenderer* own = skinnedMeshRenderer.Get()) {
        own->rootBone = renderer->rootBone;
        // The whole bone list is taken over, so the cloth's mesh must be skinned to the same bone
        // order as the body's.
        own->bones = renderer->bones;
        own->localBounds = renderer->localBounds;
    }
    // Set after the parenting, so the zero placement is relative to the new parent.
    transform()->SetLocalPosition(glm::vec3(0.0f));
    transform()->SetLocalEulerAngles(glm::vec3(0.0f));
}

void ConnectCloth::Apply(Engine::SkinnedMeshRenderer* /*renderer*/, Engine::Transform* parent) {
    if (parent != nullptr) transform()->SetParent(parent, false);
    transform()->SetLocalPosition(info.localPosition);
    transform()->SetLocalEulerAngles(info.localRotation);
}

}  // namespace Combat

// ---- Components ----

namespace Combat {

void ClothComponent::Equip(Units::BaseObject* wearer) { wearer_ = wearer; }

Units::BaseObject* ClothComponent::Wearer() const { return wearer_.Get(); }

void Cloth::Awake() {
    // A second wake must not initialise the components again.
    if (isInitialized_) return;
    isInitialized_ = true;
    for (const Engine::Ref<ClothComponent>& component : components)
        if (ClothComponent* each = component.Get()) each->Initialize(this);
}

void Cloth::OnDestroy() {
    for (const Engine::Ref<ClothComponent>& component : components)
        if (ClothComponent* each = component.Get()) each->Dispose();
}

void Cloth::Equip(Units::IUnit* unit, const std::shared_ptr<Inventory::IBackpackItem>& item) {
    backpackItem_ = item;
    // A null unit, or one that is not a BaseObject, gives the components a null wearer.
    auto* wearer = dynamic_cast<Units::BaseObject*>(unit);
    for (const Engine::Ref<ClothComponent>& component : components)
        if (ClothComponent* each = component.Get()) each->Equip(wearer);
}

void Cloth::UnEquip() {
    for (const Engine::Ref<ClothComponent>& component : components)
        if (ClothComponent* each = component.Get()) each->UnEquip();
}

void SoundsClothComponent::Inject(const Engine::DI::DiContainer& container) {
    if (auto* sounds = container.TryResolve<FyrnCommon::SoundManager::SoundManager>()) Constructor(sounds);
}

void SoundsClothComponent::Initialize(Cloth* cloth) {
    Core::GameExtensions::InjectSelf(this);
    ClothComponent::Initialize(cloth);
    // Dropping the old subscription first means that initialising again with a null cloth leaves
    // none behind.
    crashed_.Reset();
    if (cloth != nullptr) crashed_ = cloth->OnCrashed.Subscribe([this] { OnCrashed(); });
}

void SoundsClothComponent::Dispose() {
    ClothComponent::Dispose();
    crashed_.Reset();
}

void SoundsClothComponent::OnCrashed() {
    Units::BaseObject* wearer = Wearer();
    if (wearer == nullptr || wearer->IsSomeClothCrashed) return;
    // Raised before Play, so that a callback that ran during the call could still clear it
    // afterwards.
    wearer->IsSomeClothCrashed = true;
    // The callback holds a reference to the wearer and does not capture this component, so it can
    // run after either one is destroyed.
    Engine::Ref<Units::BaseObject> held(wearer);
    const auto clear = [held] {
        if (Units::BaseObject* unit = held.Get()) unit->IsSomeClothCrashed = false;
    };
    // A sound that does not start never calls back: the flag is cleared here.
    if (soundManager_ == nullptr ||
        soundManager_->Play(crashSound, [clear](FyrnCommon::SoundManager::AudioSourceWrapper*) { clear(); }) == nullptr)
        clear();
}

}  // namespace Combat
