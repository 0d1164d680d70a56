/*
 * Runs the windows around the player's death and the countdown to the revive reset. In a revive
 * window the button, the ad's close and the timer all end in Decide, which stores the first
 * decision and hides the window; WindowHided then hands that decision to the record's callback.
 * The reset timer works out the time left from the saved reset moment and feeds it to its viewer.
 * A pointer window pairs targets with pooled arrows in SetAims, and Update moves those arrows each
 * frame. Code that may outlive a window or element holds an Engine::Ref and checks it before
 * touching members.
 */
#include "windows/death_windows.hpp"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <memory>

#include "core/custom_types/fyrn_date_time.hpp"
#include "core/timers/backward_timer.hpp"
#include "level/camera/single_camera_controller.hpp"
#include "level/model/player_difficulty_info.hpp"
#include "persistence/api/api_service.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/camera.hpp"
#include "platform/tween/shortcuts.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/widgets/ui_timer.hpp"

namespace Windows {

void BaseReviveWindow::Awake() {
    UI::BaseWindowWithInfo<ReviveWindowInfo>::Awake();
    // The handlers capture a plain this, so the subscriptions are kept in clicks_ and dropped in
    // OnDestroy, before the window is gone.
    if (UI::CustomButton* button = reviveButton.Get())
        clicks_.push_back(button->OnClick.Subscribe([this](UI::CustomButton*) { TakeRevive(); }));
    if (UI::CustomButton* button = closeButton.Get())
        clicks_.push_back(button->OnClick.Subscribe([this](UI::CustomButton*) { RefuseRevive(); }));
}

void BaseReviveWindow::OnDestroy() {
    clicks_.clear();
    timerEnd_.Reset();
    if (UI::UiTimer* countdown = timer.Get()) countdown->Stop();
    UI::BaseWindowWithInfo<ReviveWindowInfo>::OnDestroy();
}

void BaseReviveWindow::Show() {
    UI::BaseWindowWithInfo<ReviveWindowInfo>::Show();
    // The timer's object is switched both ways, so a record without a timer also hides one that
    // the layout left visible.
    if (UI::UiTimer* countdown = timer.Get()) countdown->gameObject()->SetActive(IsWithTimer());
}

void BaseReviveWindow::WindowShowed() {
    // The base call may end in this window's destruction. The reference tells afterwards, and it
    // is tested first, before any member is read.
    const Engine::Ref<BaseReviveWindow> self(this);
    UI::BaseWindowWithInfo<ReviveWindowInfo>::WindowShowed();
    if (!self || isDecided_ || !IsWithTimer()) return;
    UI::UiTimer* countdown = timer.Get();
    // A countdown already under way is left alone, so a repeated call neither restarts it nor
    // replaces its subscription.
    if (countdown == nullptr || countdown->IsRunning()) return;
    // Subscribed before the start, so that even an end raised during StartTimer would be heard.
    timerEnd_ = countdown->OnTimerEnd.Subscribe([this] { Timer_OnTimerEnd(); });
    countdown->StartTimer();
}

void BaseReviveWindow::Timer_OnTimerEnd() {
    if (UI::UiTimer* countdown = timer.Get()) countdown->Stop();
    timerEnd_.Reset();
    // An open ad decides when it closes.
    if (isAdShowing_) {
        // Remembered for the ad's callback: with a reward the revive still counts, without one the
        // window is then refused.
        isTimeUp_ = true;
        return;
    }
    // Decide is the one place that sets these two flags, so an undecided window passes (false,
    // false) here: running out of time equals a refusal.
    Decide(isRewarded_, isFreeReward_);
}

void BaseReviveWindow::TakeRevive() {
    if (isDecided_ || isAdShowing_) return;
    const auto difficulty = Persistence::AbTestController::PlayerDifficultyInfo();
    const Persistence::LevelSavings& savings = Persistence::SaveManager::LevelSavings();
    if (difficulty && difficulty->isFirstDeathFreeRespawnAvailable && !savings.IsFirstDeathFreeReviveUsed()) {
        // Stored before the window hides, so the next death already finds the free revive used.
        savings.SetIsFirstDeathFreeReviveUsed(true);
        Decide(true, true);
        return;
    }
    Persistence::ApiService* api = Persistence::ApiService::Instance();
    // Without the service the click does nothing; the window stays open and undecided, and the
    // player can still refuse.
    if (api == nullptr) return;
    // Set before the request, because a callback that ran at once would clear it first and a later
    // set would leave both buttons dead.
    isAdShowing_ = true;
    Engine::Ref<BaseReviveWindow> self(this);
    api->ShowRewarded(REWARDED_PLACE, [self](bool isRewarded) {
        BaseReviveWindow* window = self.Get();
        if (window == nullptr) return;
        window->isAdShowing_ = false;
        // Without a reward and with time left neither branch runs: the window stays, and since
        // isAdShowing_ is false again both buttons work.
        if (isRewarded)
            window->Decide(true, false);
        else if (window->isTimeUp_)
            window->Decide(false, false);
    });
}

void BaseReviveWindow::RefuseRevive() {
    if (isDecided_ || isAdShowing_) return;
    Decide(false, false);
}

void BaseReviveWindow::Decide(bool isRewarded, bool isFreeReward) {
    // The first decision stands. A second click or a late timer end can't change the result or
    // hide the window twice.
    if (isDecided_) return;
    isDecided_ = true;
    // The result is stored before Hide, because WindowHided reads it when it reports.
    isRewarded_ = isRewarded;
    isFreeReward_ = isFreeReward;
    timerEnd_.Reset();
    if (UI::UiTimer* countdown = timer.Get()) countdown->Stop();
    Hide(nullptr, true);
}

void BaseReviveWindow::WindowHided(bool shouldDestroy) {
    const Engine::Ref<BaseWindow> self(this);
    // The record is copied before the base call, which may drop it or the window. The shared
    // pointer also keeps the callback alive while it runs.
    const std::shared_ptr<ReviveWindowInfo> info = currentWindowInfo;
    UI::BaseWindowWithInfo<ReviveWindowInfo>::WindowHided(shouldDestroy);
    if (!self || hasCalledBack_) return;
    // Set before the call, so a callback that leads back here can't report twice. A window hidden
    // without any decision reports the initial (false, false).
    hasCalledBack_ = true;
    if (info && info->onRewardHide) info->onRewardHide(isRewarded_, isFreeReward_);
}

void BaseDeathWindow::Awake() {
    UI::BaseWindowWithInfo<DeathWindowInfo>::Awake();
    if (UI::CustomButton* button = closeButton.Get())
        click_ = button->OnClick.Subscribe([this](UI::CustomButton*) {
            // A click while the window isn't shown is ignored, so hiding doesn't start from that
            // state.
            if (IsShowed()) Hide(nullptr, true);
        });
}

void BaseDeathWindow::OnDestroy() {
    click_.Reset();
    UI::BaseWindowWithInfo<DeathWindowInfo>::OnDestroy();
}

// Defined here rather than in the header, where BackwardTimer is only declared: destroying the
// unique_ptr needs the complete type.
ReviveCountResetTimer::ReviveCountResetTimer() = default;
ReviveCountResetTimer::~ReviveCountResetTimer() = default;

Core::BackwardTimer* ReviveCountResetTimer::Countdown() const { return countdown_.get(); }

void ReviveCountResetTimer::Awake() {
    UI::UiTimerViewer::Awake();
    const auto difficulty = Persistence::AbTestController::PlayerDifficultyInfo();
    const Persistence::LevelSavings& savings = Persistence::SaveManager::LevelSavings();
    // The element has nothing to count when there is no difficulty info, revives aren't limited or
    // the full count is still left. No countdown is made then, so Countdown() stays null.
    if (!difficulty || !difficulty->shouldLimitReviveCount || savings.ReviveCountLeft() == difficulty->maxReviveCount) {
        HideElement();
        return;
    }
    const double elapsed =
        (FyrnCommon::CustomTypes::FyrnDateTime::Now() - savings.LastReviveResetTime()).TotalSeconds();
    // A reset time ahead of the clock counts from now: never more than the
    // whole period.
    const double period = std::max(0, difficulty->resetReviveSeconds);
    // With a period of 3600, 600 seconds elapsed leave 3000, 5000 elapsed leave 0, and -50 elapsed
    // leave the full 3600. The period is kept at 0 or more, as clamp needs its low bound not above
    // its high one.
    const double left = std::clamp(period - std::max(0.0, elapsed), 0.0, period);
    countdown_ = std::make_unique<Core::BackwardTimer>(true, true);
    // Started first: a start replaces the time-changed callbacks bound before.
    countdown_->Start(static_cast<float>(left), Engine::Action<>(this, &ReviveCountResetTimer::Countdown_OnEnd));
    Initialize(textPattern, countdown_.get());
    Refresh();
}

void ReviveCountResetTimer::OnDestroy() {
    // The viewer lets go of the countdown first, since it was given a raw pointer to it that the
    // reset below makes invalid.
    DisconnectTimer();
    if (countdown_) countdown_->Dispose();
    countdown_.reset();
    UI::UiTimerViewer::OnDestroy();
}

void ReviveCountResetTimer::Countdown_OnEnd() {
    // Done: no clock change moves it below zero afterwards.
    if (countdown_) countdown_->Stop();
    HideElement();
}

void ReviveCountResetTimer::HideElement() {
    // The hide may finish after the element was destroyed, so its callback holds a reference
    // instead of this.
    const Engine::Ref<ReviveCountResetTimer> self(this);
    Hide(false, [self] {
        if (ReviveCountResetTimer* element = self.Get()) element->gameObject()->SetActive(false);
    });
}

void AimPointer::RotatePointer(float newAngle) {
    Engine::Transform* point = rotatePoint.Get();
    if (point == nullptr) return;
    glm::vec3 angles = point->localEulerAngles();
    angles.z = newAngle;
    point->SetLocalEulerAngles(angles);
}

namespace {

// The scene camera controller's main camera, else the engine's; asking makes
// no controller.
Engine::Camera* SceneMainCamera() {
    return Level::SingleCameraController::IsInstanceExist() ? Level::SingleCameraController::Instance()->MainCamera()
                                                            : Engine::Camera::main();
}

}  // namespace

void BasePointerWindow::Awake() {
    UI::BaseWindowWithInfo<BasePointerWindowInfo>::Awake();
    mainCamera_ = Engine::Ref<Engine::Camera>(SceneMainCamera());
}

void BasePointerWindow::ShowWithInfo(std::shared_ptr<BasePointerWindowInfo> info) {
    UI::BaseWindowWithInfo<BasePointerWindowInfo>::ShowWithInfo(info);
    centerAround_ = Engine::Ref<Engine::Transform>(info ? info->centerObject : nullptr);
}

// Returns the arrows in use to the free pool, then hands them out again. A target already aimed at
// keeps its arrow, which goes on from where it stands. With A on p1 and B on p2, SetAims({B, C})
// leaves B on p2 and gives p1 to C.
void BasePointerWindow::SetAims(const std::vector<Engine::Transform*>& targets) {
    for (const Engine::Ref<AimPointer>& pointer : activePointersPool_)
        if (pointer) pointersPool_.push_back(pointer);
    activePointersPool_.clear();
    newAims_.clear();
    for (Engine::Transform* target : targets) {
        if (target == nullptr) continue;
        const auto known = std::find_if(currentAims_.begin(), currentAims_.end(),
                                        [target](const Aim& aim) { return aim.first.Get() == target; });
        AimPointer* pointer = nullptr;
        if (known != currentAims_.end() && known->second) {
            pointer = known->second.Get();
            const auto free = std::find_if(pointersPool_.begin(), pointersPool_.end(),
                                           [pointer](const Engine::Ref<AimPointer>& p) { return p.Get() == pointer; });
            if (free != pointersPool_.end()) pointersPool_.erase(free);
        } else {
            pointer = TakeFreePointer();
        }
        if (pointer == nullptr) continue;
        newAims_.emplace_back(Engine::Ref<Engine::Transform>(target), Engine::Ref<AimPointer>(pointer));
        activePointersPool_.emplace_back(pointer);
    }
    // Whatever is still free has no target now, and Update won't visit it, so it must be switched
    // off here.
    for (const Engine::Ref<AimPointer>& pointer : pointersPool_)
        if (AimPointer* free = pointer.Get()) free->gameObject()->SetActive(false);
    // Replaced after the loop, because the search for known targets reads the previous pairs.
    currentAims_ = newAims_;
}

AimPointer* BasePointerWindow::TakeFreePointer() {
    while (!pointersPool_.empty() && !pointersPool_.back()) pointersPool_.pop_back();
    // The loop above has dropped destroyed arrows from the back, so the pool is now empty or ends
    // in a live one.
    if (pointersPool_.empty()) {
        AimPointer* source = targetPointerTemplate.Get();
        if (source == nullptr) return nullptr;
        AimPointer* made = Engine::Instantiate(source, transform());
        if (made == nullptr) return nullptr;
        // An arrow starts inactive, so MoveEnemyPointer puts it straight at its first position
        // instead of sliding it from the template's.
        made->gameObject()->SetActive(false);
        pointersPool_.emplace_back(made);
    }
    AimPointer* taken = pointersPool_.back().Get();
    pointersPool_.pop_back();
    return taken;
}

std::vector<Engine::Transform*> BasePointerWindow::Aims() const {
    std::vector<Engine::Transform*> alive;
    for (const Aim& aim : currentAims_)
        if (Engine::Transform* target = aim.first.Get()) alive.push_back(target);
    return alive;
}

AimPointer* BasePointerWindow::PointerOf(const Engine::Transform* target) const {
    // The reference of a destroyed target reads as null, so without the second test a null
    // argument would match it.
    for (const Aim& aim : currentAims_)
        if (aim.first.Get() == target && target != nullptr) return aim.second.Get();
    return nullptr;
}

void BasePointerWindow::Update() {
    if (!isEnableAim_ || currentAims_.empty()) return;
    Engine::Transform* centre = centerAround_.Get();
    if (centre == nullptr) return;
    // Asked again whenever the reference is empty, which covers a camera that wasn't there at
    // Awake or has been destroyed since.
    if (!mainCamera_)
        mainCamera_ = Engine::Ref<Engine::Camera>(Level::SingleCameraController::Instance()->MainCamera());
    const Engine::Ref<BasePointerWindow> self(this);
    // MoveEnemyPointer is virtual and may change the aims or destroy the window. So the size is
    // read anew each round, and self is checked before the loop touches members again.
    for (std::size_t i = 0; i < currentAims_.size(); ++i) {
        Engine::Transform* target = currentAims_[i].first.Get();
        AimPointer* pointer = currentAims_[i].second.Get();
        if (target == nullptr || pointer == nullptr) continue;
        MoveEnemyPointer(*pointer, centre->position(), target->position());
        if (!self) return;
    }
}

void BasePointerWindow::MoveEnemyPointer(AimPointer& pointer, const glm::vec3& centerPosition,
                                         const glm::vec3& targetPosition) {
    const Engine::Camera* camera = mainCamera_.Get();
    Engine::UI::RectTransform* rect = pointer.PointerRect();
    if (camera == nullptr || rect == nullptr) {
        pointer.gameObject()->SetActive(false);
        return;
    }
    const glm::vec3 viewport = camera->WorldToViewportPoint(targetPosition);
    // viewportLimits holds the low x and y, then the high x and y; the default 0, 0, 1, 1 is the
    // whole view. A target strictly inside needs no arrow, while one exactly on a limit still gets
    // it.
    if (viewport.x > viewportLimits.x && viewport.y > viewportLimits.y && viewport.x < viewportLimits.z &&
        viewport.y < viewportLimits.w) {
        pointer.gameObject()->SetActive(false);
        return;
    }
    float yaw = camera->transform()->eulerAngles().y;
    // Brings the yaw from 0..360 to -180..180: 350 becomes -10.
    if (yaw > 180.0f) yaw -= 360.0f;
    const float ground =
        glm::degrees(std::atan2(targetPosition.z - centerPosition.z, targetPosition.x - centerPosition.x));
    // The ground angle runs from +x towards +z. At yaw 0 a target along +z gives 0 + 90 - 90 = 0,
    // and one along +x gives -90. Once the camera turns to yaw 90, the +x target gives 0.
    pointer.RotatePointer(yaw + ground - 90.0f);

    const Engine::UI::Canvas* canvas = MainCanvas();
    // Screen points are in pixels while anchored positions are in canvas units: at scale 2, pixel
    // 1920 is unit 960. The fallback of 1 also keeps the division away from zero.
    const float scale = canvas != nullptr && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    const auto* windowRect = dynamic_cast<const Engine::UI::RectTransform*>(transform());
    const Engine::UI::Rect bounds = windowRect != nullptr ? windowRect->rect() : Engine::UI::Rect{};
    const float width = bounds.width;
    const float height = bounds.height;
    const glm::vec3 screen = camera->WorldToScreenPoint(targetPosition);
    glm::vec2 position(screen.x / scale, screen.y / scale);
    // A point without a projection lands on the nearest edge, never nowhere.
    if (!std::isfinite(position.x)) position.x = position.x > 0 ? width : 0.0f;
    if (!std::isfinite(position.y)) position.y = position.y > 0 ? height : 0.0f;
    if (std::isnan(position.x)) position.x = width * 0.5f;
    if (std::isnan(position.y)) position.y = height * 0.5f;
    const float minX = width * pointerViewportXOffset;
    // The offsets are fractions of the window: width 1000 and offset 0.1 allow 100 to 900. With
    // 0.6 the upper bound would be 400, below the lower 600, and clamp is undefined for that, so
    // max lifts it to 600.
    const float maxX = std::max(minX, width - width * pointerViewportXOffset);
    const float minY = height * pointerViewportYDownOffset;
    const float maxY = std::max(minY, height - height * pointerViewportYUpOffset);
    position.x = std::clamp(position.x, minX, maxX);
    position.y = std::clamp(position.y, minY, maxY);

    // This runs every frame for an off-screen target, so the slide begun earlier is ended before
    // it can compete with the new position.
    Engine::Tweens::KillTarget(rect);
    if (pointer.gameObject()->activeSelf())
        Engine::TweenAnchorPos(*rect, position, MOVE_TO_END_POSITION_TIME);
    else
        rect->SetAnchoredPosition(position);
    // Switched on last, because the branch above uses the old state to tell a visible arrow, which
    // slides, from a hidden one, which jumps.
    pointer.gameObject()->SetActive(true);
}

}  // namespace Windows
