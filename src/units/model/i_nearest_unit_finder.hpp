#pragma once
// INearestUnitFinder: what the unit root sees of the unit behaviour's
// nearest-unit finder component: blocking and unblocking its aim and fire
// activators for a blocker identity.
namespace Units {

class INearestUnitFinder {
public:
    virtual ~INearestUnitFinder() = default;
    virtual void BlockActivators(const void* blockerId) = 0;
    virtual void UnblockActivators(const void* blockerId) = 0;
};

}  // namespace Units
