#pragma once
// IHordeHandler: a horde of the base's siege as the level's horde controller
// asks for it: its description (waves, position getter), or none.
namespace Base {
class HordeInfo;
}

namespace Level {

class IHordeHandler {
public:
    virtual ~IHordeHandler() = default;
    virtual const Base::HordeInfo* GetHordeInfo() const = 0;
};

}  // namespace Level
