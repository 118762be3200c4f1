/*
 * Fills in a floating number and runs its life through timed calls: set writes the text and hides
 * the node, delayActive shows it and restarts its tweens, and delayDeSapwn gives it to
 * CacheManager kLifeSeconds later. The same object may be used again, so set must replace what the
 * last use left behind.
 */
#include "ui/battle/field/PopHp.h"

#include "battle/units/CacheManager.h"
#include "core/util/CoreTools.h"
#include "engine/resources/Fields.h"
#include "kit/tween/Tween.h"
#include "kit/widgets/Label.h"

namespace Tavrin {
namespace {

constexpr float kLifeSeconds = 2;

struct Gradient {
    std::uint32_t top;
    std::uint32_t bottom;
};

Gradient GradientOf(int amount, eDamageType damageType) {
    // Gains and zero share one gradient; the damage type matters only for losses.
    if (amount >= 0) return {0xDBFFD4FF, 0x56FF06FF};
    switch (damageType) {
        case eDamageType::normal: return {0xFF0101FF, 0xCACACAFF};
        case eDamageType::stab: return {0xFF6400FF, 0xFFFFFFFF};
        case eDamageType::magic: return {0xFF00F7FF, 0xFFFFFFFF};
        case eDamageType::city: return {0xAC0000FF, 0xFFFFFFFF};
        default: return {0xFFBABAFF, 0xFF0000FF};
    }
}

}  // namespace

ENGINE_COMPONENT(PopHp);

void PopHp::Describe(engine::Fields& fields) {
    fields("labelNormal", labelNormal_);
    fields("labelCrit", labelCrit_);
    fields("animNormal", animNormal_);
    fields("animCrit", animCrit_);
}

void PopHp::set(int amount, float delay, eAttributeChangeType changeType, eDamageType damageType) {
    using enum eAttributeChangeType;
    const bool plain = changeType == damage_Normal || changeType == damage_Heal;
    animNormal_->SetActive(plain);
    animCrit_->SetActive(changeType == damage_Critical || changeType == damage_HealCri);

    kit::Label& label = plain ? *labelNormal_ : *labelCrit_;
    const Gradient gradient = GradientOf(amount, damageType);
    // A negative number brings its own sign, so only the plus is added: 12 gives "+12" and -12
    // gives "-12".
    label.SetText((amount < 0 ? "" : "+") + std::to_string(amount));
    label.gradientTop = CoreTools::x2Color(gradient.top);
    label.gradientBottom = CoreTools::x2Color(gradient.bottom);
    label.effectColor = engine::kBlack;

    if (tweens_.empty()) tweens_ = Node().GetComponentsInChildren<kit::Tween>(true);
    Node().SetActive(false);
    // A call still pending from an earlier use could otherwise show or despawn the number too
    // early.
    CancelAllInvokes();
    Invoke(&PopHp::delayActive, delay);
}

void PopHp::delayActive() {
    Node().SetActive(true);
    for (const auto& tween : tweens_) tween->Restart();
    Invoke(&PopHp::delayDeSapwn, kLifeSeconds);
}

void PopHp::delayDeSapwn() {
    CacheManager::GetInstance().Despawn(&Node());
}

}  // namespace Tavrin
