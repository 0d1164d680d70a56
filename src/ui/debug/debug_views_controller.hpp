#pragma once
// The registry of debug views, a developer tool. Object views, the building
// upgrade popup and the enter-code window add themselves when they show and
// remove themselves when they hide; the developer menu asks each listed view
// to draw its developer controls (TryShowGui). In builds without the
// developer tools AddView and RemoveView do nothing, so the list stays
// empty.
//
// The registry is the scene's DebugViewsController: the instance stored
// when it awoke (the first one), cleared when that instance is destroyed.
// Without one the calls do nothing. A view that is a scene component and
// is destroyed drops out of the list; any other view removes itself before
// it dies.
//
// DebugNumberView shows, when it starts, its own position among its
// parent's children, in decimal.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/text.hpp"

namespace UI {

class IDebugView {
public:
    virtual ~IDebugView() = default;
    virtual void TryShowGui() = 0;
};

class DebugViewsController : public Engine::Behaviour {
public:
    static DebugViewsController* Instance();
    static void AddView(IDebugView* view);
    static void RemoveView(IDebugView* view);

    // The listed views that still exist, in the order they were added.
    std::vector<IDebugView*> DebugViews();

    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(DebugViewsController, (), (), (), ())

private:
    struct Entry {
        IDebugView* view = nullptr;
        Engine::Ref<Engine::Object> object;  // set when the view is an engine object
        bool isObject = false;
    };
    void DropDestroyed();

    std::vector<Entry> debugViews;
};

class DebugNumberView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> numberText;

    void Start() override;

    BOOST_DESCRIBE_CLASS(DebugNumberView, (), (numberText), (), ())
};

}  // namespace UI
