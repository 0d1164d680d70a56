#pragma once
// CustomLinkedList: a singly-headed doubly linked list whose nodes outlive
// their removal. A removed node keeps its Next and Previous, so a walk that
// stands on a node which is removed during the call goes on with its former
// successor. Nodes are shared through NodePtr (an intrusive, single-thread
// count), so a walker that holds the node it stands on keeps it alive; the
// list holds no pointer to its last node.
#include <cstddef>
#include <utility>

namespace Core {

template <class T>
class CustomLinkedListNode;

// An owning handle to a node; copying it costs a counter increment.
template <class T>
class NodePtr {
public:
    NodePtr() = default;
    NodePtr(std::nullptr_t) {}
    explicit NodePtr(CustomLinkedListNode<T>* node) : node_(node) { Acquire(); }
    NodePtr(const NodePtr& other) : node_(other.node_) { Acquire(); }
    NodePtr(NodePtr&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    NodePtr& operator=(const NodePtr& other) {
        if (node_ != other.node_) {
            CustomLinkedListNode<T>* old = node_;
            node_ = other.node_;
            Acquire();
            Release(old);
        }
        return *this;
    }
    NodePtr& operator=(NodePtr&& other) noexcept {
        if (this != &other) {
            CustomLinkedListNode<T>* old = node_;
            node_ = std::exchange(other.node_, nullptr);
            Release(old);
        }
        return *this;
    }
    NodePtr& operator=(std::nullptr_t) {
        Release(std::exchange(node_, nullptr));
        return *this;
    }
    ~NodePtr() { Release(node_); }

    CustomLinkedListNode<T>* get() const { return node_; }
    CustomLinkedListNode<T>* operator->() const { return node_; }
    CustomLinkedListNode<T>& operator*() const { return *node_; }
    explicit operator bool() const { return node_ != nullptr; }
    bool operator==(const NodePtr& other) const { return node_ == other.node_; }
    bool operator==(std::nullptr_t) const { return node_ == nullptr; }

private:
    void Acquire() {
        if (node_ != nullptr) ++node_->refs_;
    }
    static void Release(CustomLinkedListNode<T>* node);
    CustomLinkedListNode<T>* node_ = nullptr;
};

template <class T>
class CustomLinkedListNode {
public:
    explicit CustomLinkedListNode(T value) : Value(std::move(value)) {}
    CustomLinkedListNode(const CustomLinkedListNode&) = delete;
    CustomLinkedListNode& operator=(const CustomLinkedListNode&) = delete;

    static NodePtr<T> Make(T value) { return NodePtr<T>(new CustomLinkedListNode(std::move(value))); }

    T Value;
    NodePtr<T> Next;
    CustomLinkedListNode* Previous = nullptr;  // not owning: the list runs forward

private:
    friend class NodePtr<T>;
    int refs_ = 0;
};

template <class T>
void NodePtr<T>::Release(CustomLinkedListNode<T>* node) {
    // Freeing a node releases its Next; unwind the chain iteratively so a
    // long run of dropped nodes cannot overflow the stack.
    while (node != nullptr && --node->refs_ == 0) {
        CustomLinkedListNode<T>* next = node->Next.node_;
        node->Next.node_ = nullptr;
        delete node;
        node = next;
    }
}

template <class T>
class CustomLinkedList {
public:
    using Node = CustomLinkedListNode<T>;

    CustomLinkedList() = default;
    CustomLinkedList(const CustomLinkedList&) = delete;
    CustomLinkedList& operator=(const CustomLinkedList&) = delete;
    ~CustomLinkedList() { Clear(); }

    NodePtr<T> First;
    int Count = 0;

    NodePtr<T> AddFirst(T value) { return AddFirst(Node::Make(std::move(value))); }
    NodePtr<T> AddFirst(NodePtr<T> node) {
        node->Previous = nullptr;
        node->Next = First;
        if (First) First->Previous = node.get();
        First = node;
        ++Count;
        return node;
    }

    NodePtr<T> AddLast(T value) { return AddLast(Node::Make(std::move(value))); }
    NodePtr<T> AddLast(NodePtr<T> node) {
        node->Next = nullptr;
        if (!First) {
            node->Previous = nullptr;
            First = node;
        } else {
            Node* last = First.get();
            while (last->Next) last = last->Next.get();
            last->Next = node;
            node->Previous = last;
        }
        ++Count;
        return node;
    }

    // Links after the first node holding `after`; added last when none does.
    NodePtr<T> AddAfter(T value, const T& after) { return AddAfter(Node::Make(std::move(value)), after); }
    NodePtr<T> AddAfter(NodePtr<T> node, const T& after) {
        NodePtr<T> found = Find(after);
        if (!found) return AddLast(std::move(node));
        node->Previous = found.get();
        node->Next = found->Next;
        if (found->Next) found->Next->Previous = node.get();
        found->Next = node;
        ++Count;
        return node;
    }

    // Links before the first node holding `before`; added last when none does.
    NodePtr<T> AddBefore(T value, const T& before) { return AddBefore(Node::Make(std::move(value)), before); }
    NodePtr<T> AddBefore(NodePtr<T> node, const T& before) {
        NodePtr<T> found = Find(before);
        if (!found) return AddLast(std::move(node));
        if (found->Previous == nullptr) return AddFirst(std::move(node));
        Node* previous = found->Previous;
        node->Previous = previous;
        node->Next = found;
        found->Previous = node.get();
        previous->Next = node;
        ++Count;
        return node;
    }

    NodePtr<T> Find(const T& value) const {
        for (Node* n = First.get(); n != nullptr; n = n->Next.get())
            if (n->Value == value) return NodePtr<T>(n);
        return nullptr;
    }

    void Remove(const T& value) { Remove(Find(value)); }
    // Unlinks the node; it keeps its own Next and Previous.
    void Remove(const NodePtr<T>& node) {
        if (!node) return;
        NodePtr<T> keep = node;
        Node* previous = node->Previous;
        if (node->Next) node->Next->Previous = previous;
        if (previous != nullptr)
            previous->Next = node->Next;
        else if (First == node)
            First = node->Next;
        --Count;
    }

    void RemoveFirst() {
        if (!First) return;
        NodePtr<T> old = First;
        First = old->Next;
        if (First) First->Previous = nullptr;
        --Count;
    }

    void RemoveLast() {
        if (!First) return;
        Node* last = First.get();
        while (last->Next) last = last->Next.get();
        if (last->Previous == nullptr) {
            First = nullptr;
        } else {
            NodePtr<T> keep(last);
            last->Previous->Next = nullptr;
        }
        --Count;
    }

    void Clear() {
        // Cut the links one by one so that dropping them is not recursive.
        NodePtr<T> n = std::move(First);
        while (n) {
            NodePtr<T> next = std::move(n->Next);
            n = std::move(next);
        }
        First = nullptr;
        Count = 0;
    }

    // Walks the nodes from First, reading each node's Next only when moving
    // past it.
    class Iterator {
    public:
        explicit Iterator(NodePtr<T> node) : node_(std::move(node)) {}
        const NodePtr<T>& operator*() const { return node_; }
        Iterator& operator++() {
            node_ = NodePtr<T>(node_->Next);
            return *this;
        }
        bool operator!=(const Iterator& other) const { return node_.get() != other.node_.get(); }

    private:
        NodePtr<T> node_;
    };
    Iterator begin() const { return Iterator(First); }
    Iterator end() const { return Iterator(nullptr); }
};

}  // namespace Core
