#include "core/debug/StackTest.h"

#include "base/Text.h"
#include "engine/Log.h"

namespace Tavrin {

void StackTest::add(const std::string& key) {
    const int count = ++counts_[key];
    if (count > 1)
        engine::Log::Error(base::Format("Stack({0}) error, add key: {1}, count: {2}", name_, key, count));
}

void StackTest::remove(const std::string& key) {
    if (!counts_.contains(key)) {
        engine::Log::Error(base::Format("Stack({0}) error, remove not have key", name_));
    } else if (const int count = --counts_[key]; count > 0) {
        engine::Log::Error(base::Format("Stack({0}) error, remove key: {1}, count: {2}", name_, key, count));
    } else {
        counts_.erase(key);
    }
}

}  // namespace Tavrin
