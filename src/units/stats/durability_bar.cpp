/*
 * Drives a fill image from a bound durability source. Each value the source sends goes through
 * UpdateDurability, which sets the fill, picks the look and then raises the bar's own event. The
 * source pointer and its subscription are set together in SetItem and cleared together in Unbind.
 */
#include "units/stats/durability_bar.hpp"

#include "combat/model/i_durability.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"

namespace Units {

void DurabilityBar::Awake() {
    if (durabilityToSprite.empty() || durabilityToSprite.front().threshold < 1)
        Engine::Log::Warning("DurabilityBar " + Engine::Log::Printable(gameObject()->name()) +
                             ": its durability table does not begin at 1 or more; a fuller bar keeps its look");
}

void DurabilityBar::OnDestroy() { Unbind(); }

void DurabilityBar::Unbind() {
    durabilitySubscription.Reset();
    durability = nullptr;
}

void DurabilityBar::SetItem(Combat::IDurability* source) {
    if (!durabilityFill) return;
    if (source == nullptr) {
        Unbind();
        UpdateDurability(1);
        return;
    }
    Unbind();
    durability = source;
    durabilitySubscription = source->OnDurabilityChanged().Subscribe([this](float value) { UpdateDurability(value); });
    // Last: a listener of the bar's event may destroy the bar.
    UpdateDurability(source->Durability());
}

void DurabilityBar::UpdateDurability(float value) {
    if (Engine::UI::Image* fill = durabilityFill.Get()) {
        fill->SetFillAmount(value);
        // The amount is read back from the image, so the look follows what the image holds rather
        // than the raw value passed in.
        const float amount = fill->fillAmount();
        const DurabilityBarInfo* chosen = nullptr;
        for (const DurabilityToSprite& entry : durabilityToSprite) {
            if (entry.threshold < amount) break;
            chosen = &entry.info;
        }
        if (chosen != nullptr) {
            fill->sprite = chosen->sprite;
            fill->SetColor(chosen->color);
        }
    }
    // Raised even when there is no fill image or no entry matched.
    OnDurabilityChanged.Raise();
}

}  // namespace Units
