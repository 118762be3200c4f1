#pragma once

#include <cstddef>
#include <utility>

namespace Tavrin {

template <class T>
class ViRefList2;

// A node that its owner embeds. It knows its list, and leaves it in constant time or when it is destroyed.
template <class T>
class ViRefNode2 {
public:
    ViRefNode2() = default;
    explicit ViRefNode2(T data) : Data(std::move(data)) {}
    ViRefNode2(const ViRefNode2&) = delete;
    ViRefNode2& operator=(const ViRefNode2&) = delete;
    ~ViRefNode2() { Detach(); }

    bool IsAttach() const { return list_ != nullptr; }
    bool IsAttach(const ViRefList2<T>& list) const { return list_ == &list; }
    void Detach() {
        if (list_) list_->Unlink(*this);
    }

    T Data{};

private:
    friend class ViRefList2<T>;

    ViRefNode2* previous_ = nullptr;
    ViRefNode2* next_ = nullptr;
    ViRefList2<T>* list_ = nullptr;
};

// A ring of embedded nodes around a root, with a cursor that moves on when its node leaves.
template <class T>
class ViRefList2 {
public:
    using Node = ViRefNode2<T>;

    // The root belongs to the list like its nodes, so an empty list's head is attached.
    ViRefList2() {
        Link(root_, root_);
        root_.list_ = this;
    }
    ViRefList2(const ViRefList2&) = delete;
    ViRefList2& operator=(const ViRefList2&) = delete;
    ~ViRefList2() {
        Clear();
        root_.list_ = nullptr;
    }

    bool IsEmpty() const { return size_ == 0; }
    std::size_t Size() const { return size_; }

    // A walk of the caller's own. Both ends of an empty list are the root.
    Node* GetHead() { return root_.next_; }
    Node* GetTail() { return root_.previous_; }
    static void Next(Node*& node) { node = node->next_; }
    bool IsEnd(const Node* node) const { return node == &root_; }

    // A walk with the list's cursor.
    void BeginIterator() { cursor_ = root_.next_; }
    Node* CurrentNode() { return cursor_; }
    void Next() { Next(cursor_); }
    bool IsEnd() const { return IsEnd(cursor_); }
    void EndIterator() { cursor_ = &root_; }

    // A node that is pushed first leaves the list it is in, even when it goes back to the same place, so a
    // cursor on it moves on.
    void PushBack(Node& node) { PushBefore(root_, node); }
    void PushFront(Node& node) { PushAfter(root_, node); }
    // At the back, or at the front during a walk so that the walk does not reach it.
    void Push(Node& node) { IsEnd() ? PushBack(node) : PushFront(node); }

    // `before` and `after` are nodes of this list. A node is never placed beside itself.
    void PushAfter(Node& before, Node& node) {
        if (&before == &node) return;
        node.Detach();
        LinkAfter(before, node);
    }

    void PushBefore(Node& after, Node& node) {
        if (&after == &node) return;
        node.Detach();
        LinkAfter(*after.previous_, node);
    }

    // These move every node of another list here, in order.
    void PushBack(ViRefList2& list) { PushBefore(root_, list); }
    void PushFront(ViRefList2& list) { PushAfter(root_, list); }

    // These move every node of `list`, in order, into the list that the place belongs to.
    void PushAfter(Node& before, ViRefList2& list) {
        if (!CanSpliceAt(before, list)) return;
        while (!list.IsEmpty()) before.list_->PushAfter(before, *list.GetTail());
    }

    void PushBefore(Node& after, ViRefList2& list) {
        if (!CanSpliceAt(after, list)) return;
        while (!list.IsEmpty()) after.list_->PushBefore(after, *list.GetHead());
    }

    void SetValue(const T& value) {
        for (Node* node = GetHead(); !IsEnd(node); Next(node)) node->Data = value;
    }

    void Clear() {
        while (!IsEmpty()) Unlink(*GetHead());
    }

    void ClearAndClearContent() {
        SetValue(T{});
        Clear();
    }

private:
    friend class ViRefNode2<T>;

    static void Link(Node& previous, Node& next) {
        previous.next_ = &next;
        next.previous_ = &previous;
    }

    static bool CanSpliceAt(const Node& place, const ViRefList2& list) {
        return !list.IsEmpty() && place.IsAttach() && !place.IsAttach(list);
    }

    void LinkAfter(Node& before, Node& node) {
        Link(node, *before.next_);
        Link(before, node);
        node.list_ = this;
        ++size_;
    }

    // The root stays.
    void Unlink(Node& node) {
        if (&node == &root_) return;
        if (cursor_ == &node) Next();
        Link(*node.previous_, *node.next_);
        node.previous_ = node.next_ = nullptr;
        node.list_ = nullptr;
        --size_;
    }

    Node root_;
    Node* cursor_ = &root_;
    std::size_t size_ = 0;
};

}  // namespace Tavrin
