/*
 * Works out the numbers of one attribute row for a level and star count and keeps them for
 * reading. Construction and a changed level or star lead to the same calculation, which fills the
 * basic values first and then the combat attributes, whose formulas need them. The subscript
 * operators read only the stored results, so these stay as they are until the next Update. The
 * static text methods need no instance and choose the format by attribute.
 */
#include "data/records/attr/AttrInst.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "data/records/attr/AttrInfo.h"
#include "data/records/attr/Expression.h"

namespace Tavrin {
namespace {

// The share of its basic values that a card has: 0.6 at level 50 without stars, a hundredth more or less for
// each level, and more with every star.
float GrowthScale(int level, int star) {
    // At level 50 with five stars this is 0.4 + 0.6 - 0 = 1; at level 1 without stars it is 0.6 -
    // 0.49 = 0.11.
    return star * 0.01f * (star + 3) + 0.6f - (50 - level) * 0.01f;
}

std::string RoundedText(double value, int decimals) {
    return base::DoubleToString(base::RoundHalfToEven(value, decimals));
}

template <class Values, class Type>
float ValueOrZero(const Values& values, Type type) {
    // `end` has the index just past the array, so it reads as 0.
    const auto index = static_cast<std::size_t>(type);
    return index < values.size() ? values[index] : 0;
}

}  // namespace

std::shared_ptr<AttrInst> AttrInst::CreateAttrInstByAttrInfo(std::shared_ptr<AttrInfo> info, int level,
                                                             int star) {
    return info ? std::make_shared<AttrInst>(std::move(info), level, star) : nullptr;
}

// The row must not be null, because Update reads it at once; CreateAttrInstByAttrInfo tests for
// that.
AttrInst::AttrInst(std::shared_ptr<AttrInfo> info, int level, int star)
    : attrInfo_(std::move(info)), level_(level), star_(star) {
    Update();
}

void AttrInst::Update() {
    for (std::size_t i = 0; i < basics_.size(); ++i) {
        // This is a copy, since the row keeps its prepared formula for later calls.
        std::string formula = attrInfo_->getAttrBasicFunc(static_cast<EAttrBasicType>(i));
        formula = base::Replace(formula, "level", std::to_string(level_));
        formula = base::Replace(formula, "star", std::to_string(star_));
        // Growth is applied only here; the combat attributes take it in through the basic values.
        basics_[i] = GrowthScale(level_, star_) * static_cast<float>(Expression::EvaluatePrepared(formula));
    }
    for (std::size_t i = 0; i < attributes_.size(); ++i) {
        std::string formula = attrInfo_->getAttrFunc(static_cast<EAttrType>(i));
        // Each letter is replaced wherever it stands, so these formulas can use no function and no "%".
        for (std::size_t basic = 0; basic < basics_.size(); ++basic) {
            // NumberText keeps out exponents, which XPath 1.0 cannot read.
            formula = base::Replace(formula, base::EnumName(static_cast<EAttrBasicType>(basic)),
                                    Expression::NumberText(basics_[basic]));
        }
        attributes_[i] = static_cast<float>(Expression::EvaluatePrepared(formula));
    }
}

void AttrInst::Update(int level, int star) {
    if (level == level_ && star == star_) return;
    level_ = level;
    star_ = star;
    Update();
}

float AttrInst::operator[](EAttrBasicType type) const {
    return ValueOrZero(basics_, type);
}

float AttrInst::operator[](EAttrType type) const {
    return ValueOrZero(attributes_, type);
}

std::string AttrInst::GetAttrFloat2String(float value, EAttrType type) {
    switch (type) {
        case EAttrType::hpMax:
        case EAttrType::speed:
        case EAttrType::atkDist:
        case EAttrType::atk:
        case EAttrType::def: return RoundedText(value, 0);
        case EAttrType::atkSpeed: return RoundedText(value, 2);
        case EAttrType::criB:
        // A share becomes a percentage: 0.125 gives "12.5%".
        case EAttrType::cri: return RoundedText(value * 100, 1) + "%";
        default: return base::FloatToString(value);
    }
}

std::string AttrInst::GetAttrFloat2String(const AttrPair& pair) {
    return GetAttrFloat2String(pair.value, pair.type);
}

std::string AttrInst::GetAttrString(EAttrType type) const {
    return GetAttrFloat2String((*this)[type], type);
}

}  // namespace Tavrin
