/*
 * Swaps an ad icon for a waiting display and back as the answer about a rewarded ad changes.
 * OnEnable, the delayed check and the close event all go through CheckAvailability, which compares
 * the fresh answer with isAdsAvailable and starts or stops the loader and the next check.
 * RotationRoutine reads the same flag as its loop condition, so the flag has to be written before
 * the loader starts.
 */
#include "ui/widgets/ads_image.hpp"

#include <cmath>

#include "persistence/api/api_service.hpp"
#include "platform/time/time.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace FyrnCommon::UI::Images {

void AdsImage::Awake() {
    followedApi = Persistence::ApiService::Instance();
    if (followedApi != nullptr) followedApi->OnRewardClose.Add(this, &AdsImage::ApiService_OnRewardClose);
}

void AdsImage::OnDestroy() {
    // The facade may have been replaced since; only the one followed is
    // unsubscribed, and only while it is still the installed one.
    if (followedApi != nullptr && followedApi == Persistence::ApiService::Instance())
        followedApi->OnRewardClose.Remove(this, &AdsImage::ApiService_OnRewardClose);
    followedApi = nullptr;
    KillWaitingTween();
}

void AdsImage::OnEnable() {
    SetNoAdsGroupShown(false);
    // Presetting the flag to true makes the check below act only on a "no": that answer then
    // differs from the flag and starts the loader and the checks.
    isAdsAvailable = true;
    SetAdsImageShown(true);
    CheckAvailability(false);
}

void AdsImage::CheckAvailability(bool shouldForceCheckAvailable) {
    Persistence::ApiService* api = Persistence::ApiService::Instance();
    const bool available = api != nullptr && api->IsRewardedAvailable(adsPlaceName);
    // With the flag true, a first "no" takes this branch and starts the loader; a second "no"
    // equals the flag and only schedules another check; a later "yes" differs again and brings the
    // icon back.
    if (shouldForceCheckAvailable || available != isAdsAvailable) {
        isAdsAvailable = available;
        SetAdsImageShown(available);
        SetNoAdsGroupShown(!available);
        if (available) {
            StopLoader();
            KillWaitingTween();
        } else {
            StartLoader();
            ScheduleCheck();
        }
        return;
    }
    if (!available) ScheduleCheck();
}

void AdsImage::ScheduleCheck() {
    // Killing first keeps at most one check pending, even when a forced call schedules while an
    // earlier check still waits.
    KillWaitingTween();
    const Engine::Ref<AdsImage> self(this);
    waitingTween = Engine::Tweens::DelayedCall(
        checkDelay,
        [self] {
            if (AdsImage* image = self.Get()) image->CheckAvailability(false);
        },
        true);
    waitingTween->SetLink(gameObject());
}

void AdsImage::KillWaitingTween() {
    if (waitingTween) waitingTween->Kill();
    waitingTween.reset();
}

void AdsImage::StartLoader() {
    // A second routine beside a running one would add each frame's time to deltaTimeAmount twice
    // and double the pace of the countdown.
    if (IsLoaderRunning() || !isActiveAndEnabled()) return;
    Engine::Task<void> task = RotationRoutine();
    if (task.IsDone()) return;
    rotationRoutine = task.State();
    AddRoutine(task.State());
}

void AdsImage::StopLoader() {
    if (rotationRoutine) rotationRoutine->Cancel();
    rotationRoutine.reset();
}

Engine::Task<void> AdsImage::RotationRoutine() {
    Engine::UI::RectTransform* loader = loadImageRectTransform.Get();
    const float startAngle = loader != nullptr ? loader->localEulerAngles().z : 0.0f;
    float angle = 0;
    while (!isAdsAvailable) {
        co_await Engine::NextFrame();
        // The flag can turn true during the wait, so it is asked again before another frame is
        // turned and counted.
        if (isAdsAvailable) break;
        const float delta = Engine::Time::deltaTime();
        // The turn is summed here instead of being read back from the transform. At -200 degrees a
        // second, a frame of 0.05 s adds -10 degrees.
        angle += rotationSpeed * delta;
        if (Engine::UI::RectTransform* spinning = loadImageRectTransform.Get()) {
            glm::vec3 euler = spinning->localEulerAngles();
            euler.z = startAngle + angle;
            spinning->SetLocalEulerAngles(euler);
        }
        deltaTimeAmount += delta;
        if (Engine::UI::Text* text = timerText.Get()) {
            // nearbyint rounds halves to the even neighbour (the default
            // rounding mode).
            text->SetText(deltaTimeAmount <= SECONDS_COUNT
                              ? std::to_string(static_cast<int>(std::nearbyint(SECONDS_COUNT - deltaTimeAmount)))
                              : std::string());
        }
    }
}

void AdsImage::ApiService_OnRewardClose(bool /*isRewarded*/) {
    KillWaitingTween();
    // A routine that is still running reads this field on its next frame, so its countdown starts
    // over from SECONDS_COUNT without a restart.
    deltaTimeAmount = 0;
    CheckAvailability(false);
}

void AdsImage::SetAdsImageShown(bool isShown) {
    if (Engine::UI::Image* image = adsImage.Get()) image->gameObject()->SetActive(isShown);
}

void AdsImage::SetNoAdsGroupShown(bool isShown) {
    if (Engine::GameObject* group = noAdsGroup.Get()) group->SetActive(isShown);
}

}  // namespace FyrnCommon::UI::Images
