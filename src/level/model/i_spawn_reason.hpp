#pragma once
// ISpawnReason: one condition of a wave's start (held by reference and named
// by its class: the level's spawn-reason slot). Initialize starts watching;
// IsSpawnReasonValid tells whether it is met; OnValidChange tells each
// change. SpawnReasonsList is one alternative: all its reasons together.
//
// IsCanSpawn(lists): true when at least one list has every reason valid (a
// list without reasons counts as met, a missing reason as not met); false
// for no lists.
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "platform/events/event.hpp"

namespace Level {

class ISpawnReason {
public:
    virtual ~ISpawnReason() = default;
    virtual bool IsSpawnReasonValid() const = 0;
    virtual void Initialize() = 0;

    Engine::Event<bool> OnValidChange;
};

struct SpawnReasonsList {
    std::vector<std::shared_ptr<ISpawnReason>> spawnReasons;
};
BOOST_DESCRIBE_STRUCT(SpawnReasonsList, (), (spawnReasons))

bool IsCanSpawn(const std::vector<SpawnReasonsList>& lists);

}  // namespace Level
