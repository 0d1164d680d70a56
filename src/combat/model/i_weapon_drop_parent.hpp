#pragma once
// IWeaponDropParent: where a dropped weapon goes: the root of the current
// level. The level fills the source; without one (or without a current
// level) a dropped weapon stays at the scene root.
namespace Engine {
class Transform;
}

namespace Combat {

class IWeaponDropParent {
public:
    virtual ~IWeaponDropParent() = default;
    // The current level's root, or none.
    virtual Engine::Transform* LevelRoot() const = 0;

    static void SetSource(const IWeaponDropParent* source);
    // The source's root; none without a source.
    static Engine::Transform* CurrentLevelRoot();
};

}  // namespace Combat
