#pragma once

#include <memory>
#include <string>

#include "data/records/attr/AttrEnums.h"
#include "data/records/item/ItemEnums.h"
#include "ui/framework/lists/GridItem.h"

namespace kit {
class ProgressBar;
}  // namespace kit

namespace Tavrin {

class GuidePoint;
class HeroInstInfo;
class IconItem;

// The cells of the hero card screen, which the equipment views share.

// What the player calls an attribute, and its sprite.
std::string AttrName(EAttrType type);
std::string AttrIcon(EAttrType type);

// One attribute.
class CardAttrItem : public GridItem {
public:
    void init(engine::SceneObject* cell) override;
    void Set(const std::string& name, const std::string& icon, const std::string& value);
    void Set(EAttrType type, const std::string& value) { Set(AttrName(type), AttrIcon(type), value); }

private:
    engine::Ref<kit::Sprite> sprIcon_;
    engine::Ref<kit::Label> labelAttrName_;
    engine::Ref<kit::Label> labelAttrValue_;
};

// One skill with its level. A click explains the hero's skills.
class CardSkillItem : public GridItem {
public:
    void init(engine::SceneObject* cell) override;
    void Set(const std::string& name, int level);

private:
    engine::Ref<kit::Label> labelSkillName_;
    engine::Ref<kit::Label> labelSkillLevel_;
};

// One worn piece. A click opens its equipment view.
class CardEquipItem : public GridItem {
public:
    void init(engine::SceneObject* cell) override;
    void Set(const HeroInstInfo& hero, eEquipPos pos);

private:
    engine::Ref<IconItem> iconItem_;
    engine::Ref<kit::ProgressBar> sliderCount_;
    engine::Ref<GuidePoint> gp_;
    eEquipPos pos_ = eEquipPos::end;
};

}  // namespace Tavrin
