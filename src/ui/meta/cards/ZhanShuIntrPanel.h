#pragma once

#include "ui/meta/cards/OwnedCardPanel.h"

namespace Tavrin {

// Manages one owned tactic: its picture, and what it does at its rank.
class ZhanShuIntrPanel : public OwnedCardPanel {
public:
    static void show(const CardList& cards, int index) { Open(PanelDef::ZhanShuIntr, cards, index); }

    void Refresh() override;
    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<kit::Sprite> sprIcon_;
    engine::Ref<kit::Sprite> sprIconBg_;
    engine::Ref<kit::Label> labelDesc_;
};

}  // namespace Tavrin
