#pragma once

namespace Tavrin {

// Picks random indexes below a count, never the same one twice in a row.
class RandomIndex {
public:
    explicit RandomIndex(int count) : count_(count) {}

    int getRandomIndex();

private:
    int count_;
    int index_ = 0;
};

}  // namespace Tavrin
