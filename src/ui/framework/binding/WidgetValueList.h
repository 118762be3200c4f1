#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace kit {
class Label;
}

namespace Tavrin {

class UIScrollViewMgr;

// Lists the names and values of one dynamic record, and follows its changes.
class WidgetValueList : public engine::Behaviour {
public:
    void set(int newIndex);
    void refresh();
    void Describe(engine::Fields& fields) override;

protected:
    void OnStart() override;

private:
    class Item;

    // Goes to the record whose id was typed.
    void onGetNewIndex();

    std::string tableName_;
    int index_ = 2;
    engine::Ref<kit::Label> lblIndex_;
    engine::Ref<kit::Label> lblInput_;
    engine::Ref<UIScrollViewMgr> list_;
    std::vector<std::pair<std::string, std::string>> kvList_;
};

}  // namespace Tavrin
