/*
 * Fills two small widgets with data: a row's picture and name, and one line of an attribute list.
 * The parts are bound as optional, so a template may leave out those it does not need.
 */
#include "ui/meta/items/Icon.h"

#include "data/store/DataInfo.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "ui/framework/Fill.h"

namespace Tavrin {

ENGINE_COMPONENT(Icon);
ENGINE_COMPONENT(Attr);

void Icon::Describe(engine::Fields& fields) {
    fields.Optional("sprIcon", sprIcon_);
    fields.Optional("labelName", labelName_);
}

void Icon::Set(std::shared_ptr<DataInfo> info) {
    info_ = std::move(info);
    Refresh();
}

void Icon::Refresh() {
    // Without a row the widgets keep what they last showed; nothing is cleared or hidden.
    if (!info_) return;
    Fill::SetSprite(sprIcon_, info_->getStrVal("Icon"));
    Fill::SetText(labelName_, info_->locNameDone());
}

void Attr::Describe(engine::Fields& fields) {
    fields.Optional("sprAttIcon", sprAttIcon_);
    fields.Optional("labelAttrName", labelAttrName_);
    fields.Optional("LabelAttrValue", labelAttrValue_);
}

void Attr::Set(const std::string& name, const std::string& icon, const std::string& value) {
    Fill::SetSprite(sprAttIcon_, icon);
    Fill::SetText(labelAttrName_, name);
    Fill::SetText(labelAttrValue_, value);
}

}  // namespace Tavrin
