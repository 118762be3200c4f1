#pragma once

#include <array>
#include <memory>
#include <string>

#include "base/Delegate.h"
#include "data/records/item/ItemEnums.h"
#include "engine/scene/Component.h"

namespace Tavrin {

class EquipSmeltInstInfo;
class IconItem;
class smeltAttr;

// The smelted bonuses of one equipment position, and the buttons that roll new ones and keep or drop them.
class EquipSmeltSheet : public engine::Component {
public:
    void Set(const std::string& heroName, eEquipPos pos, bool canSmelt);
    void Describe(engine::Fields& fields) override;

    // After each button that changed the save.
    base::Delegate<void()> onChange;

protected:
    void OnWake() override;

private:
    using Object = engine::Ref<engine::SceneObject>;

    std::shared_ptr<EquipSmeltInstInfo> Record() const;
    void ShowBonuses();
    void OnSmeltClick();
    void OnSmeltSaveClick();
    void OnSmeltGiveUpClick();

    Object goSmelt_;
    Object labelNoSmelt_;
    std::array<engine::Ref<IconItem>, 2> listSmeltNeedItems_;
    engine::Ref<smeltAttr> smeltAttrCur1_;
    engine::Ref<smeltAttr> smeltAttrCur2_;
    engine::Ref<smeltAttr> smeltAttrNext1_;
    engine::Ref<smeltAttr> smeltAttrNext2_;
    Object goSaveOrGiveUp_;
    Object goBtnEquipSmelt_;
    Object goBtnEquipRankUpSave_;
    Object goBtnEquipRankUpGiveUp_;

    std::string heroName_;
    eEquipPos pos_ = eEquipPos::end;
};

}  // namespace Tavrin
