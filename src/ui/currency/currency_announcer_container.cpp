/*
 * Spaces out currency announcers with a lock and a queue, and tracks the shown ones until they
 * hide. Show either queues a request or displays it and starts the delay that ends in
 * ShowNextAnnouncer. Announcer_OnHidden and OnDestroy both finish in Release, which uses the pool
 * flag registered with the announcer to return or destroy it.
 */
#include "ui/currency/currency_announcer_container.hpp"

#include <algorithm>

#include "core/logging/custom_debug.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/currency/get_currency_announcer.hpp"

namespace UI {

void CurrencyAnnouncerContainer::Show(ShowConfig config) {
    if (isShowLocked) {
        showQueue.push_back(std::move(config));
        return;
    }
    // A queued request's template is resolved only now, so one destroyed while waiting ends in the
    // error below.
    Engine::GameObject* original = config.announcerTemplate.Get();
    if (original == nullptr || original->GetComponent<GetCurrencyAnnouncer>() == nullptr) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
            "CurrencyAnnouncerContainer: the announcer template has no GetCurrencyAnnouncer; nothing is shown");
        return;
    }
    Engine::Transform* parent = announcerParent.Get();
    Engine::GameObject* made = config.shouldUsePool ? Engine::ObjectPool::Spawn(original, parent)
                                                    : Engine::Instantiate(original, parent, false);
    GetCurrencyAnnouncer* announcer = made != nullptr ? made->GetComponent<GetCurrencyAnnouncer>() : nullptr;
    if (announcer == nullptr) return;
    if (Engine::UI::RectTransform* rect = announcer->RectTransform())
        rect->SetAnchoredPosition({config.anchoredPosition.x, config.anchoredPosition.y});

    // With a height of 80 and a gap of 10, each older announcer gets an offset of 90. The loop
    // runs before the new one is registered, so it does not offset itself.
    const float offset = announcer->Height() + minYOffsetBetweenAnnouncers;
    for (const Registered& shown : announcers)
        if (GetCurrencyAnnouncer* other = shown.announcer.Get()) other->AddOffset(offset);

    announcers.push_back({Engine::Ref<GetCurrencyAnnouncer>(announcer), {config.shouldUsePool}});
    // Subscribed before Show, so that even a hide during Show is noticed.
    announcer->OnHidden.Add(this, &CurrencyAnnouncerContainer::Announcer_OnHidden);

    // The calls below run code that may destroy the announcer or this container. The first
    // reference guards the callback, the second guards the members used after it.
    const Engine::Ref<CurrencyAnnouncerContainer> self(this);
    const Engine::Ref<GetCurrencyAnnouncer> shown(announcer);
    announcer->SetData(config.uiData, config.amount);
    announcer->Show();
    if (config.onCreated && shown) config.onCreated(shown.Get());
    if (!self) return;

    auto sequence = Engine::NewSequence();
    // With a delay of 0.5, three requests made together appear at about 0, 0.5 and 1 second.
    sequence->AppendInterval(minDelayBetweenAnnouncers);
    sequence->AppendCallback([self] {
        if (CurrencyAnnouncerContainer* container = self.Get()) container->ShowNextAnnouncer();
    });
    sequence->SetLink(gameObject());
    delaySequence = sequence;
    isShowLocked = true;
}

void CurrencyAnnouncerContainer::ShowNextAnnouncer() {
    // Unlocked first, because Show would otherwise put the request back at the end of the queue.
    isShowLocked = false;
    delaySequence.reset();
    if (showQueue.empty()) return;
    ShowConfig next = std::move(showQueue.front());
    showQueue.pop_front();
    Show(std::move(next));
}

void CurrencyAnnouncerContainer::Announcer_OnHidden(GetCurrencyAnnouncer* announcer) {
    announcer->OnHidden.Remove(this, &CurrencyAnnouncerContainer::Announcer_OnHidden);
    auto it = std::find_if(announcers.begin(), announcers.end(),
                           [&](const Registered& r) { return r.announcer.Get() == announcer; });
    if (it == announcers.end()) return;
    // Copied before the erase, which invalidates the iterator's element.
    const Registered registered = *it;
    announcers.erase(it);
    Release(registered);
}

void CurrencyAnnouncerContainer::Release(const Registered& registered) {
    GetCurrencyAnnouncer* announcer = registered.announcer.Get();
    if (announcer == nullptr) return;
    // Needed for the call from OnDestroy, where Announcer_OnHidden has not unsubscribed yet.
    announcer->OnHidden.Remove(this, &CurrencyAnnouncerContainer::Announcer_OnHidden);
    if (registered.info.shouldUsePool) {
        announcer->OnDespawn();
        Engine::ObjectPool::Despawn(announcer->gameObject());
    } else {
        Engine::Destroy(announcer->gameObject());
    }
}

void CurrencyAnnouncerContainer::OnDestroy() {
    std::vector<Registered> registered;
    // Emptying the member first means that an OnHidden raised during the release finds no entry
    // and cannot disturb the loop or release anything twice.
    registered.swap(announcers);
    for (const Registered& r : registered) Release(r);
    if (delaySequence) delaySequence->Kill();
    delaySequence.reset();
    showQueue.clear();
    isShowLocked = false;
}

}  // namespace UI
