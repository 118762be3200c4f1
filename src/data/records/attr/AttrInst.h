#pragma once

#include <array>
#include <memory>
#include <string>

#include "data/records/attr/AttrEnums.h"

namespace Tavrin {

class AttrInfo;

// One attribute with its value.
struct AttrPair {
    EAttrType type = EAttrType::hpMax;
    float value = 0;
};

// The values of an attribute row at one level and star count.
class AttrInst {
public:
    // Null without a row.
    static std::shared_ptr<AttrInst> CreateAttrInstByAttrInfo(std::shared_ptr<AttrInfo> info, int level,
                                                              int star);

    AttrInst(std::shared_ptr<AttrInfo> info, int level, int star);

    int level() const { return level_; }
    int star() const { return star_; }
    const std::shared_ptr<AttrInfo>& attrInfo() const { return attrInfo_; }

    void Update();
    // Does nothing when neither has changed.
    void Update(int level, int star);

    float operator[](EAttrBasicType type) const;
    float operator[](EAttrType type) const;

    // A value as the screens show it; halves round to even.
    static std::string GetAttrFloat2String(float value, EAttrType type);
    static std::string GetAttrFloat2String(const AttrPair& pair);
    std::string GetAttrString(EAttrType type) const;

private:
    std::shared_ptr<AttrInfo> attrInfo_;
    int level_;
    int star_;
    std::array<float, static_cast<int>(EAttrBasicType::end)> basics_{};
    std::array<float, static_cast<int>(EAttrType::end)> attributes_{};
};

}  // namespace Tavrin
