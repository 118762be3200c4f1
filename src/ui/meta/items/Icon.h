#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace kit {
class Label;
class Sprite;
}  // namespace kit

namespace Tavrin {

class DataInfo;

// The picture and name of a row of any table that has an "Icon" column.
class Icon : public engine::Component {
public:
    void Set(std::shared_ptr<DataInfo> info);
    void Refresh();

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<kit::Sprite> sprIcon_;
    engine::Ref<kit::Label> labelName_;
    std::shared_ptr<DataInfo> info_;
};

// One line of a list of attributes. Its template is "Prefab/UI/Attr".
class Attr : public engine::Component {
public:
    void Set(const std::string& name, const std::string& icon, const std::string& value);

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<kit::Sprite> sprAttIcon_;
    engine::Ref<kit::Label> labelAttrName_;
    engine::Ref<kit::Label> labelAttrValue_;
};

}  // namespace Tavrin
