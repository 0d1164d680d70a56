#include "platform/physics/broadphase_tree.hpp"

#include <LinearMath/btAlignedAllocator.h>

#include <new>
#include <vector>

namespace Engine::detail {
namespace {

// A node as the tree makes its own (btDbvt frees it with btAlignedFree).
btDbvtNode* CopyOf(const btDbvtNode& node, btDbvtNode* parent) {
    auto* copy = new (btAlignedAlloc(sizeof(btDbvtNode), 16)) btDbvtNode(node);
    copy->parent = parent;
    return copy;
}

}  // namespace

void LayOutForWalks(btDbvt& tree) {
    if (tree.m_root == nullptr) return;
    // Pairs of (old node, its copy) whose children are still to be copied;
    // every old node is freed only once all are copied, so that no copy
    // lands where an old node was.
    std::vector<btDbvtNode*> pending;
    std::vector<btDbvtNode*> old;
    old.reserve(static_cast<std::size_t>(2 * tree.m_leaves));
    btDbvtNode* root = CopyOf(*tree.m_root, nullptr);
    pending.push_back(tree.m_root);
    pending.push_back(root);
    while (!pending.empty()) {
        btDbvtNode* copy = pending.back();
        pending.pop_back();
        btDbvtNode* node = pending.back();
        pending.pop_back();
        old.push_back(node);
        if (node->isleaf()) {
            static_cast<btDbvtProxy*>(copy->data)->leaf = copy;
            continue;
        }
        // A walk takes the second child first.
        btDbvtNode* second = CopyOf(*node->childs[1], copy);
        btDbvtNode* first = CopyOf(*node->childs[0], copy);
        copy->childs[0] = first;
        copy->childs[1] = second;
        pending.push_back(node->childs[0]);
        pending.push_back(first);
        pending.push_back(node->childs[1]);
        pending.push_back(second);
    }
    tree.m_root = root;
    for (btDbvtNode* node : old) btAlignedFree(node);
}

}  // namespace Engine::detail
