#include "platform/ui/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/device/screen.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine::UI {
namespace {

struct CanvasState {
    std::vector<Canvas*> enabled;  // in the order they were enabled
    int hookId = 0;
};

CanvasState& State() {
    static CanvasState state;
    static const bool registered = StaticReset::Register([] { state = CanvasState{}; });
    (void)registered;
    return state;
}

void Forget(Canvas* canvas) {
    auto& list = State().enabled;
    list.erase(std::remove(list.begin(), list.end(), canvas), list.end());
}

// The nearest enabled canvas above the object (not on it).
Canvas* ParentCanvas(const GameObject* object) {
    for (const GameObject* go = object->Parent(); go != nullptr; go = go->Parent()) {
        Canvas* canvas = go->GetComponent<Canvas>();
        if (canvas != nullptr && canvas->enabled()) return canvas;
    }
    return nullptr;
}

// The images below measure by the pixel density of their root canvas,
// which a canvas that comes or goes may change.
void MarkLayoutsBelow(Canvas& canvas) {
    if (auto* rect = dynamic_cast<RectTransform*>(canvas.transform()))
        LayoutRebuilder::MarkLayoutForRebuild(*rect, true);
}

}  // namespace

Canvas::~Canvas() { Forget(this); }

void Canvas::OnEnable() {
    Forget(this);
    State().enabled.push_back(this);
    MarkLayoutsBelow(*this);
}

void Canvas::OnDisable() {
    Forget(this);
    MarkLayoutsBelow(*this);
}

bool Canvas::isRootCanvas() const { return gameObject() == nullptr || ParentCanvas(gameObject()) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    if (gameObject() != nullptr)
        while (Canvas* parent = ParentCanvas(root->gameObject())) root = parent;
    return const_cast<Canvas*>(root);
}

float Canvas::scaleFactor() const { return rootCanvas()->scaleFactor_; }

void Canvas::SetScaleFactor(float factor) { scaleFactor_ = std::isfinite(factor) && factor > 0 ? factor : 1.0f; }

float Canvas::referencePixelsPerUnit() const { return rootCanvas()->referencePixelsPerUnit_; }

void Canvas::SetReferencePixelsPerUnit(float value) {
    const float before = referencePixelsPerUnit_;
    referencePixelsPerUnit_ = std::isfinite(value) && value > 0 ? value : 100.0f;
    if (referencePixelsPerUnit_ != before && gameObject() != nullptr) MarkLayoutsBelow(*this);
}

void Canvas::FitToScreen() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (rect == nullptr) return;
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(screen / scaleFactor_);
    rect->SetRotation(glm::quat(1, 0, 0, 0));
    glm::vec3 parentScale(1.0f);
    if (Transform* parent = rect->parent()) parentScale = parent->lossyScale();
    auto local = [](float wanted, float parent) { return parent != 0 ? wanted / parent : wanted; };
    rect->SetLocalScale({local(scaleFactor_, parentScale.x), local(scaleFactor_, parentScale.y), 1.0f});
    rect->SetPosition(glm::vec3(screen * 0.5f, 0.0f));
}

void Canvas::ForceUpdateCanvases() {
    // No callback of game code runs below, so the list stays as it is.
    for (Canvas* canvas : State().enabled) {
        if (!canvas->isRootCanvas()) continue;
        if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler != nullptr && scaler->enabled())
            scaler->Handle(*canvas);
        if (canvas->renderMode == RenderMode::ScreenSpaceOverlay) canvas->FitToScreen();
    }
    LayoutRebuilder::RebuildAll();
}

void Canvas::Install() {
    CanvasState& s = State();
    if (s.hookId != 0) return;
    s.hookId = FrameDriver::AddHook(FrameHook::LateUpdate, 900, [] { Canvas::ForceUpdateCanvases(); });
}

}  // namespace Engine::UI
