#pragma once
// BaseItemsSlideController<TSlot>: decides, for a press on a slot of a
// scrolling list, whether the player drags the item out of its slot or
// scrolls the list, and carries the drag.
//
// An item drag starts when dragging is on (remotely and now), the slot may
// slide, and the press lies within slotBorderScaleForStartSlide times the
// slot's half width and half height of its centre; otherwise the press
// scrolls the list (OnBeginItemsScroll, OnItemsScroll, OnEndItemsScroll).
// A drag raises OnSlideStarted (the owner makes the visual copy there and
// sets it as SlidedVisualSlot), scales the copy up, and moves it with the
// pointer, screen pixels turned into units of the rect it moves in (sizes
// taken when the controller was made). Lifting the finger raises
// OnSlideCompleted; the press stays handled, and further presses are
// refused, until the owner calls StopItemSliding, which destroys the copy
// (or the pressed slot itself when no copy was set).
//
// A slot destroyed while it is handled is forgotten; the controller's own
// destruction stops following the slot and kills its tween.
#include <cmath>
#include <glm/vec2.hpp>
#include <memory>

#include "platform/device/screen.hpp"
#include "platform/events/event.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/shortcuts.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/model/i_slidable_item.hpp"
#include "ui/model/slide_slot_settings.hpp"

namespace UI {

template <class TSlot>
class BaseItemsSlideController {
public:
    using PointerData = Engine::UI::PointerEventData;

    Engine::Event<> OnSlideCompleted;
    Engine::Event<> OnSlideStarted;
    Engine::Event<const PointerData&> OnBeginItemsScroll;
    Engine::Event<const PointerData&> OnItemsScroll;
    Engine::Event<const PointerData&> OnEndItemsScroll;
    bool CanSlide = true;

    BaseItemsSlideController(bool isSlideActiveInRemote, const Engine::UI::RectTransform* draggableParent,
                             SlideSlotSettings slideSlotSettings, SlideSlotSettings::RemoteSettings remoteSettings)
        : screenSize(static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())),
          draggableParentSize(draggableParent != nullptr ? draggableParent->rect().size() : glm::vec2{0.0f}),
          slideSlotSettings(std::move(slideSlotSettings)),
          remoteSettings(remoteSettings),
          isSlideActiveInRemote(isSlideActiveInRemote) {}
    virtual ~BaseItemsSlideController() { KillTween(); }
    BaseItemsSlideController(const BaseItemsSlideController&) = delete;
    BaseItemsSlideController& operator=(const BaseItemsSlideController&) = delete;

    TSlot* OriginalSlot() const { return originalSlot.Get(); }
    TSlot* SlidedVisualSlot() const {
        TSlot* copy = slidedVisualSlot.Get();
        return copy != nullptr ? copy : originalSlot.Get();
    }
    void SetSlidedVisualSlot(TSlot* slot) { slidedVisualSlot = SlotRef(slot); }
    bool ShouldScroll() const { return shouldScroll; }

    bool TryStartItemSliding(TSlot* slot, const PointerData& pointerData) {
        if (originalSlot.IsHandled() || !CanSlide || slot == nullptr) return false;
        originalSlot = SlotRef(slot);
        slidedVisualSlot = SlotRef();
        slot->Deselect();
        slideSubscription =
            slot->OnSlide().Subscribe([this](ISlidableItem*, const PointerData& data) { OnSlotSlide(data); });
        endSubscription =
            slot->OnSlideEnded().Subscribe([this](ISlidableItem*, const PointerData& data) { OnSlotSlideEnded(data); });

        bool inside = false;
        if (Engine::UI::RectTransform* rect = slot->RectTransform()) {
            const auto corners = rect->GetWorldCorners();
            const float width = corners[2].x - corners[0].x, height = corners[2].y - corners[0].y;
            const glm::vec3 position = rect->position();
            const float scale = remoteSettings.slotBorderScaleForStartSlide;
            inside = std::abs(position.x - pointerData.pressPosition.x) <= scale * width / 2 &&
                     std::abs(position.y - pointerData.pressPosition.y) <= scale * height / 2;
        }
        if (isSlideActiveInRemote && CanSlide && inside && slot->CanSlide()) {
            shouldScroll = false;
            OnSlideStarted.Raise();
            if (TSlot* moving = SlidedVisualSlot()) {
                if (Engine::UI::RectTransform* rect = moving->RectTransform()) {
                    KillTween();
                    const float target = rect->localScale().x * remoteSettings.scaleFactorForSlidedSlot;
                    upScaleTween = slideSlotSettings.upScaleSlidedSlotAnimationInfo.Setup(
                        Engine::TweenLocalScale(*rect, target,
                                                slideSlotSettings.upScaleSlidedSlotAnimationInfo.Duration()),
                        rect->gameObject());
                }
            }
            Move(pointerData);
            return true;
        }
        shouldScroll = true;
        OnBeginItemsScroll.Raise(pointerData);
        return false;
    }

    void StopItemSliding() {
        if (!originalSlot.IsHandled()) return;
        Unfollow();
        KillTween();
        TSlot* moving = SlidedVisualSlot();
        originalSlot = SlotRef();
        slidedVisualSlot = SlotRef();
        if (moving != nullptr) moving->Destroy();
    }

private:
    // A slot kept across frames; none once its object is destroyed, while
    // the press still counts as handled.
    struct SlotRef {
        Engine::Ref<Engine::Object> object;
        TSlot* slot = nullptr;
        bool handled = false;

        SlotRef() = default;
        explicit SlotRef(TSlot* value) : slot(value), handled(value != nullptr) {
            if (auto* asObject = dynamic_cast<Engine::Object*>(value)) object = Engine::Ref<Engine::Object>(asObject);
        }
        TSlot* Get() const { return object ? slot : nullptr; }
        bool IsHandled() const { return handled; }
    };

    void Move(const PointerData& data) {
        TSlot* moving = SlidedVisualSlot();
        Engine::UI::RectTransform* rect = moving != nullptr ? moving->RectTransform() : nullptr;
        if (rect == nullptr || screenSize.x <= 0 || screenSize.y <= 0) return;
        rect->SetAnchoredPosition(rect->anchoredPosition() + data.delta / screenSize * draggableParentSize);
    }

    void OnSlotSlide(const PointerData& data) {
        if (shouldScroll)
            OnItemsScroll.Raise(data);
        else
            Move(data);
    }

    void OnSlotSlideEnded(const PointerData& data) {
        if (!shouldScroll) {
            OnSlideCompleted.Raise();
            return;
        }
        Unfollow();
        originalSlot = SlotRef();
        slidedVisualSlot = SlotRef();
        OnEndItemsScroll.Raise(data);
    }

    void Unfollow() {
        slideSubscription.Reset();
        endSubscription.Reset();
    }
    void KillTween() {
        if (upScaleTween && upScaleTween->IsActive()) upScaleTween->Kill();
        upScaleTween.reset();
    }

    SlotRef originalSlot;
    glm::vec2 screenSize;
    glm::vec2 draggableParentSize;
    SlideSlotSettings slideSlotSettings;
    SlideSlotSettings::RemoteSettings remoteSettings;
    bool isSlideActiveInRemote;
    SlotRef slidedVisualSlot;
    bool shouldScroll = false;
    Engine::TweenPtr upScaleTween;
    Engine::Subscription slideSubscription;
    Engine::Subscription endSubscription;
};

}  // namespace UI
