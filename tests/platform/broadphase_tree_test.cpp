// A broadphase tree laid out anew for walks keeps its shape, and the
// broadphase goes on working with it: proxies move, go and come, and every
// query still finds exactly what a check of each proxy finds.
#include "platform/physics/broadphase_tree.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// A node as a walk from the root meets it, first children first.
struct Visited {
    btVector3 min, max;
    const void* data;  // a leaf's proxy, else null
    bool operator==(const Visited& other) const { return min == other.min && max == other.max && data == other.data; }
};

std::vector<Visited> Walk(const btDbvt& tree) {
    std::vector<Visited> out;
    std::vector<const btDbvtNode*> stack;
    if (tree.m_root != nullptr) stack.push_back(tree.m_root);
    while (!stack.empty()) {
        const btDbvtNode* node = stack.back();
        stack.pop_back();
        out.push_back({node->volume.Mins(), node->volume.Maxs(), node->isleaf() ? node->data : nullptr});
        if (node->isinternal()) {
            stack.push_back(node->childs[1]);
            stack.push_back(node->childs[0]);
        }
    }
    return out;
}

// Every parent link points at the node that holds the child.
int BrokenParentLinks(const btDbvt& tree) {
    if (tree.m_root == nullptr) return 0;
    int broken = tree.m_root->parent != nullptr ? 1 : 0;
    std::vector<const btDbvtNode*> stack{tree.m_root};
    while (!stack.empty()) {
        const btDbvtNode* node = stack.back();
        stack.pop_back();
        if (node->isleaf()) continue;
        for (const btDbvtNode* child : node->childs) {
            broken += child->parent != node ? 1 : 0;
            stack.push_back(child);
        }
    }
    return broken;
}

struct Collect final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        found.push_back(proxy);
        return true;
    }
    std::vector<const btBroadphaseProxy*> found;
};

class BroadphaseTreeTest : public ::testing::Test {
protected:
    struct Box {
        btVector3 min, max;
        btDbvtProxy* proxy = nullptr;
    };

    Box RandomBox() {
        std::uniform_real_distribution<float> at(0.0f, 40.0f);
        std::uniform_real_distribution<float> size(0.2f, 2.0f);
        Box box;
        box.min = btVector3(at(random_), at(random_), at(random_));
        box.max = box.min + btVector3(size(random_), size(random_), size(random_));
        return box;
    }
    void Add(int count) {
        for (int i = 0; i < count; ++i) {
            Box box = RandomBox();
            box.proxy = static_cast<btDbvtProxy*>(broadphase_.createProxy(box.min, box.max, BOX_SHAPE_PROXYTYPE,
                                                                          nullptr, btBroadphaseProxy::DefaultFilter,
                                                                          btBroadphaseProxy::AllFilter, &dispatcher_));
            boxes_.push_back(box);
        }
    }
    // What an AABB query finds, beside what a check of each box finds.
    void ExpectQueriesFindWhatEachBoxChecked() {
        for (int i = 0; i < 20; ++i) {
            const Box query = RandomBox();
            std::vector<const btBroadphaseProxy*> expected;
            for (const Box& box : boxes_)
                if (TestAabbAgainstAabb2(box.min, box.max, query.min, query.max)) expected.push_back(box.proxy);
            Collect collect;
            broadphase_.aabbTest(query.min, query.max, collect);
            std::sort(expected.begin(), expected.end());
            std::sort(collect.found.begin(), collect.found.end());
            EXPECT_EQ(collect.found, expected);
        }
    }
    void ExpectProxiesKnowTheirLeaves() {
        for (const Box& box : boxes_) {
            ASSERT_TRUE(box.proxy->leaf->isleaf());
            EXPECT_EQ(box.proxy->leaf->data, box.proxy);
        }
    }

    std::mt19937 random_{11};
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    std::vector<Box> boxes_;
};

TEST_F(BroadphaseTreeTest, KeepsTheTreesShapeAndTheBroadphaseWorkingOnIt) {
    Add(500);
    btDbvt& tree = broadphase_.m_sets[0];
    tree.optimizeTopDown();
    const std::vector<Visited> before = Walk(tree);

    Engine::detail::LayOutForWalks(tree);
    EXPECT_EQ(Walk(tree), before);
    EXPECT_EQ(tree.m_leaves, 500);
    EXPECT_EQ(BrokenParentLinks(tree), 0);
    ExpectProxiesKnowTheirLeaves();
    ExpectQueriesFindWhatEachBoxChecked();

    // Moves a third, drops a third, adds more; the broadphase's own update
    // moves resting proxies to its other tree and rebalances both.
    for (std::size_t i = 0; i < boxes_.size(); i += 3) {
        Box moved = RandomBox();
        boxes_[i].min = moved.min;
        boxes_[i].max = moved.max;
        broadphase_.setAabb(boxes_[i].proxy, moved.min, moved.max, &dispatcher_);
    }
    for (std::size_t i = 1; i < boxes_.size(); i += 2) {
        broadphase_.destroyProxy(boxes_[i].proxy, &dispatcher_);
        boxes_[i].proxy = nullptr;
    }
    std::erase_if(boxes_, [](const Box& box) { return box.proxy == nullptr; });
    Add(200);
    for (int i = 0; i < 3; ++i) broadphase_.calculateOverlappingPairs(&dispatcher_);
    EXPECT_EQ(BrokenParentLinks(broadphase_.m_sets[0]), 0);
    EXPECT_EQ(BrokenParentLinks(broadphase_.m_sets[1]), 0);
    ExpectProxiesKnowTheirLeaves();
    ExpectQueriesFindWhatEachBoxChecked();

    // Laid out again, now in both trees.
    for (btDbvt& set : broadphase_.m_sets) Engine::detail::LayOutForWalks(set);
    ExpectProxiesKnowTheirLeaves();
    ExpectQueriesFindWhatEachBoxChecked();
    for (const Box& box : boxes_) broadphase_.destroyProxy(box.proxy, &dispatcher_);
    EXPECT_EQ(broadphase_.m_sets[0].m_leaves + broadphase_.m_sets[1].m_leaves, 0);
}

TEST_F(BroadphaseTreeTest, LeavesAnEmptyTreeEmpty) {
    Engine::detail::LayOutForWalks(broadphase_.m_sets[0]);
    EXPECT_EQ(broadphase_.m_sets[0].m_root, nullptr);
}

}  // namespace
