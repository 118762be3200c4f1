/*
 * Shows up to two icons and explains one while it is held down. Set stores the rows and updates
 * the icons; the press handlers read the stored rows later, so a tip matches the latest Set.
 */
#include "ui/meta/cards/TypeIcons.h"

#include "base/Text.h"
#include "core/DebugManager.h"
#include "data/records/attr/TypedAttrInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Sprite.h"
#include "ui/framework/Fill.h"
#include "ui/framework/Tips.h"

namespace Tavrin {
namespace {

constexpr engine::Vec3 kTipOffset{40, 40, 0};

void ShowIcon(kit::Sprite* icon, const std::string& sprite) {
    // An empty sprite name hides the icon, which is how Set treats a null row.
    Fill::Show(icon, !sprite.empty());
    Fill::SetSprite(icon, sprite);
}

void ShowTip(engine::SceneObject* icon, const std::string& text) {
    Tips::ShowTips_ADtype(text, icon, kTipOffset, ETipsAnchor::left, kit::Alignment::center);
}

}  // namespace

ENGINE_COMPONENT(TypeIcons);

void TypeIcons::Describe(engine::Fields& fields) {
    fields("sprAtkType", sprAtkType_);
    fields("sprDefType", sprDefType_);
}

void TypeIcons::OnWake() {
    // Assigned rather than added, so this takes the place of a handler set on the icon's listener
    // before.
    kit::EventListener::Get(sprAtkType_).onPress = {this, &TypeIcons::onAtkTypePress};
    kit::EventListener::Get(sprDefType_).onPress = {this, &TypeIcons::onDefTypePress};
}

void TypeIcons::Set(std::shared_ptr<TypedAttrInfo> attack, std::shared_ptr<TypedAttrInfo> defense) {
    // The rows are moved into the fields first; from here on the parameters are empty and only the
    // fields may be read.
    attack_ = std::move(attack);
    defense_ = std::move(defense);
    ShowIcon(sprAtkType_, attack_ ? attack_->AttackIcon() : "");
    ShowIcon(sprDefType_, defense_ ? defense_->DefenseIcon() : "");
}

void TypeIcons::onAtkTypePress(engine::SceneObject* icon, bool pressed) {
    DebugManager::Log(base::Format("onAtkTypePress:{0}", pressed));
    // Release is handled before the row is looked at, so the tip goes away even if Set has put in
    // a null row during the press.
    if (!pressed) return Tips::HideTips();
    if (attack_) ShowTip(icon, attack_->AttackTypeTips());
}

void TypeIcons::onDefTypePress(engine::SceneObject* icon, bool pressed) {
    DebugManager::Log(base::Format("onDefTypePress:{0}", pressed));
    if (!pressed) return Tips::HideTips();
    if (defense_) ShowTip(icon, defense_->DefenseTypeTips());
}

}  // namespace Tavrin
