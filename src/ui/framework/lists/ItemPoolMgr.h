#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/resources/Resources.h"
#include "ui/framework/lists/GridItem.h"

namespace Tavrin {

// A pool of cells under one parent, made from a template whose root carries the component T.
template <class T>
class ItemPoolMgr {
public:
    // Null when the parent or the template is missing, or the template has no T.
    static std::unique_ptr<ItemPoolMgr> CreateItemPool(const std::string& path, engine::SceneObject* parent) {
        const engine::Ref<engine::SceneObject> prefab = engine::Resources::LoadTemplate(path);
        if (!parent || !prefab) return nullptr;
        if (!prefab->GetComponent<T>()) {
            engine::Log::Info("没有绑定对应脚本!");
            return nullptr;
        }
        return std::unique_ptr<ItemPoolMgr>(new ItemPoolMgr(prefab, parent));
    }

    int Count() const { return static_cast<int>(listInUse_.size()); }
    // Null when out of range.
    engine::Ref<T> Item(int index) const {
        return index >= 0 && index < Count() ? listInUse_[index] : nullptr;
    }

    void SetCount(int count) {
        while (Count() < count) {
            engine::SceneObject& cell = listInUse_.emplace_back(GetOrNewItem())->Node();
            cell.SetName(GridItem::CellName(Count() - 1));
            cell.SetActive(true);
        }
        while (Count() > std::max(count, 0)) {
            listInUse_.back()->Node().SetActive(false);
            listNoUse_.push_back(listInUse_.back());
            listInUse_.pop_back();
        }
    }

    // An inactive cell that the pool does not count.
    engine::Ref<T> GetOrNewItem() {
        if (listNoUse_.empty()) {
            const engine::Ref<engine::SceneObject> cell = engine::Instantiate(goPrefab_, goParent_);
            cell->SetActive(false);
            cell->ResetLocalTransform();
            return cell->GetComponent<T>();
        }
        const engine::Ref<T> free = listNoUse_.front();
        listNoUse_.pop_front();
        return free;
    }

private:
    ItemPoolMgr(engine::SceneObject* prefab, engine::SceneObject* parent)
        : goPrefab_(prefab), goParent_(parent) {}

    engine::Ref<engine::SceneObject> goPrefab_;
    engine::Ref<engine::SceneObject> goParent_;
    std::vector<engine::Ref<T>> listInUse_;
    std::deque<engine::Ref<T>> listNoUse_;
};

}  // namespace Tavrin
