#pragma once
// InteractedObjectData: what one stand-still interaction shows and asks:
// where its progress view is linked (uiTransform), the icon and fill colour
// of that view, how long the player must stand (pickTime, seconds), the
// point the player turns to and faces (rotationTarget), an optional size of
// the icon, whether moving breaks it off, and whether it completes through
// a rewarded ad shown at AdsPlacement.
//
// The forms built from the shared interaction settings take the icon,
// colour, time and optional size from them (the size only when the
// settings' shouldOverrideSize is set); the form with the two transforms
// never interrupts on move. A copy is a member-by-member copy.
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "core/settings/common_interaction_data.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/util/color.hpp"

namespace Engine {
class Transform;
}

namespace Behaviour {

class InteractedObjectData {
public:
    Engine::Ref<Engine::Transform> uiTransform;
    Engine::Ref<Engine::Sprite> uiSprite;
    float pickTime = 0;
    Engine::Ref<Engine::Transform> rotationTarget;
    Engine::Color fillColor;
    std::optional<glm::vec2> overrideSize;
    bool interruptOnMove = false;
    bool IsInteractedByAds = false;
    std::string AdsPlacement;

    InteractedObjectData() = default;
    InteractedObjectData(Engine::Transform* uiTransform, Engine::Sprite* uiSprite, const Engine::Color& fillColor,
                         float pickTime, Engine::Transform* rotationTarget);
    explicit InteractedObjectData(const Core::CommonInteractionData& commonData);
    // The settings' look, with data's transforms and ad fields.
    InteractedObjectData(const InteractedObjectData& data, const Core::CommonInteractionData& commonData);
    InteractedObjectData(const Core::CommonInteractionData& commonData, Engine::Transform* uiTransform,
                         Engine::Transform* rotationTarget);

    void SetAdsInteractionData(bool isByAds, const std::string& adsPlacement) {
        IsInteractedByAds = isByAds;
        AdsPlacement = adsPlacement;
    }
};

}  // namespace Behaviour
