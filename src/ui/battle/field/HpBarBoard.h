#pragma once

#include <string>
#include <unordered_map>

#include "battle/units/AvatarRef.h"
#include "battle/units/BattleEnums.h"
#include "data/records/skill/SkillEnums.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

struct AttributeChangedInfo;
class HpBar;
namespace FieldView {
class WorldToUIMap;
}

// Keeps an HP bar over each unit that it is told of, and floats the numbers of their changes. The bars are
// its children. The battle screen has one, and so has the background panel.
class HpBarBoard : public engine::Behaviour {
public:
    void onAvatarAdd(AvatarBase* unit);
    void onAvatarDelete(AvatarBase* unit);
    void OnAttrChanged(const AttributeChangedInfo& change);
    void ClearHPBar();

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override { PoolNumbers(); }
    void OnLateUpdate() override;

private:
    struct Entry {
        AvatarRef unit;
        engine::Ref<HpBar> bar;  // Null when the unit's faction has no bar.
    };

    static void Remove(const Entry& entry);
    void PoolNumbers();
    engine::Ref<HpBar> MakeBar(AvatarBase& unit);
    static void Follow(const Entry& entry, const FieldView::WorldToUIMap& toUI);
    void popHp(int amount, engine::SceneObject& parent, eAttributeChangeType changeType,
               eDamageType damageType);

    engine::Ref<engine::SceneObject> popHpTemp_;
    // The layer whose camera places the bars.
    std::string cameraLayer_ = "UI";
    float barScale_ = 1;
    bool pooled_ = false;
    // Otherwise all damage has the colours of the normal type.
    bool showsDamageType_ = false;

    std::unordered_map<const AvatarBase*, Entry> hpBarsDict_;
};

}  // namespace Tavrin
