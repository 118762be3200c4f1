#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Tavrin {

class UIScrollViewMgr;

// A recycling list with a row for each record of a table. The WidgetValues and WidgetCommands of a row get
// its record.
class WidgetValueMgr : public engine::Behaviour {
public:
    void refresh();
    void onItemBtnClick(int id, engine::SceneObject* button) { onItemClick(id, button); }
    void Describe(engine::Fields& fields) override;

    std::string TableName;
    int StartIndex = 0;  // The id of the first row's record.
    base::Delegate<void(int id, engine::SceneObject* button)> onItemClick;

protected:
    void OnStart() override { refresh(); }

private:
    class Item;

    engine::Ref<UIScrollViewMgr> svmItems_;
};

}  // namespace Tavrin
