#pragma once

#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace Tavrin {

// A map from integer keys over an append-only list, so a value stays where it is until Clear.
template <class T>
class TDictionary {
public:
    void Add(int key, T value) {
        if (!positions_.emplace(key, values_.size()).second)
            throw std::invalid_argument("The key is already there");
        values_.push_back(std::move(value));
    }

    // Throws std::out_of_range for an absent key.
    T& operator[](int key) { return values_[positions_.at(key)]; }
    bool ContainsKey(int key) const { return positions_.contains(key); }
    int Count() const { return static_cast<int>(positions_.size()); }
    void Remove(int key) { positions_.erase(key); }

    void Clear() {
        values_.clear();
        positions_.clear();
    }

private:
    std::deque<T> values_;
    std::unordered_map<int, std::size_t> positions_;
};

}  // namespace Tavrin
