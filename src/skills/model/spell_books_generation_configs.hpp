#pragma once
// SpellBooksGenerationConfigs: the generators that hide spell books in the
// loot of chosen levels ("spell_books_generation_configs"): per group its
// levels and looting objects, the books it may generate by level range and
// weight, fallback items, the interval-random schedule, and books shown as
// obtainable but never generated.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "core/custom_types/min_max_type.hpp"
#include "inventory/model/item_data.hpp"
#include "inventory/model/looting_objects_links.hpp"
#include "inventory/model/vocabulary/interval_info.hpp"

namespace Skills {

struct RandomItemInfo {
    Inventory::ItemData itemData;
    float weight = 0;
};
BOOST_DESCRIBE_STRUCT(RandomItemInfo, (), (itemData, weight))

// A book that may be generated: its base key and inclusive level range.
struct ItemInfo {
    std::string item;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxInt bookLevel;
    int weight = 0;
};
BOOST_DESCRIBE_STRUCT(ItemInfo, (), (item, bookLevel, weight))

struct BookInfo {
    std::string item;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxInt bookLevel;
};
BOOST_DESCRIBE_STRUCT(BookInfo, (), (item, bookLevel))

struct SpellBookGenerationConfig {
    std::string groupKey;
    std::vector<Inventory::LootingObjectsLinks> lootObjectLinks;
    std::vector<RandomItemInfo> randomItems;
    std::vector<ItemInfo> itemInfos;
    int bookLevelDifferentForRandomChoose = 0;
    std::vector<Inventory::IntervalInfo> intervalRandomConfigs;
    std::vector<BookInfo> fakeBooks;
};
BOOST_DESCRIBE_STRUCT(SpellBookGenerationConfig, (),
                      (groupKey, lootObjectLinks, randomItems, itemInfos, bookLevelDifferentForRandomChoose,
                       intervalRandomConfigs, fakeBooks))

struct SpellBooksGenerationConfigs {
    std::vector<SpellBookGenerationConfig> spellBookGenerationConfigs;
};
BOOST_DESCRIBE_STRUCT(SpellBooksGenerationConfigs, (), (spellBookGenerationConfigs))

}  // namespace Skills
