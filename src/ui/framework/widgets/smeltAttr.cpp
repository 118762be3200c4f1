#include "ui/framework/widgets/smeltAttr.h"

#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "data/records/attr/AttrInst.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/ProgressBar.h"
#include "kit/widgets/Sprite.h"
#include "player/records/EquipSmeltInstInfo.h"
#include "ui/framework/lists/GridItem.h"

namespace Tavrin {

// A template knows a component by its capital letter.
using SmeltAttr = smeltAttr;
ENGINE_COMPONENT(SmeltAttr);

void smeltAttr::Describe(engine::Fields& fields) {
    fields.Optional("sprAttrType", sprAttrType_);
    fields.Optional("lblAttrTypeName", lblAttrTypeName_);
    fields.Optional("lblAttrTypeValue", lblAttrTypeValue_);
    fields.Optional("sliAttr", sliAttr_);
}

// The icons are named in Chinese, so the icon goes by that name and the caption by the player's language.
void smeltAttr::Set(const std::string& type, float value) {
    const std::optional<EAttrType> attribute = base::ParseEnum<EAttrType>(type);
    const auto& icons = GameBehaviour::dicEAttrType2AttrIcon();
    if (!attribute || !icons.contains(*attribute))
        return DebugManager::LogError("unknown smelt attribute " + type);

    GridItem::SetSpi(sprAttrType_, icons.at(*attribute));
    GridItem::SetLable(lblAttrTypeName_, LocalizationInfo::getText(type));
    GridItem::SetLable(lblAttrTypeValue_, AttrInst::GetAttrFloat2String(value, *attribute));
    if (sliAttr_) sliAttr_->SetValue(value / EquipSmeltInstInfo::RandomAttrValueMax(*attribute));
}

}  // namespace Tavrin
