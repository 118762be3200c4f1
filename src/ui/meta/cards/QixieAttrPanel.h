#pragma once

#include <array>

#include "data/records/attr/AttrEnums.h"
#include "ui/meta/cards/OwnedCardPanel.h"

namespace Tavrin {

class Attr;
class TypeIcons;

// Manages one owned siege machine: its model and its own attributes, without a treasure's.
class QixieAttrPanel : public OwnedCardPanel {
public:
    static void show(const CardList& cards, int index) { Open(PanelDef::QixieAttr, cards, index); }

    void Refresh() override;
    void Describe(engine::Fields& fields) override;

private:
    std::array<engine::Ref<Attr>, static_cast<int>(EAttrType::end)> arrAttr_;
    Object tsQiXie_;
    engine::Ref<kit::Sprite> sprBG_r_;
    engine::Ref<TypeIcons> typeIcons_;
};

}  // namespace Tavrin
