/*
 * Forwards the load to Resources, asking for the FontAsset type.
 */
#include "platform/ui/font_asset.hpp"

#include "platform/resources/resources.hpp"

namespace Engine::UI {

FontAsset* FontAsset::Load(const std::string& path) { return Resources::Load<FontAsset>(path); }

}  // namespace Engine::UI
