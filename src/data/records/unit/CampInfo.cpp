/*
 * Maps camps, card types and card sub-types to the names, sprites and lists that card screens use.
 * The camp sprite names are built around the one-character camp name, so a change to that name
 * changes them too.
 */
#include "data/records/unit/CampInfo.h"

#include "data/store/LocalizationInfo.h"

namespace Tavrin {

std::string CampInfo::GetCampNameByECampType(ECampType camp) {
    switch (camp) {
        case ECampType::wei: return "魏";
        case ECampType::shu: return "蜀";
        case ECampType::wu: return "吴";
        case ECampType::jin: return "晋";
        case ECampType::qun: return "群";
        case ECampType::all: return "全";
    }
    // Camps are bit flags, so a mix such as wei and shu (3) matches no case and ends here.
    return {};
}

std::string CampInfo::GetCampSpriteNameByECampType(ECampType camp) {
    return GetCampNameByECampType(camp) + "势力";
}

std::string CampInfo::GetCampCardGroupBG(ECampType camp) {
    return "卡组-" + GetCampNameByECampType(camp);
}

std::vector<ECardType> CampInfo::GetCardTypesByECampType(ECampType camp) {
    if (camp == ECampType::all) return base::EnumValues<ECardType>();
    // Keeps the dereference below valid, since a value without a name cannot be parsed as a card
    // type. `all` is dealt with above because no card type bears that name.
    if (!base::IsEnumDefined(camp)) return {};
    // The heroes of a camp are the card type of the same name.
    return {*base::ParseEnum<ECardType>(base::EnumName(camp)), ECardType::qixie, ECardType::zhanshu};
}

std::string CardTypeInfo::GetCardTypeIconByECardType(ECardType type) {
    return base::IsEnumDefined(type) ? "bz_" + base::EnumName(type) : std::string();
}

std::string CardSubTypeInfo::GetCardSubTypeName(ECardSubType subType) {
    switch (subType) {
        case ECardSubType::yx: return LocalizationInfo::getText("UI.general");
        case ECardSubType::gq: return LocalizationInfo::getText("UI.qx");
        case ECardSubType::zs: return LocalizationInfo::getText("UI.zs");
        default: return {};
    }
}

}  // namespace Tavrin
