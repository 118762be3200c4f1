#pragma once

#include <stdexcept>
#include <vector>

namespace Tavrin {

// A queue of fixed capacity; when it is full, a new element pushes out the oldest.
template <class T>
class CircularQueue {
public:
    explicit CircularQueue(int capacity) : slots_(capacity) {}

    void Enqueue(T element) {
        if (slots_.empty()) return;
        if (size_ == slots_.size()) Dequeue();
        slots_[(front_ + size_++) % slots_.size()] = std::move(element);
    }

    T Dequeue() {
        if (size_ == 0) throw std::out_of_range("queue is empty()");
        T oldest = std::move(slots_[front_]);
        front_ = (front_ + 1) % slots_.size();
        --size_;
        return oldest;
    }

    int Count() const { return static_cast<int>(size_); }
    void Clear() { *this = CircularQueue(static_cast<int>(slots_.size())); }

private:
    std::vector<T> slots_;
    std::size_t front_ = 0;
    std::size_t size_ = 0;
};

}  // namespace Tavrin
