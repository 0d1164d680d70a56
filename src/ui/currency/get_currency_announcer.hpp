#pragma once
// GetCurrencyAnnouncer: the floating "+N" with the currency's icon that
// rises from a point when currency is gained, shown by a
// CurrencyAnnouncerContainer (which takes it from the object pool or makes
// it, and releases it when it has hidden).
//
// SetData(uiData, amount): the text "+{0}" with the amount; with UI data
// the image shows the notification icon (shouldUseNotificationIcon) or the
// icon; then the text and the icon are laid out side by side, centred on
// xCenterOffset (FixSize).
//
// Show(): the rise goes from the current anchored position up by yMoveOffset;
// the fade animation plays (show, then hide) and OnShowed is raised when its
// show ends. The rise is a per-frame routine of the announcer's object, so
// the game's update locks do not stop it: after moveAnimationInfo's delay a
// factor f grows by frame time / duration each frame; the target is
// start + (end - start) x ease(f) clamped to 0..1, approached by at most
// maxPositionChangeByFrame a frame; when the announcer stands within
// MOVEMENT_ACCURACY of the end it raises OnHidden and stops. The container
// may raise the end (AddOffset) while it rises; the target follows.
//
// OnDespawn clears both events (the container calls it when the announcer
// goes back to the pool).
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <memory>

#include "platform/async/task.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace Engine::UI {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Inventory {
class ICurrencyUiData;
}

namespace UI {

class BaseAnimation;

class GetCurrencyAnnouncer : public Engine::Behaviour {
public:
    static constexpr float MOVEMENT_ACCURACY = 0.01f;

    Engine::Event<GetCurrencyAnnouncer*> OnShowed;
    Engine::Event<GetCurrencyAnnouncer*> OnHidden;

    void SetData(const Inventory::ICurrencyUiData* currencyUiData, int amount);
    void Show();
    // Moves the end of the rise up by the offset.
    void AddOffset(float offset);
    float Height() const;
    Engine::UI::RectTransform* RectTransform() const { return rectTransform.Get(); }
    Engine::UI::Image* CurrencyImage() const { return currencyImage.Get(); }
    Engine::UI::Text* CurrencyAmountText() const { return currencyAmountText.Get(); }
    glm::vec2 EndMovePosition() const { return endMovePosition; }
    bool IsRising() const { return riseRoutine && !riseRoutine->IsDone(); }
    void OnDespawn();

    BOOST_DESCRIBE_CLASS(GetCurrencyAnnouncer, (), (), (),
                         (rectTransform, currencyAmountText, currencyImage, shouldUseNotificationIcon, xCenterOffset,
                          distanceBetweenTextAndImage, yMoveOffset, maxPositionChangeByFrame, moveAnimationInfo,
                          fadeAnimation))

protected:
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    Engine::Ref<Engine::UI::Text> currencyAmountText;
    Engine::Ref<Engine::UI::Image> currencyImage;
    bool shouldUseNotificationIcon = false;
    float xCenterOffset = 0;
    float distanceBetweenTextAndImage = 0;
    float yMoveOffset = 0;
    float maxPositionChangeByFrame = 0;
    TweenAnimationInfo moveAnimationInfo;
    Engine::Ref<BaseAnimation> fadeAnimation;

private:
    void FixSize();
    Engine::Task<void> RiseRoutine();

    glm::vec2 endMovePosition{0.0f};
    glm::vec2 startMovePosition{0.0f};
    float maxPositionChangeByFrameSqr = 0;
    std::shared_ptr<Engine::TaskState> riseRoutine;
};

}  // namespace UI
