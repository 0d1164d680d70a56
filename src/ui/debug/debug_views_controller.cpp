/*
 * Keeps a list of debug views behind static calls that reach one stored controller. Awake fills
 * the stored reference and OnDestroy empties it. Adding, removing and listing each purge destroyed
 * engine objects first, so a listing holds no pointer to one.
 */
#include "ui/debug/debug_views_controller.hpp"

#include <algorithm>
#include <string>

#include "platform/object/transform.hpp"
#include "platform/util/static_reset.hpp"

namespace UI {
namespace {

Engine::Ref<DebugViewsController>& Stored() {
    static Engine::Ref<DebugViewsController> instance;
    static const bool registered = Engine::StaticReset::Register([] { instance.Reset(); });
    (void)registered;
    return instance;
}

}  // namespace

DebugViewsController* DebugViewsController::Instance() { return Stored().Get(); }

void DebugViewsController::AddView(IDebugView* view) {
#if HF_DEVELOPER_TOOLS
    DebugViewsController* self = Instance();
    if (self == nullptr || view == nullptr) return;
    self->DropDestroyed();
    Entry entry;
    entry.view = view;
    // The interface is not an engine object itself, so the cast finds out whether this view is one
    // and can be tracked by reference.
    if (auto* object = dynamic_cast<Engine::Object*>(view)) {
        entry.object = Engine::Ref<Engine::Object>(object);
        entry.isObject = true;
    }
    self->debugViews.push_back(std::move(entry));
#else
    (void)view;
#endif
}

void DebugViewsController::RemoveView(IDebugView* view) {
#if HF_DEVELOPER_TOOLS
    DebugViewsController* self = Instance();
    if (self == nullptr) return;
    // Purging first keeps a stale entry from matching a new view allocated at the same address. A
    // view added twice loses one entry per call.
    self->DropDestroyed();
    auto found = std::find_if(self->debugViews.begin(), self->debugViews.end(),
                              [view](const Entry& e) { return e.view == view; });
    if (found != self->debugViews.end()) self->debugViews.erase(found);
#else
    (void)view;
#endif
}

void DebugViewsController::DropDestroyed() {
    // The flag is needed because a plain view also has an empty reference and would otherwise be
    // dropped as destroyed.
    std::erase_if(debugViews, [](const Entry& e) { return e.isObject && !e.object; });
}

std::vector<IDebugView*> DebugViewsController::DebugViews() {
    // The result is a copy, so views may be added or removed while the caller walks it.
    DropDestroyed();
    std::vector<IDebugView*> views;
    views.reserve(debugViews.size());
    for (const Entry& e : debugViews) views.push_back(e.view);
    return views;
}

void DebugViewsController::Awake() {
    if (!Stored()) Stored() = Engine::Ref<DebugViewsController>(this);
}

void DebugViewsController::OnDestroy() {
    // A second controller that did not become the stored one must not clear the reference when it
    // goes.
    if (Stored().Get() == this) Stored().Reset();
}

void DebugNumberView::Start() {
    // Read once at start; later reordering of the siblings does not update the number.
    if (Engine::UI::Text* text = numberText.Get()) text->SetText(std::to_string(transform()->GetSiblingIndex()));
}

}  // namespace UI
