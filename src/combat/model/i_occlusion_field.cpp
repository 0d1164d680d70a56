/*
 * Keeps a replaceable finder function and calls it on every Current, so no field pointer is cached
 * here.
 */
#include "combat/model/i_occlusion_field.hpp"

#include <utility>

#include "platform/util/static_reset.hpp"

namespace Combat {
namespace {

std::function<IOcclusionField*()>& Source() {
    static std::function<IOcclusionField*()> source;
    // Registers once, on first use; a reset leaves Current returning none.
    static const bool registered = Engine::StaticReset::Register([] { source = nullptr; });
    (void)registered;
    return source;
}

}  // namespace

IOcclusionField* IOcclusionField::Current() { return Source() ? Source()() : nullptr; }

void IOcclusionField::SetSource(std::function<IOcclusionField*()> source) { Source() = std::move(source); }

}  // namespace Combat
