/*
 * Lays a pool of cells over a window of lines and rebinds them as the scroll position moves. Fill
 * works out the line counts, spans the border widget, sizes the pool and gives new cells their
 * ExItem, and refresh then places everything anew. After that OnUpdate runs FollowScroll, which
 * picks the window and hands its lines to PlaceLine. prePos_ and the cells' own positions record
 * what is already done, so a forced rebinding has to invalidate both.
 */
#include "ui/framework/lists/UIScrollViewMgr.h"

#include "base/Numbers.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/ScrollView.h"
#include "kit/widgets/Widget.h"

namespace Tavrin {
namespace {

using engine::Vec2;
using engine::Vec3;

// No line lies here, so a cell put here is placed and bound again.
constexpr Vec3 kUnplaced{0, 0, 1};
constexpr float kHeadSlack = 10;
constexpr float kTailSlack = 5;

}  // namespace

ENGINE_COMPONENT(UIScrollViewMgr);

void UIScrollViewMgr::ExItem::OnReposition(int itemIndex, int posIndex) {
    // The indices are stored before the hook runs, so that a cell class can read them there.
    itemIndex_ = itemIndex;
    posIndex_ = posIndex;
    onReposition();
}

void UIScrollViewMgr::Item::clear() {
    if (exItem) exItem->clear();
}

void UIScrollViewMgr::Describe(engine::Fields& fields) {
    fields("grid", grid_);
    fields("wgBorder", wgBorder_);
    fields.Optional("goRelatedHead", goRelatedHead_);
    fields.Optional("goRelatedTail", goRelatedTail_);
    fields.Asset("itemPrefabPath", itemPrefabPath_, "template");
    fields("springStrength", springStrength);
    fields("bAddSpaceItem", bAddSpaceItem);
}

void UIScrollViewMgr::init() {
    // Both OnWake and Fill come here, whichever is first. scrollView_ is set before IsHorizontal
    // reads it.
    if (scrollView_) return;
    scrollView_ = GetComponent<kit::ScrollView>();
    wgBorder_->SetPivot(IsHorizontal() ? kit::Pivot::left : kit::Pivot::top);
    items_.init(grid_, itemPrefabPath_);
    items_.showAllItems(false);
}

void UIScrollViewMgr::SetItemPrefabPath(std::string path) {
    itemPrefabPath_ = std::move(path);
    items_.init(grid_, itemPrefabPath_);
}

bool UIScrollViewMgr::IsHorizontal() const {
    return scrollView_->movement == kit::ScrollView::Movement::horizontal;
}

float UIScrollViewMgr::Along(Vec2 vector) const {
    return IsHorizontal() ? vector.x : vector.y;
}

void UIScrollViewMgr::Fill(int count, bool reposition, const PanelArgs& args,
                           std::unique_ptr<ExItem> (*make)()) {
    init();
    itemRealCount_ = count;
    maxPerLine_ = std::max(grid_->maxPerLine, 1);
    // Rounds up: 10 items at 3 per line take 4 lines.
    realLineCount_ = (count + maxPerLine_ - 1) / maxPerLine_;
    // The lines that fit, plus two for those cut at the edges, made odd so that the middle line
    // has equally many on both sides. A view of 450 with cells of 100 gives 4 + 2 = 6, then 7.
    lineCount_ = (base::TruncateToInt(Along(scrollView_->Size()) / Along(grid_->cellSize)) + 2) | 1;
    SpanBorder();

    // A list shorter than the window gets one cell per item, a longer one whole lines. With no
    // items one cell stays in the pool, hidden.
    const int cells = realLineCount_ < lineCount_ ? count : lineCount_ * maxPerLine_;
    items_.setCount(std::max(cells, 1), true, false);
    items_.showAllItems(cells > 0);
    for (Item* item : items_.items()) {
        // A cell that still has its exItem keeps it, along with the class and arguments of the
        // earlier filling.
        if (!item->exItem) {
            item->exItem = make();
            item->exItem->init(item->root);
            item->exItem->initEx(args);
        }
    }
    // The view measures the cells to find its start, so they must lie within the new content first.
    refresh();
    if (reposition) {
        scrollView_->ResetPosition();
        FollowScroll();
    }
    // The middle item, or the earlier of two: index 2 for both 5 and 6 items.
    if (scrollView_->contentPivot == kit::Pivot::center) CenterOn(count / 2 - (count + 1) % 2);
    filled_ = true;
}

void UIScrollViewMgr::SpanBorder() {
    const float cell = Along(grid_->cellSize);
    const float view = Along(scrollView_->Size());
    // With a view of 500, cells of 100 and 10 lines, the border is 1000 long and starts 50 before
    // the first cell's centre. With bAddSpaceItem it is 1400 long and starts 250 before, half a
    // view.
    const float length =
        std::trunc(bAddSpaceItem ? view + cell * (realLineCount_ - 1) : cell * realLineCount_);
    const float start = (bAddSpaceItem ? view : cell) / 2;
    if (IsHorizontal()) {
        wgBorder_->SetWidth(length);
        wgBorder_->Node().SetLocalPosition({-start, 0, 0});
    } else {
        wgBorder_->SetHeight(length);
        wgBorder_->Node().SetLocalPosition({0, start, 0});
    }
}

void UIScrollViewMgr::refresh() {
    if (lineCount_ == 0) return;
    // Without this, FollowScroll would return early at an unchanged position.
    prePos_.reset();
    for (Item* item : items_.items()) item->root->SetLocalPosition(kUnplaced);
    FollowScroll();
}

void UIScrollViewMgr::OnUpdate() {
    if (filled_) FollowScroll();
}

void UIScrollViewMgr::FollowScroll() {
    const Vec2 position = scrollView_->ScrollPosition();
    if (prePos_ && engine::Near({*prePos_, 0}, {position, 0})) return;
    prePos_ = position;

    // The window of lines is centred on the view, and near either end shifted to lie inside the content.
    const float middle = IsHorizontal() ? -position.x / grid_->CellWidth() : position.y / grid_->CellHeight();
    const int centred = base::TruncateToInt(middle + 0.5f) - lineCount_ / 2;
    const int first = std::max(std::min(centred, realLineCount_ - lineCount_), 0);
    for (int line = first; line < std::min(first + lineCount_, realLineCount_); ++line) PlaceLine(line);

    if (goRelatedHead_) goRelatedHead_->SetActive(!isOnHead());
    if (goRelatedTail_) goRelatedTail_->SetActive(!isOnTail());
}

void UIScrollViewMgr::PlaceLine(int line) {
    for (int column = 0; column < maxPerLine_; ++column) {
        const int poolIndex = line % lineCount_ * maxPerLine_ + column;
        if (poolIndex >= items_.Count()) return;
        Item& item = items_.Item(poolIndex);
        const Vec2 steps = IsHorizontal() ? Vec2(line, -column) : Vec2(column, -line);
        const Vec3 place{steps * grid_->cellSize, 0};
        // A cell already in place keeps its binding, so a scroll by one line binds just the line
        // that enters.
        if (engine::Near(item.root->LocalPosition(), place)) continue;

        item.root->SetLocalPosition(place);
        const int dataIndex = line * maxPerLine_ + column;
        if (dataIndex < itemRealCount_) item.exItem->OnReposition(poolIndex, dataIndex);
        item.show(dataIndex < itemRealCount_);
    }
}

void UIScrollViewMgr::CenterOn(int index) {
    const int line = index / maxPerLine_;
    MoveTo(IsHorizontal() ? Vec2(grid_->CellWidth() * line, 0) : Vec2(0, -grid_->CellHeight() * line));
}

void UIScrollViewMgr::BottomOn(int index) {
    const int line = index / maxPerLine_;
    // Half the view less half a cell puts the line against the lower edge instead of in the
    // middle.
    MoveTo({0, (scrollView_->Height() - grid_->CellHeight()) / 2 - grid_->CellHeight() * line});
}

void UIScrollViewMgr::MoveTo(Vec2 target) {
    Vec2 position = scrollView_->ScrollPosition();
    // The content moves against the target, and an axis that the view does not scroll keeps its
    // position.
    if (scrollView_->MovesHorizontally()) position.x = -target.x;
    if (scrollView_->MovesVertically()) position.y = -target.y;
    scrollView_->SpringTo(position, springStrength, onFinished);
    onBeginCenter();
}

// How far the view has left the start of the content.
float UIScrollViewMgr::Scrolled() const {
    // At the start this is 0: with a view of 500 and cells of 100, position 200 plus border 50
    // less 250.
    const Vec2 offset = scrollView_->ScrollPosition() + Vec2(wgBorder_->Node().LocalPosition());
    return (IsHorizontal() ? -offset.x : offset.y) - Along(scrollView_->Size()) / 2;
}

bool UIScrollViewMgr::isOnHead() const {
    return Scrolled() <= kHeadSlack;
}

bool UIScrollViewMgr::isOnTail() const {
    // When the content is shorter than the view, the limit is negative, so the start counts as the
    // tail too.
    return Scrolled() >= Along(wgBorder_->Size()) - Along(scrollView_->Size()) - kTailSlack;
}

}  // namespace Tavrin
