/*
 * Exercises a doubly linked list of ints through its add, find, remove and clear calls, comparing
 * the contents by iteration and through Count. The cases include values that are not found,
 * removal from an empty list, the links of a removed node and the release of a very long list.
 */
#include "core/update/custom_linked_list.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using List = Core::CustomLinkedList<int>;

std::vector<int> Values(const List& list) {
    std::vector<int> out;
    for (const auto& node : list) out.push_back(node->Value);
    return out;
}

TEST(CustomLinkedListTest, AddsFindsAndRemoves) {
    List list;
    list.AddLast(2);
    list.AddFirst(1);
    list.AddLast(4);
    // The new value comes first, then the value to look for: 1, 2, 4 becomes 1, 2, 3, 4.
    list.AddAfter(3, 2);
    list.AddBefore(0, 1);   // before the first: becomes First
    list.AddAfter(9, 42);   // not found: added last
    list.AddBefore(8, 42);  // not found: added last
    EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2, 3, 4, 9, 8}));
    EXPECT_EQ(list.Count, 7);
    EXPECT_EQ(list.Find(3)->Value, 3);
    EXPECT_FALSE(list.Find(7));

    list.Remove(0);
    list.RemoveFirst();
    list.RemoveLast();
    list.Remove(3);
    list.Remove(77);  // none: nothing
    EXPECT_EQ(Values(list), (std::vector<int>{2, 4, 9}));
    EXPECT_EQ(list.Count, 3);
    EXPECT_EQ(list.First->Previous, nullptr);

    list.Clear();
    EXPECT_FALSE(list.First);
    EXPECT_EQ(list.Count, 0);
    list.RemoveFirst();
    list.RemoveLast();
    EXPECT_EQ(list.Count, 0);
}

TEST(CustomLinkedListTest, ARemovedNodeKeepsItsLinks) {
    List list;
    for (int i = 0; i < 3; ++i) list.AddLast(i);
    // Holding the pointer keeps the node alive after removal, so its links can still be read.
    Core::NodePtr<int> middle = list.Find(1);
    list.Remove(middle);
    ASSERT_TRUE(middle->Next);
    EXPECT_EQ(middle->Next->Value, 2);
    EXPECT_EQ(middle->Previous->Value, 0);
    EXPECT_EQ(Values(list), (std::vector<int>{0, 2}));
}

TEST(CustomLinkedListTest, RemovingTheOnlyNodeLastEmptiesTheList) {
    List list;
    list.AddLast(5);
    list.RemoveLast();
    EXPECT_FALSE(list.First);
    EXPECT_EQ(list.Count, 0);
}

TEST(CustomLinkedListTest, DropsLongListsWithoutDeepRecursion) {
    List list;
    Core::NodePtr<int> first;
    // If each node released the next recursively, 200000 of them could exhaust the stack.
    for (int i = 0; i < 200000; ++i) list.AddFirst(i);
    first = list.First;
    list.Clear();
    EXPECT_EQ(first->Value, 199999);
}

}  // namespace
