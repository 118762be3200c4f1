#pragma once

#include <map>
#include <string>

namespace Tavrin {

// Logs an error whenever the adds and removes of a key do not alternate.
class StackTest {
public:
    explicit StackTest(std::string name) : name_(std::move(name)) {}

    void add(const std::string& key);
    void remove(const std::string& key);

private:
    std::string name_;
    std::map<std::string, int> counts_;
};

}  // namespace Tavrin
