#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace base {

// A hash map that iterates in insertion order, except that a new key takes the slot freed last.
// References and iterators stay valid until their own entry is erased; a loop may erase as it goes.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;

    template <bool IsConst>
    class Iterator {
    public:
        using Map = std::conditional_t<IsConst, const OrderedMap, OrderedMap>;
        using value_type = OrderedMap::value_type;
        using reference = std::conditional_t<IsConst, const value_type&, value_type&>;
        using pointer = std::conditional_t<IsConst, const value_type*, value_type*>;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;

        Iterator() = default;
        Iterator(Map* map, std::size_t slot) : map_(map), slot_(slot) { SkipFreeSlots(); }

        reference operator*() const { return *map_->slots_[slot_]; }
        pointer operator->() const { return &**this; }
        Iterator& operator++() {
            ++slot_;
            SkipFreeSlots();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return slot_ == other.slot_; }

    private:
        void SkipFreeSlots() {
            while (slot_ < map_->slots_.size() && !map_->slots_[slot_]) ++slot_;
            if (slot_ >= map_->slots_.size()) slot_ = kEnd;
        }

        Map* map_ = nullptr;
        std::size_t slot_ = kEnd;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) insert_or_assign(key, value);
    }
    OrderedMap(const OrderedMap&) = default;
    OrderedMap(OrderedMap&&) = default;
    // By value, because entries have constant keys and cannot be assigned one by one.
    OrderedMap& operator=(OrderedMap other) noexcept {
        slots_.swap(other.slots_);
        freeSlots_.swap(other.freeSlots_);
        index_.swap(other.index_);
        return *this;
    }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, kEnd}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, kEnd}; }

    std::size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }
    bool contains(const Key& key) const { return index_.contains(key); }
    iterator find(const Key& key) { return {this, SlotOf(key)}; }
    const_iterator find(const Key& key) const { return {this, SlotOf(key)}; }

    Value& at(const Key& key) { return slots_[index_.at(key)]->second; }
    const Value& at(const Key& key) const { return slots_[index_.at(key)]->second; }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    // The value of that key, or null.
    Value* Find(const Key& key) {
        const iterator entry = find(key);
        return entry == end() ? nullptr : &entry->second;
    }
    const Value* Find(const Key& key) const {
        const const_iterator entry = find(key);
        return entry == end() ? nullptr : &entry->second;
    }
    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    // Adds the key unless it is there; the flag tells whether it was added.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        if (const iterator entry = find(key); entry != end()) return {entry, false};
        Value value = Value(std::forward<Args>(args)...);
        const std::size_t slot = TakeSlot();
        slots_[slot].emplace(key, std::move(value));
        index_.emplace(key, slot);
        return {iterator(this, slot), true};
    }
    std::pair<iterator, bool> emplace(const Key& key, Value value) {
        return try_emplace(key, std::move(value));
    }
    void insert_or_assign(const Key& key, Value value) {
        if (Value* held = Find(key)) {
            *held = std::move(value);
        } else {
            try_emplace(key, std::move(value));
        }
    }

    bool erase(const Key& key) {
        const std::size_t slot = SlotOf(key);
        if (slot == kEnd) return false;
        // The value dies last, so its destructor finds the map in order.
        [[maybe_unused]] const Value dying = std::move(slots_[slot]->second);
        index_.erase(key);
        slots_[slot].reset();
        freeSlots_.push_back(slot);
        return true;
    }
    void clear() { *this = OrderedMap(); }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : *this) keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const auto& entry : *this) values.push_back(entry.second);
        return values;
    }

private:
    static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);

    std::size_t SlotOf(const Key& key) const {
        const auto entry = index_.find(key);
        return entry == index_.end() ? kEnd : entry->second;
    }
    std::size_t TakeSlot() {
        if (freeSlots_.empty()) {
            slots_.emplace_back();
            return slots_.size() - 1;
        }
        const std::size_t slot = freeSlots_.back();
        freeSlots_.pop_back();
        return slot;
    }

    std::deque<std::optional<value_type>> slots_;
    std::vector<std::size_t> freeSlots_;
    std::unordered_map<Key, std::size_t, Hash> index_;
};

}  // namespace base
