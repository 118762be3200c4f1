/*
 * Builds one tab for each text key and marks the open one by sprite and outline. init has to come
 * first. A click merely reports its index through the delegate; the look changes when ShowOpen is
 * called.
 */
#include "ui/meta/items/TabRow.h"

#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "ui/framework/Fill.h"

namespace Tavrin {
namespace {

constexpr engine::Color kOpenOutline = engine::Color::FromBytes(186, 97, 37);
constexpr engine::Color kClosedOutline = engine::Color::FromBytes(113, 20, 20);

}  // namespace

void TabRow::Tab::init(engine::SceneObject* cell) {
    GridItem::init(cell);
    labelTypeName = findComponent<kit::Label>("LabelTypeName");
    sprBg = findComponent<kit::Sprite>("BG");
}

void TabRow::init(kit::Grid* grid, std::span<const char* const> keys, base::Delegate<void(int)> onPick) {
    tabs_.init(grid);
    tabs_.setCount(std::ssize(keys));
    for (int index = 0; index < tabs_.Count(); ++index) {
        tabs_.Item(index).labelTypeName->SetKey(keys[index]);
        // The index is captured by value, so each tab reports its own number after the loop has
        // moved on.
        kit::BindClick(tabs_.Item(index).sprBg, this, [onPick, index] { onPick(index); });
    }
}

void TabRow::ShowOpen(int openIndex) {
    // An index that matches no tab, such as -1, draws them all closed.
    for (int index = 0; index < tabs_.Count(); ++index) {
        const Tab& tab = tabs_.Item(index);
        Fill::SetSpriteAndFit(tab.sprBg, index == openIndex ? "dl1" : "dl2");
        tab.labelTypeName->effectColor = index == openIndex ? kOpenOutline : kClosedOutline;
    }
}

}  // namespace Tavrin
