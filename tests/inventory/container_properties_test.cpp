// Seeded random sequences of container operations over four small
// containers with small stack limits, some stacks starting above them.
// After every step no piece was made or lost (the per-key totals plus what
// the step handed back are unchanged), no object lies in two slots and no
// slot holds an empty item. A failure names its seed and step.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "containers_fixture.hpp"
#include "inventory/model/backpack_list_extension.hpp"

namespace {

using List = Inventory::IBackpackListExtension;
using Inventory::StorageType;
using Totals = std::map<std::string, long long>;

// Run builds four random containers from a seed and applies random list operations to them. Before
// each step it records the totals per key; the chosen operation then adjusts them by what it
// reports as added or removed, while moves, splits and merges leave them alone. Check compares
// these expected totals with the real contents and inspects the slots. Faults travel up as text,
// with "" meaning none, so the test can put the seed in front and stop at the first one.
class ContainerPropertiesTest : public Testing::ContainersTest {
protected:
    void SetUp() override {
        ContainersTest::SetUp();
        // The limits are kept far below the random amounts, which reach 8 or 9, so that stacks
        // often overflow and containers fill up quickly.
        SetStacksRemoteInfo(R"({
            "itemTypeToStackInfo": {"CollectableItem": {"stackCount": 3}, "FirstAidKit": {"stackCount": 2}},
            "itemTypeToVipStackInfo": {"CollectableItem": {"stackCount": 4}}})");
    }

    // The item pointer is a copy, so the object can still be read for the report and the totals
    // after an operation has taken it out of its slot.
    struct Slot {
        Inventory::IBackpack* backpack;
        ItemPtr item;
    };

    // Pieces are summed by key over all given containers, so moving or splitting them changes
    // nothing in the result.
    static Totals TotalsOf(const List::Backpacks& backpacks) {
        Totals totals;
        for (const Inventory::IBackpack* backpack : backpacks)
            backpack->VisitAllItems([&](const ItemPtr& item) { totals[item->Key()] += item->Amount(); });
        return totals;
    }

    // What is wrong with the containers, or "".
    static std::string Check(const List::Backpacks& backpacks, const Totals& expected) {
        // The set is shared by all containers, so an object placed in two different containers is
        // caught as well as one repeated within a container. It compares addresses, because equal
        // items in separate slots are allowed.
        std::set<const Inventory::IBackpackItem*> seen;
        for (const Inventory::IBackpack* backpack : backpacks) {
            for (const ItemPtr& item : backpack->StackedBackpackItemsNonCached()) {
                if (!item) continue;
                // Slots are examined before the totals, so a duplicated object is reported as such
                // and not as a changed total.
                if (!seen.insert(item.get()).second) return "an object lies in two slots: " + item->Key();
                if (item->Amount() < 1) return "a slot holds an empty item: " + item->Key();
            }
        }
        Totals actual = TotalsOf(backpacks);
        Totals wanted = expected;
        // A key removed completely stays in the expected map with 0, while the actual map has no
        // entry for it. Removing the last 2 wood would otherwise look like a difference.
        std::erase_if(wanted, [](const auto& entry) { return entry.second == 0; });
        if (actual != wanted) {
            std::ostringstream out;
            out << "totals changed:";
            for (const auto& [key, amount] : wanted) out << " " << NameOf(key) << "=" << amount;
            out << " became";
            for (const auto& [key, amount] : actual) out << " " << NameOf(key) << "=" << amount;
            return out.str();
        }
        return "";
    }

    // Empty slots are left out, so a random pick from the result can be dereferenced, provided the
    // result itself is not empty.
    static std::vector<Slot> Occupied(const List::Backpacks& backpacks) {
        std::vector<Slot> slots;
        for (Inventory::IBackpack* backpack : backpacks)
            for (const ItemPtr& item : backpack->StackedBackpackItemsNonCached())
                if (item) slots.push_back({backpack, item});
        return slots;
    }

    static std::string Rows(const List::Backpacks& backpacks) {
        std::string rows;
        for (const Inventory::IBackpack* backpack : backpacks) rows += "[" + Describe(*backpack) + "] ";
        return rows;
    }

