/*
 * Shows a tooltip box that is loaded on first use and then moved between parents. ShowTips works
 * on a reference that its caller supplies; ShowTips_ADtype supplies the one kept here, which
 * HideTips uses too. The box is placed first, and Set then fits the background to the text.
 */
#include "ui/framework/Tips.h"

#include "base/FirstUse.h"
#include "core/DebugManager.h"
#include "core/util/CTools.h"
#include "engine/resources/Fields.h"

namespace Tavrin {
namespace {

constexpr int kVerticalMargins = 36;

// Returned by reference, so that ShowTips can store the box it loads.
engine::Ref<Tips>& inst_ADtype() {
    return base::FirstUse<engine::Ref<Tips>>();
}

}  // namespace

ENGINE_COMPONENT(Tips);

void Tips::Describe(engine::Fields& fields) {
    fields("labelTips", labelTips_);
    fields("sprBg", sprBg_);
}

engine::Ref<Tips> Tips::ShowTips(engine::Ref<Tips>& inst, const std::string& pathPrefab,
                                 const std::string& text, engine::SceneObject* parent, engine::Vec3 offset,
                                 ETipsAnchor anchor, kit::Alignment alignment) {
    if (text.empty()) {
        if (inst) inst->Node().SetActive(false);
        return inst;
    }
    if (!inst) {
        const auto made = CTools::loadPrefab(pathPrefab, parent);
        inst = made ? made->GetComponent<Tips>() : nullptr;
        if (!inst) {
            DebugManager::LogError("no tooltip in " + pathPrefab);
            // A template without the component is destroyed again, so that no stray object stays
            // under the parent. The reference remains null, and the next call tries to load once
            // more.
            if (made) engine::Destroy(made.Get());
            return inst;
        }
    } else {
        inst->Node().SetParent(parent, engine::Keep::Local);
        inst->Node().SetLocalScale(engine::kOne);
    }
    engine::SceneObject& box = inst->Node();
    box.SetActive(true);
    // Another side leaves the box where it was.
    const int halfWidth = inst->sprBg_->Width() / 2;
    // With a width of 200 and an offset.x of 50, left gives x = 150 and right gives x = -50.
    switch (anchor) {
        case ETipsAnchor::left: box.SetLocalPosition({offset.x + halfWidth, offset.y, 0}); break;
        case ETipsAnchor::right: box.SetLocalPosition({offset.x - halfWidth, offset.y, 0}); break;
    }
    inst->Set(text, alignment);
    return inst;
}

engine::Ref<Tips> Tips::ShowTips_ADtype(const std::string& text, engine::SceneObject* parent,
                                        engine::Vec3 offset, ETipsAnchor anchor, kit::Alignment alignment) {
    return ShowTips(inst_ADtype(), pathPrefab_Tips_ADtype, text, parent, offset, anchor, alignment);
}

void Tips::HideTips() {
    if (inst_ADtype()) inst_ADtype()->Node().SetActive(false);
}

void Tips::Set(const std::string& text, kit::Alignment alignment) {
    labelTips_->SetText(text);
    labelTips_->alignment = alignment;
    // Read after SetText, so that the height belongs to the new text; a label 44 high gives a
    // background of 80.
    sprBg_->SetHeight(labelTips_->Height() + kVerticalMargins);
}

}  // namespace Tavrin
