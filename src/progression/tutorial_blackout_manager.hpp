#pragma once
// TutorialBlackoutManager: the tutorial's full-screen overlay (a scene
// singleton). isActive tells whether the overlay shows; SetActive changes
// it and raises OnActivated with the new state (nothing when it does not
// change). The overlay is inactive unless a tutorial switches it on.
#include <boost/describe/class.hpp>

#include "core/singleton/singleton.hpp"
#include "platform/events/event.hpp"

namespace Progression {

class TutorialBlackoutManager : public FyrnCommon::Singleton::Singleton<TutorialBlackoutManager> {
public:
    bool isActive = false;
    Engine::Event<bool> OnActivated;

    void SetActive(bool value) {
        if (isActive == value) return;
        isActive = value;
        OnActivated.Raise(value);
    }

    // Whether an overlay exists and shows.
    static bool IsBlackoutActive() { return IsInstanceExist() && Instance()->isActive; }

    BOOST_DESCRIBE_CLASS(TutorialBlackoutManager, (), (), (), ())
};

}  // namespace Progression
