#pragma once
// IVersionFixHordeManager: what the new-horde fix needs of the horde manager.
namespace Persistence {

class IVersionFixHordeManager {
public:
    virtual ~IVersionFixHordeManager() = default;
    virtual bool HasHordeHandlers() const = 0;
    virtual void StartFirstHorde() = 0;
};

}  // namespace Persistence
