#pragma once
// EffectGenerationInfo: an authored effect to create: its template and
// whether it plays at once. CreateAndPlayEffect takes the effect from the
// pool at the given position, rotation and parent (each optional; without
// them, at the template's own placement), plays it and returns its
// handler; CreateEffect only creates it. Both give none when no effect is
// configured. This is the first form of the record; its placement settings
// come with the effects' own work.
#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "platform/object/object.hpp"
#include "ui/effects/effect_handler.hpp"

namespace Engine {
class Transform;
}

namespace UI {

class EffectGenerationInfo {
public:
    Engine::Ref<EffectHandler> effectTemplate;

    bool HasEffect() const { return static_cast<bool>(effectTemplate); }
    EffectHandler* CreateAndPlayEffect(std::optional<glm::vec3> position = std::nullopt,
                                       std::optional<glm::quat> rotation = std::nullopt,
                                       Engine::Transform* parent = nullptr) const;
    EffectHandler* CreateEffect(std::optional<glm::vec3> position = std::nullopt,
                                std::optional<glm::quat> rotation = std::nullopt,
                                Engine::Transform* parent = nullptr) const;

    BOOST_DESCRIBE_CLASS(EffectGenerationInfo, (), (effectTemplate), (), ())
};

}  // namespace UI
