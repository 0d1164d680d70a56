#pragma once
// BaseTransformPoints: the named points of the loaded base level, by name,
// as its RemoteTransformPoint components register them while enabled. A
// name registered twice answers the latest registration until that one
// leaves; a destroyed transform is never answered.
#include <string>
#include <string_view>

namespace Engine {
class Transform;
}

namespace Base {

class BaseTransformPoints {
public:
    static void Register(const std::string& name, Engine::Transform* point);
    // Drops the entry only when it is still this point's.
    static void Unregister(const std::string& name, const Engine::Transform* point);
    static Engine::Transform* Find(std::string_view name);
};

}  // namespace Base
