#pragma once
// BaseNotificationItem: a short-lived text floating in the world (a damage
// number, a warning). After SetupMotion it moves from a random start offset
// by `offset` over `duration` seconds of game frame time, its texts fade by
// fadeCurve and, with useScaleTween, its scale follows scaleCurve; then it
// returns itself to the object pool. The motion runs in the item's own
// frame callback, so update-loop locks do not stop it, and it is frame-rate
// independent.
//
// Disabled mid-motion (its parent hidden), the item returns to the pool
// TIME_FOR_DESPAWN seconds of real time later; the delayed return dies with
// the item.
#include <boost/describe/class.hpp>
#include <vector>

#include "core/custom_types/min_max_type.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/animation_curve.hpp"
#include "platform/ui/text.hpp"

namespace UI {

class BaseNotificationItem : public Engine::Behaviour {
public:
    static constexpr float TIME_FOR_DESPAWN = 0.3f;

    struct TextInfo {
        float startFade = 1;
        float endFade = 1;
        Engine::Ref<Engine::UI::Text> textField;
    };

    FyrnCommon::CustomTypes::MinMaxType::MinMaxVector3 minMaxSpawnOffset;
    glm::vec3 offset{0.0f};
    float duration = 1;
    float startFade = 1;
    Engine::AnimationCurve fadeCurve;
    Engine::Ref<Engine::UI::Text> textField;
    std::vector<Engine::Ref<Engine::UI::Text>> additionalTextFields;
    bool useScaleTween = false;
    Engine::AnimationCurve scaleCurve;
    glm::vec3 targetScale{1.0f};
    Engine::Ref<Engine::Transform> scaleTransform;

    void SetupMotion();
    void SetFade(float factor);
    virtual void BackToPool();

    bool IsAnimationStarted() const { return isAnimationStarted; }
    float AnimationTimeFactor() const { return animationTimeFactor; }
    const glm::vec3& MoveOffset() const { return moveOffset; }

    BOOST_DESCRIBE_CLASS(BaseNotificationItem, (),
                         (minMaxSpawnOffset, offset, duration, startFade, fadeCurve, textField, additionalTextFields,
                          useScaleTween, scaleCurve, targetScale, scaleTransform),
                         (), ())

    void Update() override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<TextInfo> allTextFields;
    glm::vec3 moveOffset{0.0f};
    bool isAnimationStarted = false;
    float animationTimeFactor = 0;
    glm::vec3 startScale{1.0f};
    glm::vec3 differenceScale{0.0f};
    bool isNeedReturnInPool = false;
};

}  // namespace UI
