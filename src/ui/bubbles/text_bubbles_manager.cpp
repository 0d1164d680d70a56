/*
 * Routes each request to show or stop a line to the controller of its speaker, building that
 * controller when there is none. Requests pass through GetTextBubbleController, which first drops
 * the controllers of destroyed speakers and then looks up or creates one; a null speaker selects
 * the separately held main character slot. Controllers in the list are subscribed to
 * OnControllerWorked, which takes them out once their speech ends, while the main character's
 * controller is not subscribed and so stays in its slot.
 */
#include "ui/bubbles/text_bubbles_manager.hpp"

#include <algorithm>

#include "core/architecture/game_extensions.hpp"
#include "core/logging/custom_debug.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/update/paused_delayed_calls_manager.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "platform/object/game_object.hpp"
#include "platform/pool/object_pool.hpp"
#include "units/base_object.hpp"
#include "units/main_character.hpp"

namespace UI {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

void TextBubblesManager::Awake() {
    // Without a template there is no object to look up a pool for, so nothing is preloaded.
    if (!textBubbleTemplate) return;
    if (Engine::GameObjectPool* pool = Engine::ObjectPool::GetPool(textBubbleTemplate->gameObject())) pool->Preload(1);
}

// All controllers are disposed while they still exist, and only then released, so no Dispose call
// runs against a half-emptied list.
void TextBubblesManager::OnDestroy() {
    if (mainCharacterTextBubbleController) mainCharacterTextBubbleController->Dispose(false);
    for (auto& entry : additionalTextBubbleControllers) entry.second->Dispose(false);
    mainCharacterTextBubbleController.reset();
    additionalTextBubbleControllers.clear();
}

void TextBubblesManager::TryShowBubble(const BubbleTextKey& bubbleTextKey, ::Behaviour::ISpeakingObject* speakingObject,
                                       Callback callback) {
    // An empty key ends here, before a controller is made, and the callback is not run.
    if (bubbleTextKey.IsKeyEmpty()) return;
    if (TextBubbleController* controller = GetTextBubbleController(speakingObject, true))
        controller->TryShowBubble(bubbleTextKey, std::move(callback));
}

void TextBubblesManager::TryShowBubble(const std::string& text, ::Behaviour::ISpeakingObject* speakingObject,
                                       Callback callback) {
    if (text.empty()) return;
    if (TextBubbleController* controller = GetTextBubbleController(speakingObject, true))
        controller->TryShowBubble(text, std::move(callback));
}

void TextBubblesManager::TryForceStopBubble(::Behaviour::ISpeakingObject* speakingObject) {
    if (TextBubbleController* controller = GetTextBubbleController(speakingObject, true)) controller->ForceStopBubble();
}

// The null speaker sends the test line to the main character, and the null callback means nothing
// follows it.
void TextBubblesManager::ShowTestBubble() { TryShowBubble(testBubbleKey, nullptr, nullptr); }

TextBubbleController* TextBubblesManager::FindController(::Behaviour::ISpeakingObject* speakingObject) const {
    // Null never matches a list entry; it stands for the main character slot, which may itself be
    // empty.
    if (speakingObject == nullptr) return mainCharacterTextBubbleController.get();
    for (const auto& entry : additionalTextBubbleControllers)
        if (entry.first.Get() == speakingObject) return entry.second.get();
    return nullptr;
}

// Looks on the character object first and then among its children. Any missing link gives null,
// which CreateController logs and refuses, so the main slot stays empty and the next request tries
// again.
Behaviour::ISpeakingObject* TextBubblesManager::MainCharacterSpeaker() {
    if (!Level::BaseLevelManager::IsInstanceExist()) return nullptr;
    Level::Level* level = Level::BaseLevelManager::Instance()->CurrentLevel();
    if (level == nullptr || !level->currentCharacter) return nullptr;
    Engine::GameObject* character = level->currentCharacter->gameObject();
    auto* speaker = character->GetComponent<::Behaviour::ISpeakingObject>();
    return speaker != nullptr ? speaker : character->GetComponentInChildren<::Behaviour::ISpeakingObject>(true);
}

std::unique_ptr<TextBubbleController> TextBubblesManager::CreateController(
    ::Behaviour::ISpeakingObject* speakingObject) {
    if (speakingObject == nullptr) {
        CustomDebug::LogError("Speaking object is null");
        return nullptr;
    }
    auto controller = std::make_unique<TextBubbleController>(speakingObject, textBubbleTemplate.Get(), bubbleOffset);
    // The scene container is preferred and the application one is the substitute. Sound has a
    // further fallback to the global instance, while the delayed calls manager may stay null,
    // which the controller accepts.
    const Engine::DI::DiContainer* container = Core::GameExtensions::Container();
    if (container == nullptr) container = Core::GameExtensions::ApplicationContainer();
    FyrnCommon::SoundManager::SoundManager* sound =
        container != nullptr ? container->TryResolve<FyrnCommon::SoundManager::SoundManager>() : nullptr;
    if (sound == nullptr) sound = FyrnCommon::SoundManager::SoundManager::Instance();
    Core::PausedDelayedCallsManager* delayedCalls =
        container != nullptr ? container->TryResolve<Core::PausedDelayedCallsManager>() : nullptr;
    controller->Constructor(sound, delayedCalls);
    return controller;
}

TextBubbleController* TextBubblesManager::GetTextBubbleController(::Behaviour::ISpeakingObject* speakingObject,
                                                                  bool shouldCreateIfNotExist) {
    // Speakers destroyed since the last call leave with their controllers.
    std::erase_if(additionalTextBubbleControllers, [](auto& entry) {
        if (entry.first) return false;
        entry.second->Dispose(false);
        return true;
    });
    if (speakingObject != nullptr) {
        if (TextBubbleController* found = FindController(speakingObject)) return found;
        if (!shouldCreateIfNotExist) return nullptr;
        auto controller = CreateController(speakingObject);
        if (!controller) return nullptr;
        // Subscribed only for list entries: this is what makes a finished speaker leave the list.
        controller->OnWorked.Add(this, &TextBubblesManager::OnControllerWorked);
        additionalTextBubbleControllers.emplace_back(speakingObject, std::move(controller));
        // The returned pointer is to the heap object owned by the entry, so it survives the vector
        // growing, but not the entry's removal.
        return additionalTextBubbleControllers.back().second.get();
    }
    // When the main character's object has been destroyed, its controller is dropped so that the
    // code below can build one for the current character.
    if (mainCharacterTextBubbleController && !mainCharacterTextBubbleController->SpeakingObject()) {
        mainCharacterTextBubbleController->Dispose(false);
        mainCharacterTextBubbleController.reset();
    }
    if (!mainCharacterTextBubbleController && shouldCreateIfNotExist && Level::BaseLevelManager::IsInstanceExist())
        mainCharacterTextBubbleController = CreateController(MainCharacterSpeaker());
    return mainCharacterTextBubbleController.get();
}

void TextBubblesManager::OnControllerWorked(::Behaviour::ISpeakingObject* speakingObject) {
    auto it = std::find_if(additionalTextBubbleControllers.begin(), additionalTextBubbleControllers.end(),
                           [speakingObject](const auto& entry) { return entry.first.Get() == speakingObject; });
    if (it == additionalTextBubbleControllers.end()) return;
    // Ownership moves to a local before the erase, which would otherwise destroy the controller
    // before Dispose(true) is called. With the entry already gone, a lookup made during Dispose
    // finds no controller for this speaker.
    std::unique_ptr<TextBubbleController> controller = std::move(it->second);
    additionalTextBubbleControllers.erase(it);
    controller->Dispose(true);
}

}  // namespace UI
