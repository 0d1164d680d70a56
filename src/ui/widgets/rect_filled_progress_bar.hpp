#pragma once
// RectFilledProgressBar: a horizontal bar drawn by resizing its filled rect,
// with a pre-filled rect that runs ahead to the target before the filled
// part follows. It moves by speed (units of the bar per second), not by a
// fixed duration.
//
// A factor f sits at x(f) = L + clamp(f, 0, 1) * (W - R - L), with W the
// bar's width and L, R its left and right insets. The filled rect (anchored
// at the left, left offset L) spans L..x; the pre-filled rect (anchors
// (0,0)-(0,1), pivot x 0) spans xs..xe.
//
// SetAmount kills a running move first, letting it complete (its callback
// runs). With pre-fill the pre-filled part runs to the target, then after
// delayToFill the filled part follows; onUpdated hears only the filled
// part. A speed of 0 or less moves at once (logged as an error), since it
// would make an endless move. The move dies with the bar.
#include <boost/describe/class.hpp>
#include <functional>

#include "core/custom_types/min_max_type.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/ui/rect_transform.hpp"

namespace UI {

class RectFilledProgressBar : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;
    using OnUpdated = std::function<void(float)>;

    Engine::Ref<Engine::UI::RectTransform> mainRectTransform;
    Engine::Ref<Engine::UI::RectTransform> filledRectTransform;
    Engine::Ref<Engine::UI::RectTransform> preFilledRectTransform;
    float prefillSpeed = 1000;
    float delayToFill = 0;
    float fillSpeed = 1000;
    float unFillSpeed = 1000;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue leftRightFilledOffsets;

    void Fill(float factor, bool isImmediate = false, Callback callback = nullptr, OnUpdated onUpdated = nullptr);
    void UnFillAll(Callback callback = nullptr);
    void SetAmount(float factor, float prefillSpeed, float fillSpeed, bool isImmediate, bool isWithPrefilled,
                   Callback callback = nullptr, OnUpdated onUpdated = nullptr);
    void TestSetToFactor(float currentFactor, float newFactor);

    float CurrentFactor() const { return currentFactor; }
    float PrefillFactor() const { return prefillFactor; }
    // The bar position of a factor.
    float PositionOf(float factor) const;
    bool IsMoving() const { return sequence && sequence->IsActive(); }

    BOOST_DESCRIBE_CLASS(RectFilledProgressBar, (),
                         (mainRectTransform, filledRectTransform, preFilledRectTransform, prefillSpeed, delayToFill,
                          fillSpeed, unFillSpeed, leftRightFilledOffsets),
                         (), ())

protected:
    void OnDestroy() override;

private:
    void PlaceFilled(float x);
    void PlacePrefilled(float xs, float xe);
    void SetPrefilledShown(bool shown);

    float currentFactor = 0;
    float prefillFactor = 0;
    Engine::SequencePtr sequence;
};

}  // namespace UI
