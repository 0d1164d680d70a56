/*
 * Tests a cache that holds a limited number of keys and drops the oldest to make room. Short
 * scripts of operations run against a new cache for each row, and then the keys kept, the keys
 * gone and the count are checked. A second test covers the stored values, the default capacity and
 * the errors.
 */
#include "core/geometry/limited_cache.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Cache = Core::LimitedCache<std::string, int>;

// Runs a script of operations: "+k" adds k (with the value of its position
// in the script), "-k" removes k, "=n" resizes to n, "c" clears.
void RunScript(Cache& cache, const std::vector<std::string>& script) {
    int value = 0;
    for (const std::string& op : script) {
        // Removals and resizes count too, so each added value differs from the others in the
        // script.
        ++value;
        if (op[0] == '+')
            cache.Add(op.substr(1), value);
        else if (op[0] == '-')
            cache.Remove(op.substr(1));
        else if (op[0] == '=')
            cache.Resize(std::stoi(op.substr(1)));
        else if (op == "c")
            cache.Clear();
    }
}

// Age runs from the first time a key was added. With room for two, adding a, b, a and then c drops
// a, because the second add did not make it newer.
TEST(LimitedCache, KeepsTheNewestKeysWithinItsCapacity) {
    struct Case {
        const char* label;
        int capacity;
        std::vector<std::string> script;
        std::vector<std::string> kept;
        std::vector<std::string> gone;
    };
    const Case cases[] = {
        {"the oldest key makes room", 2, {"+k1", "+k2", "+k3"}, {"k2", "k3"}, {"k1"}},
        {"shrinking forgets the oldest", 2, {"+k1", "+k2", "+k3", "=1"}, {"k3"}, {"k1", "k2"}},
        {"growing forgets nothing", 2, {"+a", "+b", "=5", "+c", "+d"}, {"a", "b", "c", "d"}, {}},
        {"a removed key frees its place", 2, {"+a", "+b", "-a", "+c"}, {"b", "c"}, {"a"}},
        {"then the oldest remaining goes", 2, {"+a", "+b", "-a", "+c", "+d"}, {"c", "d"}, {"a", "b"}},
        {"adding a held key keeps its place", 2, {"+a", "+b", "+a", "+c"}, {"b", "c"}, {"a"}},
        {"clear empties it", 3, {"+a", "+b", "c", "+c"}, {"c"}, {"a", "b"}},
        {"capacity below 1 is 1", 0, {"+a", "+b"}, {"b"}, {"a"}},
    };
    for (const Case& c : cases) {
        Cache cache(c.capacity);
        RunScript(cache, c.script);
        for (const std::string& key : c.kept) EXPECT_TRUE(cache.HasKey(key)) << c.label << ": " << key;
        for (const std::string& key : c.gone) EXPECT_FALSE(cache.HasKey(key)) << c.label << ": " << key;
        // The count catches a key that neither list names.
        EXPECT_EQ(cache.Count(), static_cast<int>(c.kept.size())) << c.label;
    }
}

TEST(LimitedCache, ValuesCapacityAndErrors) {
    Cache defaults;
    EXPECT_EQ(defaults.Capacity(), 100);

    Cache cache(2);
    cache.Add("a", 1);
    // Adding a held key replaces its value and takes no further place.
    cache.Add("a", 7);
    EXPECT_EQ(cache["a"], 7);
    int value = 0;
    EXPECT_TRUE(cache.TryGetValue("a", value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(cache.TryGetValue("z", value));
    // Indexing throws for an unknown key where TryGetValue just returns false.
    EXPECT_THROW(static_cast<void>(cache["z"]), std::out_of_range);

    // The constructor raises a capacity below 1 to 1, but Resize throws, and leaves both capacity
    // and keys as they were.
    EXPECT_THROW(cache.Resize(0), std::invalid_argument);
    EXPECT_EQ(cache.Capacity(), 2);
    EXPECT_TRUE(cache.HasKey("a"));
    cache.Resize(1);
    EXPECT_EQ(cache.Capacity(), 1);
}

}  // namespace
