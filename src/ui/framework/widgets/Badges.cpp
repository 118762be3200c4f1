/*
 * Finds the label and background by child name and refits the background's width on every update,
 * so a changed text needs no call of its own.
 */
#include "ui/framework/widgets/Badges.h"

#include "base/Numbers.h"
#include "base/Utf8.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Label.h"

namespace Tavrin {

ENGINE_COMPONENT(NumTip);
ENGINE_COMPONENT(StringTip);

void Badge::SetText(std::string text) {
    Node().Find("Label")->GetComponent<kit::Label>()->SetText(std::move(text));
}

void Badge::OnUpdate() {
    const auto label = Node().Find("Label")->GetComponent<kit::Label>();
    const auto background = Node().Find("Sprite")->GetComponent<kit::Widget>();
    const int fitted = base::TruncateToInt(label->PrintedSize().x) + padding_ + background->Height() / 2;
    // An empty or one-character text gets a square. Otherwise a text 30 wide with padding 10 and
    // height 20 gives 30 + 10 + 10 = 50.
    background->SetWidth(base::Utf8Length(label->Text()) <= 1 ? background->Height() : fitted);
}

}  // namespace Tavrin
