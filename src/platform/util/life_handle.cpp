#include "platform/util/life_handle.hpp"

#include <vector>

namespace Engine::detail {
namespace {

struct Entry {
    void* object = nullptr;
    std::uint32_t stamp = 0;  // 0: free
    std::uint32_t nextFree = 0;
};

struct Table {
    std::vector<Entry> entries;
    std::uint32_t firstFree = kNone;
    // The last stamp given; stamps start at 1 and never repeat until the
    // counter wraps (then 0 is skipped).
    std::uint32_t lastStamp = 0;
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};
};

// Never destroyed: objects that outlive the program's statics still free
// their slots.
Table& TheTable() {
    static Table* table = new Table();
    return *table;
}

}  // namespace

std::uint32_t LifeSlots::Take(void* object, std::uint32_t& stamp) {
    Table& t = TheTable();
    if (++t.lastStamp == 0) ++t.lastStamp;
    stamp = t.lastStamp;
    std::uint32_t index;
    if (t.firstFree != Table::kNone) {
        index = t.firstFree;
        t.firstFree = t.entries[index].nextFree;
    } else {
        index = static_cast<std::uint32_t>(t.entries.size());
        t.entries.emplace_back();
    }
    Entry& entry = t.entries[index];
    entry.object = object;
    entry.stamp = stamp;
    return index;
}

void LifeSlots::Free(std::uint32_t index) noexcept {
    Table& t = TheTable();
    Entry& entry = t.entries[index];
    entry.object = nullptr;
    entry.stamp = 0;
    entry.nextFree = t.firstFree;
    t.firstFree = index;
}

void* LifeSlots::Find(std::uint32_t index, std::uint32_t stamp) noexcept {
    const Table& t = TheTable();
    if (index >= t.entries.size()) return nullptr;
    const Entry& entry = t.entries[index];
    return entry.stamp == stamp ? entry.object : nullptr;
}

}  // namespace Engine::detail
