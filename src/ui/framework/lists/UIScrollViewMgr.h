#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "ui/framework/PanelArgs.h"
#include "ui/framework/lists/GridMgr.h"

namespace kit {
class ScrollView;
class Widget;
}  // namespace kit

namespace Tavrin {

// A list of any length in a scroll view, with only a screenful of cells: those that leave the view move to
// the lines that enter it and are bound to the data there. The style "recyclingList" sets one up.
class UIScrollViewMgr : public engine::Behaviour {
public:
    // The base of a list's cell class.
    class ExItem : public GridItem {
    public:
        // Once for each cell, with the arguments of the filling that made it.
        virtual void initEx(const PanelArgs& args) {}
        void OnReposition(int itemIndex, int posIndex);

        // Its place in the pool, and the data index that it shows.
        int itemIndex() const { return itemIndex_; }
        int posIndex() const { return posIndex_; }

    protected:
        // The cell now shows posIndex.
        virtual void onReposition() {}

    private:
        int itemIndex_ = 0;
        int posIndex_ = 0;
    };

    // One pooled cell.
    class Item : public GridItem {
    public:
        void clear() override;

        std::unique_ptr<ExItem> exItem;
    };

    // Fills the list for `count` data items with cells of the ExItem class T, and scrolls to its start.
    template <class T>
    void setItemRealCount(int count, const PanelArgs& args = {}) {
        setItemRealCountEx<T>(count, true, args);
    }

    template <class T>
    void setItemRealCountEx(int count, bool reposition, const PanelArgs& args = {}) {
        Fill(count, reposition, args, []() -> std::unique_ptr<ExItem> { return std::make_unique<T>(); });
    }

    // Binds every cell again.
    void refresh();
    // These glide to the line of a data index.
    void CenterOn(int index);
    void BottomOn(int index);
    bool isOnHead() const;
    bool isOnTail() const;

    void SetItemPrefabPath(std::string path);
    int realCount() const { return itemRealCount_; }
    const GridMgr<Item>& getItems() const { return items_; }
    // The cell that shows a data index whenever that is in view.
    Item& getItem(int posIndex) const { return items_.Item(posIndex % std::max(items_.Count(), 1)); }

    void Describe(engine::Fields& fields) override;

    float springStrength = 8;
    base::Delegate<void()> onFinished;
    base::Delegate<void()> onBeginCenter;
    // Leaves room before the first line and after the last, so that both can reach the middle.
    bool bAddSpaceItem = false;

protected:
    void OnWake() override { init(); }
    void OnUpdate() override;
    void OnDestroy() override { items_.clearAll(); }

private:
    void init();
    void Fill(int count, bool reposition, const PanelArgs& args, std::unique_ptr<ExItem> (*make)());
    void SpanBorder();
    void FollowScroll();
    void PlaceLine(int line);
    void MoveTo(engine::Vec2 target);
    float Scrolled() const;
    // Of a vector, the part along the list.
    float Along(engine::Vec2 vector) const;
    bool IsHorizontal() const;

    engine::Ref<kit::Grid> grid_;
    engine::Ref<kit::Widget> wgBorder_;  // Spans the whole content, and so gives the scroll view its extent.
    engine::Ref<engine::SceneObject> goRelatedHead_;
    engine::Ref<engine::SceneObject> goRelatedTail_;
    std::string itemPrefabPath_;

    engine::Ref<kit::ScrollView> scrollView_;
    GridMgr<Item> items_;
    bool filled_ = false;
    int itemRealCount_ = 0;
    int maxPerLine_ = 1;
    int realLineCount_ = 0;
    int lineCount_ = 0;  // Of cells; always odd.
    std::optional<engine::Vec2> prePos_;
};

}  // namespace Tavrin
