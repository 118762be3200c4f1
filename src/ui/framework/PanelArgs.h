#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tavrin {

// The arguments of a show request; each screen defines their layout. An argument is read as exactly the type
// that it was given with, except that every text is a std::string. {nullptr} is one null argument, {} is
// none.
//
//     UIManager::showPanel(PanelDef::CardAttr, {hero, 2});
//     const auto hero = args.Get<std::shared_ptr<HeroInstInfo>>(0);
class PanelArgs {
public:
    class Value {
    public:
        Value(std::nullptr_t) {}
        template <class T>
        Value(T value) {
            if constexpr (std::is_convertible_v<T, std::string_view>) {
                value_ = std::string(value);
            } else {
                value_ = std::move(value);
            }
        }

    private:
        friend class PanelArgs;
        std::any value_;
    };

    PanelArgs() = default;
    PanelArgs(std::initializer_list<Value> values) : values_(values) {}

    int Size() const { return static_cast<int>(values_.size()); }
    bool Empty() const { return values_.empty(); }
    void Add(Value value) { values_.push_back(std::move(value)); }

    // Null unless that argument is there and is a T.
    template <class T>
    const T* Find(int index) const {
        return index < Size() ? std::any_cast<T>(&values_[index].value_) : nullptr;
    }

    // The fallback for a missing or null argument. One of another type is a mistake, and throws.
    template <class T>
    T Get(int index, T fallback = {}) const {
        return IsNull(index) ? fallback : std::any_cast<T>(values_[index].value_);
    }

    bool IsNull(int index) const { return index >= Size() || !values_[index].value_.has_value(); }

private:
    std::vector<Value> values_;
};

}  // namespace Tavrin
