/*
 * Switches objects on and off as a scroll view moves: the ones tied to its head and tail, and the
 * grid cells far from the visible part. Both components look at the scroll position on each update
 * and act only when it has changed enough, along the view's own axis. UIScrollViewFilter works on
 * the children gathered by OnGridUpdated, which has to run again when the grid's cells change.
 */
#include "ui/framework/lists/ScrollViewAids.h"

#include <algorithm>
#include <limits>

#include "engine/resources/Fields.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/ScrollView.h"

namespace Tavrin {
namespace {

constexpr float kEndSlack = 5;
// Must stay below kUpdateCells: cells between the two distances are the ones that get switched off
// during scrolling.
constexpr float kShowCells = 4;
constexpr float kUpdateCells = 8;
constexpr float kFilterStep = 10;

bool IsHorizontal(const kit::ScrollView& view) {
    return view.movement == kit::ScrollView::Movement::horizontal;
}

}  // namespace

ENGINE_COMPONENT(UIScrollViewHeadOrTail);
ENGINE_COMPONENT(UIScrollViewFilter);

void UIScrollViewHeadOrTail::Describe(engine::Fields& fields) {
    fields.Optional("goRelatedHead", goRelatedHead_);
    fields.Optional("goRelatedTail", goRelatedTail_);
}

void UIScrollViewHeadOrTail::OnStart() {
    scrollView_ = GetComponent<kit::ScrollView>();
    scrollView_->ResetPosition();
}

void UIScrollViewHeadOrTail::OnUpdate() {
    if (prePos_ == scrollView_->ScrollPosition()) return;
    prePos_ = scrollView_->ScrollPosition();
    if (goRelatedHead_) goRelatedHead_->SetActive(!isOnHead());
    if (goRelatedTail_) goRelatedTail_->SetActive(!isOnTail());
}

bool UIScrollViewHeadOrTail::isOnHead() const {
    const engine::Rect view = scrollView_->ClipRect(), content = scrollView_->ContentBounds();
    // Measures how far the content reaches out before the view. With view.x at 0, content.x at -3
    // still counts as the head and -20 does not. Vertically the head is the upper edge, the larger
    // y. Content that lies wholly inside the view is on head and tail at once.
    return (IsHorizontal(*scrollView_) ? view.x - content.x : content.Max().y - view.Max().y) <= kEndSlack;
}

bool UIScrollViewHeadOrTail::isOnTail() const {
    const engine::Rect view = scrollView_->ClipRect(), content = scrollView_->ContentBounds();
    return (IsHorizontal(*scrollView_) ? content.Max().x - view.Max().x : view.y - content.y) <= kEndSlack;
}

void UIScrollViewFilter::Describe(engine::Fields& fields) {
    fields.Method("OnGridUpdated", this, &UIScrollViewFilter::OnGridUpdated);
}

void UIScrollViewFilter::OnWake() {
    scrollView_ = Node().GetComponentInParent<kit::ScrollView>();
    grid_ = GetComponent<kit::Grid>();
    preViewPos_ = Along(scrollView_->ScrollPosition());
}

void UIScrollViewFilter::OnGridUpdated() {
    showCache_ = Node().Children();
    if (showCache_.empty()) return;
    const auto coordinate = [this](const auto& child) { return Along(child->LocalPosition()); };
    const auto firstOne = *std::ranges::min_element(showCache_, {}, coordinate);
    const auto lastOne = *std::ranges::max_element(showCache_, {}, coordinate);
    // The two outermost cells stay active and leave the list, so no filtering touches them. With a
    // single child both are the same and the second erase finds nothing.
    for (const auto& end : {firstOne, lastOne}) {
        end->SetActive(true);
        std::erase(showCache_, end.Get());
    }
    // Without a limit each listed cell is set once, the distant ones included, which Filter would
    // leave as they are.
    FilterWithin(std::numeric_limits<float>::infinity());
}

void UIScrollViewFilter::OnUpdate() {
    const float position = Along(scrollView_->ScrollPosition());
    // The stored position moves only when a filter runs, so small moves add up: two of 6 units
    // make 12 and pass the step of 10.
    if (!autoUpdate_ || std::abs(position - preViewPos_) <= kFilterStep) return;
    preViewPos_ = position;
    Filter();
}

void UIScrollViewFilter::Filter() {
    FilterWithin(kUpdateCells);
}

void UIScrollViewFilter::FilterWithin(float cells) {
    const float cell = Along(grid_->cellSize);
    for (const auto& child : showCache_) {
        if (!child) continue;
        // Scroll position and cell position are added because they run in opposite directions: a
        // cell at 300 is centred when the position is -300.
        const float distance = std::abs(Along(scrollView_->ScrollPosition()) + Along(child->LocalPosition()));
        // With cells of 100 and a limit of 8, a cell at distance 300 is switched on, one at 500
        // off, and one at 900 keeps its state.
        if (distance < cells * cell) child->SetActive(distance < kShowCells * cell);
    }
}

float UIScrollViewFilter::Along(engine::Vec2 vector) const {
    return IsHorizontal(*scrollView_) ? vector.x : vector.y;
}

}  // namespace Tavrin
