#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/store/DataMgr.h"

namespace Tavrin {

// The views of a DataMgr grouped by one column, each group in id order; built once. Use it as DataGroup or
// DataGroupStr.
template <class T, class Key>
class BasicDataGroup final : public TableView {
    static constexpr bool kByInteger = std::is_same_v<Key, int>;
    using KeyArgument = std::conditional_t<kByInteger, int, std::string_view>;

public:
    using List = typename DataMgr<T>::List;

    // `datas` must outlive the groups.
    BasicDataGroup(DataMgr<T>& datas, std::string_view field)
        : TableView(datas.tableName(), true, &Make<T>), datas_(datas), field_(field) {
        Bind();
    }

    // The one grouping of the record class T, over T::datas().
    static BasicDataGroup& Shared(std::string_view field) {
        return base::FirstUse<BasicDataGroup>(base::Scope::Process,
                                              [&] { return BasicDataGroup(T::datas(), field); });
    }

    // Empty when there is no such group.
    const List& operator[](KeyArgument key) {
        Bind();
        const auto group = groups_.find(key);
        return group == groups_.end() ? none_ : group->second;
    }
    bool isContainKey(KeyArgument key) { return !(*this)[key].empty(); }
    // The number of groups.
    int Count() {
        Bind();
        return static_cast<int>(groups_.size());
    }

private:
    void Rebuild(Table* table) override {
        groups_.clear();
        std::vector<int> ids = table->getRecords().Keys();
        std::sort(ids.begin(), ids.end());
        for (const int id : ids) Append(datas_[id]);
    }

    void Append(const std::shared_ptr<T>& view) {
        if constexpr (kByInteger) {
            List& group = groups_[view->getIntVal(field_)];
            view->setIndexInGroup(static_cast<int>(group.size()));
            group.push_back(view);
        } else {
            groups_[view->getStrVal(field_)].push_back(view);
        }
    }

    DataMgr<T>& datas_;
    std::string field_;
    std::map<Key, List, std::less<>> groups_;
    const List none_;
};

// By an integer column. Each view learns its place as indexInGroup.
template <class T>
using DataGroup = BasicDataGroup<T, int>;

// By a text column, untrimmed.
template <class T>
using DataGroupStr = BasicDataGroup<T, std::string>;

}  // namespace Tavrin
