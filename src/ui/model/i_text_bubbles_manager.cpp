/*
 * Holds one source function for the whole program and asks it anew on each call of Current, so no
 * manager pointer is cached here.
 */
#include "ui/model/i_text_bubbles_manager.hpp"

#include <utility>

#include "platform/util/static_reset.hpp"

namespace UI {
namespace {

std::function<ITextBubblesManager*()>& Source() {
    static std::function<ITextBubblesManager*()> source;
    // Runs once, on the first use of Source.
    static const bool registered = Engine::StaticReset::Register([] { source = nullptr; });
    (void)registered;
    return source;
}

}  // namespace

ITextBubblesManager* ITextBubblesManager::Current() { return Source() ? Source()() : nullptr; }

void ITextBubblesManager::SetSource(std::function<ITextBubblesManager*()> source) { Source() = std::move(source); }

}  // namespace UI