    // One seeded run; "" when every step kept the properties.
    std::string Run(unsigned seed, int steps) {
        std::mt19937 random(seed);
        // Returns 0 to n - 1, and n must be above 0 because of the modulo. The generator's
        // sequence is fixed by the C++ standard, and a plain modulo keeps the choices repeatable,
        // whereas the standard distributions may differ between libraries.
        auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        const char* names[] = {"wood", "scrap", "kit", "vest", "hat"};
        auto randomItem = [&](int maxAmount) {
            // The bound must match the length of names, here and where a key is picked for
            // removal.
            const std::string name = names[below(5)];
            const bool stackable = name == "wood" || name == "scrap" || name == "kit";
            return Item(name + ":" + std::to_string(1 + below(stackable ? maxAmount : 2)));
        };

        // Four containers; stacks start up to twice their limits.
        std::vector<std::unique_ptr<Inventory::SimpleBackpack>> owned;
        List::Backpacks list;
        for (int c = 0; c < 4; ++c) {
            // Capacities run from 2 to 4. The number of row entries runs from 0 to one above the
            // capacity, and about a quarter of them are gaps.
            const int capacity = 2 + below(3);
            std::string row;
            const int filled = below(capacity + 2);  // sometimes above the capacity
            for (int s = 0; s < filled; ++s) {
                if (below(4) == 0) {
                    row += "_ ";
                    continue;
                }
                const ItemPtr item = randomItem(8);
                row += NameOf(item->Key()) + ":" + std::to_string(item->Amount()) + " ";
            }
            // The last container is VIP storage, where the CollectableItem limit is 4 instead of
            // 3, so moves between containers also cross a change of limit.
            owned.push_back(Container(capacity, row, c == 3 ? StorageType::VipStorage : StorageType::Player));
            // The pointer stays valid when owned grows, since the vector moves the unique_ptrs and
            // not the containers they own.
            list.push_back(owned.back().get());
        }

        for (int step = 0; step < steps; ++step) {
            Totals expected = TotalsOf(list);
            const std::string before = Rows(list);
            std::vector<Slot> slots = Occupied(list);
            std::string operation;
            const int kind = below(9);
            // With every container empty, kinds 1 to 6 turn into an add, because picking a slot
            // would call below(0). Kinds 7 and 8 both mean a transfer, which also works on empty
            // containers and so comes up twice as often as the other kinds.
            if (kind == 0 || (slots.empty() && kind < 7)) {
                const ItemPtr item = randomItem(9);
                // Key and amount are saved before the add, because the passed object may itself
                // end up in a slot with a different amount.
                const std::string key = item->Key();
                const int offered = item->Amount();
                int notAdded = 0;
                Items added;
                List::TryAddItem(list, item, notAdded, added);
                operation = "list add " + NameOf(key) + ":" + std::to_string(offered);
                if (notAdded < 0 || notAdded > offered) return operation + ": handed back " + std::to_string(notAdded);
                // Only what stayed in the list counts: 9 offered with 4 handed back raises the
                // total by 5.
                expected[key] += offered - notAdded;
            } else if (kind == 1) {
                const std::string key = KeyOf(names[below(5)]);
                int amount = 1 + below(8);
                const int asked = amount;
                List::TryRemoveItem(list, key, amount);
                operation = "remove by key " + NameOf(key) + ":" + std::to_string(asked);
                // The call reduces amount to what it could not remove. Asking for 8 when 5 exist
                // leaves 3, so the total drops by 5; a missing key changes it by 0.
                expected[key] -= asked - amount;
            } else if (kind == 2) {
                const Slot slot = slots[below(static_cast<int>(slots.size()))];
                int amount = 1 + below(5);
                const int asked = amount;
                List::TryRemoveItem(list, *slot.item, amount, below(2) == 0);
                operation = "remove from object " + NameOf(slot.item->Key()) + ":" + std::to_string(asked);
                expected[slot.item->Key()] -= asked - amount;
            } else if (kind == 3) {
                const Slot slot = slots[below(static_cast<int>(slots.size()))];
                // The range includes one index past the last slot, so refused swaps are exercised
                // too. The result is ignored because the totals must hold either way.
                const int to = below(List::GetMaxSlotsCount(list) + 1);
                List::TrySwapItems(list, *slot.item, to);
                operation = "swap " + NameOf(slot.item->Key()) + " to " + std::to_string(to);
            } else if (kind == 4) {
                // A new item replaces a slot; the displaced one is put back.
                const ItemPtr item = randomItem(9);
                const int at = below(List::GetMaxSlotsCount(list) + 1);
                ItemPtr displaced;
                operation = "replace at " + std::to_string(at) + " with " + NameOf(item->Key()) + ":" +
                            std::to_string(item->Amount());
                if (List::TryReplaceItem(list, item, at, displaced)) {
                    // The new item's amount has to be read before the put-back. If wood:1 replaced
                    // wood:2, the put-back could fill the new stack to 3, and those 2 pieces would
                    // be counted twice.
                    expected[item->Key()] += item->Amount();
                    if (displaced) {
                        const std::string key = displaced->Key();
                        const int amount = displaced->Amount();
                        // The displaced item leaves the totals in full and returns with what found
                        // a place. For an amount of 3 with 1 handed back, the net change is -1.
                        expected[key] -= amount;
                        int notAdded = 0;
                        Items added;
                        List::TryAddItem(list, displaced, notAdded, added);
                        if (notAdded < 0 || notAdded > amount)
                            return operation + ": the put-back handed back " + std::to_string(notAdded);
                        expected[key] += amount - notAdded;
                    }
                }
            } else if (kind == 5) {
                const Slot slot = slots[below(static_cast<int>(slots.size()))];
                List::DivideItemStack(list, *slot.item);
                // The amount is read after the split, so the report shows what remained on the
                // stack: a wood:5 split into 3 and 2 appears as wood:3.
                operation = "split " + NameOf(slot.item->Key()) + ":" + std::to_string(slot.item->Amount());
            } else if (kind == 6) {
                const int c = below(4);
                owned[c]->CombineSameItems();
                operation = "combine " + std::to_string(c);
            } else {
                const int from = below(4);
                List::Backpacks targets;
                // The source is never its own target. Each other container is chosen with a chance
                // of about two in three, so the target list can also be empty.
                for (int c = 0; c < 4; ++c)
                    if (c != from && below(3) != 0) targets.push_back(list[c]);
                int freeAfter = 0;
                // The simulation has to run before the transfer, as it judges the contents that
                // the transfer then changes.
                const bool fits = List::CanTransferItemsTo(*list[from], targets, freeAfter);
                operation = "transfer " + std::to_string(from) + " into";
                // The targets are described before the transfer, with their capacities, so that a
                // failure shows what the simulation saw.
                for (const Inventory::IBackpack* target : targets)
                    operation += " [" + Describe(*target) + "]/" + std::to_string(target->MaxSlotsCount());
                owned[from]->TransferItems(targets);
                // The simulation is exact where all share one storage type (the
                // player's containers do); with the VIP limits it estimates.
                bool oneStorageType = true;
                for (const Inventory::IBackpack* target : targets)
                    oneStorageType = oneStorageType && target->StorageType() == list[from]->StorageType();
                // Only a promised fit that leaves items behind is a fault here. A source emptied
                // despite a negative prediction passes this check.
                if (fits && oneStorageType && !list[from]->IsEmpty())
                    return operation + ": the simulation said it fits, but the source kept " + Describe(*list[from]) +
                           "; before: " + before;
            }
            // This runs after every kind of step, including those that leave expected untouched,
            // so a move that loses or doubles a piece is caught at once.
            const std::string fault = Check(list, expected);
            if (!fault.empty())
                return "step " + std::to_string(step) + ", " + operation + ": " + fault + "; before: " + before +
                       "; after: " + Rows(list);
        }
        return "";
    }
};

TEST_F(ContainerPropertiesTest, NoPieceIsMadeOrLostAndNoObjectLiesInTwoSlots) {
    // That is 300 runs of 60 steps each. A seed reported here can be passed to Run alone to repeat
    // its sequence.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        const std::string fault = Run(seed, 60);
        if (!fault.empty()) {
            ADD_FAILURE() << "seed " << seed << ": " << fault;
            // ADD_FAILURE does not end the test, so the return is what limits the output to the
            // first failing seed.
            return;
        }
    }
}

}  // namespace
