/*
 * Builds interaction records from explicit values or from shared settings, and settles which
 * source wins when an existing record is restyled. The settings constructors pass the size through
 * one helper, so an unset override reaches the record as an empty optional, not as a zero size.
 */
#include "behaviour/model/interacted_object_data.hpp"

#include "platform/object/transform.hpp"

namespace Behaviour {
namespace {

// With shouldOverrideSize false, a size of 64 by 64 in the settings is ignored and the result is
// empty.
std::optional<glm::vec2> SizeOf(const Core::CommonInteractionData& commonData) {
    if (!commonData.shouldOverrideSize) return std::nullopt;
    return commonData.size;
}

}  // namespace

InteractedObjectData::InteractedObjectData(Engine::Transform* uiTransform, Engine::Sprite* uiSprite,
                                           const Engine::Color& fillColor, float pickTime,
                                           Engine::Transform* rotationTarget)
    : uiTransform(uiTransform),
      uiSprite(uiSprite),
      pickTime(pickTime),
      rotationTarget(rotationTarget),
      fillColor(fillColor) {}

// Both transforms stay unset here; the next constructor delegates to this one and then fills them
// in.
InteractedObjectData::InteractedObjectData(const Core::CommonInteractionData& commonData)
    : uiSprite(commonData.sprite),
      pickTime(commonData.interactionTime),
      fillColor(commonData.fillColor),
      overrideSize(SizeOf(commonData)),
      interruptOnMove(commonData.interruptOnMove) {}

InteractedObjectData::InteractedObjectData(const InteractedObjectData& data,
                                           const Core::CommonInteractionData& commonData)
    : InteractedObjectData(commonData) {
    // A delegating constructor can't initialise members itself, so these are assigned. The rest of
    // data is dropped: if its pickTime is 3 and the settings say 1.5, the result is 1.5.
    uiTransform = data.uiTransform;
    rotationTarget = data.rotationTarget;
    IsInteractedByAds = data.IsInteractedByAds;
    AdsPlacement = data.AdsPlacement;
}

InteractedObjectData::InteractedObjectData(const Core::CommonInteractionData& commonData,
                                           Engine::Transform* uiTransform, Engine::Transform* rotationTarget)
    : uiTransform(uiTransform),
      uiSprite(commonData.sprite),
      pickTime(commonData.interactionTime),
      rotationTarget(rotationTarget),
      fillColor(commonData.fillColor),
      overrideSize(SizeOf(commonData)) {}

}  // namespace Behaviour
