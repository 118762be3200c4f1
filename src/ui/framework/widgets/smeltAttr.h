#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kit {
class Label;
class ProgressBar;
class Sprite;
}  // namespace kit

namespace Tavrin {

// One smelted attribute of a piece of equipment. Each of its widgets is optional.
class smeltAttr : public engine::Component {
public:
    // `type` is the name of an EAttrType.
    void Set(const std::string& type, float value);
    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<kit::Sprite> sprAttrType_;
    engine::Ref<kit::Label> lblAttrTypeName_;
    engine::Ref<kit::Label> lblAttrTypeValue_;
    engine::Ref<kit::ProgressBar> sliAttr_;
};

}  // namespace Tavrin
