#pragma once
// TestAutoLootBehaviour (developer tools only): a scene component that opens
// its own auto-loot configuration a number of times (at least once) with a
// fresh controller of multiplier 1, sums the amounts per item key and writes
// one log line per item, "key: total". It shows a designer what a
// configuration gives over many draws.
#if HF_DEVELOPER_TOOLS
#include <boost/describe/class.hpp>
#include <string>

#include "platform/object/behaviour.hpp"
#include "world_map/model/auto_loot_config.hpp"

namespace WorldMap {

class TestAutoLootBehaviour : public Engine::Behaviour {
public:
    AutoLootConfig autoLootConfig;

    // Returns what it logs.
    std::string Open(int count) const;

    BOOST_DESCRIBE_CLASS(TestAutoLootBehaviour, (), (autoLootConfig), (), ())
};

}  // namespace WorldMap
#endif
