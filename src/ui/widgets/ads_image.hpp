#pragma once
// AdsImage: the rewarded-ad icon of a button. While the facade reports a
// rewarded ad available at adsPlaceName the icon (adsImage) shows; while
// none is, the no-ads group shows with a spinning loader and a countdown,
// and the availability is asked again every checkDelay seconds.
//
// Each time it becomes active: the no-ads group hides, the ad counts as
// available, the icon shows, then CheckAvailability(false).
//
// CheckAvailability(force): asks the facade. When forced or the answer
// changed: the answer is kept and the icon or the group shows; available
// stops the loader and the checks, unavailable starts the loader and
// schedules the next check. When nothing changed: available does nothing
// more (no further checks), unavailable schedules the next check. A check
// is a delayed call after checkDelay seconds of real time (the game's time
// scale does not slow it), linked to the image's object, kept in
// waitingTween. Without a facade no ad is available.
//
// The loader routine runs once a frame while no ad is available: it turns
// the loader about z by rotationSpeed degrees a second from its angle when
// it began, adds the frame's time to deltaTimeAmount, and writes
// SECONDS_COUNT - deltaTimeAmount rounded to the nearest whole number
// (halves to the even one) into the timer text while deltaTimeAmount is at
// most SECONDS_COUNT, then an empty text: "9" for the first half second,
// "0" from 8.5 s to 9 s. It ends at the first frame that finds an ad
// available; deltaTimeAmount is kept then.
//
// When a rewarded ad closes (the facade's OnRewardClose, rewarded or not):
// the pending check is killed, deltaTimeAmount is reset to 0, and
// CheckAvailability(false) runs. The image follows that event from its
// creation to its destruction, which also kills the pending check.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "platform/async/task.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"

namespace Engine::UI {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Persistence {
class ApiService;
}

namespace FyrnCommon::UI::Images {

class AdsImage : public Engine::Behaviour {
public:
    static constexpr int SECONDS_COUNT = 9;

    Engine::Ref<Engine::UI::Image> adsImage;
    Engine::Ref<Engine::GameObject> noAdsGroup;
    Engine::Ref<Engine::UI::RectTransform> loadImageRectTransform;
    Engine::Ref<Engine::UI::Text> timerText;
    float rotationSpeed = -200;
    float checkDelay = 1;
    std::string adsPlaceName;

    bool IsAdsAvailable() const { return isAdsAvailable; }
    float DeltaTimeAmount() const { return deltaTimeAmount; }
    bool IsLoaderRunning() const { return rotationRoutine && !rotationRoutine->IsDone(); }
    bool IsCheckScheduled() const { return waitingTween && waitingTween->IsActive(); }

    // Virtual operations, in slot order.
    void Awake() override;
    void OnDestroy() override;
    virtual void CheckAvailability(bool shouldForceCheckAvailable);

    void OnEnable() override;

    BOOST_DESCRIBE_CLASS(AdsImage, (),
                         (adsImage, noAdsGroup, loadImageRectTransform, timerText, rotationSpeed, checkDelay,
                          adsPlaceName),
                         (), ())

protected:
    void KillWaitingTween();
    void StopLoader();
    void SetAdsImageShown(bool isShown);
    void SetNoAdsGroupShown(bool isShown);

    bool isAdsAvailable = true;
    float deltaTimeAmount = 0;
    std::shared_ptr<Engine::TaskState> rotationRoutine;
    Engine::TweenPtr waitingTween;

private:
    void ScheduleCheck();
    void StartLoader();
    Engine::Task<void> RotationRoutine();
    void ApiService_OnRewardClose(bool isRewarded);

    Persistence::ApiService* followedApi = nullptr;
};

}  // namespace FyrnCommon::UI::Images
