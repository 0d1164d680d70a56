/*
 * Casts the object's transform to RectTransform, giving null for another kind.
 */
#include "platform/ui/graphic.hpp"

#include "platform/object/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace Engine::UI {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

}  // namespace Engine::UI
