#pragma once
// CurrencyAnnouncerContainer: shows currency announcers
// (GetCurrencyAnnouncer) under announcerParent, one at a time at least
// minDelayBetweenAnnouncers seconds apart, stacking the shown ones.
//
// ShowAnnouncer(template, uiData, amount, anchoredPosition, shouldUsePool,
// onCreated): while the container is locked the request waits in a queue.
// Otherwise the announcer is taken from the object pool (shouldUsePool) or
// made from the template under announcerParent and placed at (x, y) of the
// position; every announcer still shown raises its end by the new one's
// height plus minYOffsetBetweenAnnouncers; the new one is registered and
// followed until it hides; SetData, Show, then onCreated(announcer). The
// container then locks for minDelayBetweenAnnouncers seconds (a tween
// interval linked to the container's object); at its end the oldest
// waiting request is shown (which locks again). A template without an
// announcer on its root logs one error and shows nothing.
//
// An announcer that has hidden is released: a pooled one gets its
// OnDespawn (its events cleared) and goes back to the pool, another is
// destroyed. When the container is destroyed every registered announcer is
// released the same way and the interval is killed.
#include <boost/describe/class.hpp>
#include <deque>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/tween/tween.hpp"

namespace Inventory {
class ICurrencyUiData;
}

namespace UI {

class GetCurrencyAnnouncer;

class CurrencyAnnouncerContainer : public Engine::Behaviour {
public:
    struct ShowedAnnouncerInfo {
        bool shouldUsePool = false;
    };
    struct ShowConfig {
        Engine::Ref<Engine::GameObject> announcerTemplate;
        const Inventory::ICurrencyUiData* uiData = nullptr;
        int amount = 0;
        glm::vec3 anchoredPosition{0.0f};
        bool shouldUsePool = false;
        std::function<void(GetCurrencyAnnouncer*)> onCreated;
    };

    Engine::Ref<Engine::Transform> announcerParent;
    float minDelayBetweenAnnouncers = 0;
    float minYOffsetBetweenAnnouncers = 0;

    // T is the announcer's class (GetCurrencyAnnouncer or one derived from
    // it); onCreated receives it.
    template <class T = GetCurrencyAnnouncer>
    void ShowAnnouncer(Engine::GameObject* announcerTemplate, const Inventory::ICurrencyUiData* uiData, int amount,
                       const glm::vec3& anchoredPosition, bool shouldUsePool,
                       std::function<void(T*)> onCreated = nullptr) {
        ShowConfig config{Engine::Ref<Engine::GameObject>(announcerTemplate),
                          uiData,
                          amount,
                          anchoredPosition,
                          shouldUsePool,
                          nullptr};
        if (onCreated)
            config.onCreated = [onCreated](GetCurrencyAnnouncer* announcer) {
                if (T* typed = dynamic_cast<T*>(announcer)) onCreated(typed);
            };
        Show(std::move(config));
    }

    bool IsShowLocked() const { return isShowLocked; }
    std::size_t QueuedCount() const { return showQueue.size(); }
    std::size_t ShownCount() const { return announcers.size(); }

    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(CurrencyAnnouncerContainer, (),
                         (announcerParent, minDelayBetweenAnnouncers, minYOffsetBetweenAnnouncers), (), ())

private:
    struct Registered {
        Engine::Ref<GetCurrencyAnnouncer> announcer;
        ShowedAnnouncerInfo info;
    };

    void Show(ShowConfig config);
    void ShowNextAnnouncer();
    void Announcer_OnHidden(GetCurrencyAnnouncer* announcer);
    void Release(const Registered& registered);

    std::vector<Registered> announcers;
    Engine::TweenPtr delaySequence;
    std::deque<ShowConfig> showQueue;
    bool isShowLocked = false;
};

}  // namespace UI
