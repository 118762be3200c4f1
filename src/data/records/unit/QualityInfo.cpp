/*
 * Builds the sprite names of card frames and backgrounds from a kind word, a colour word and fixed
 * parts. SpriteName is the shared step: it asks dicQuality2Name for the colour and returns empty
 * text without one. The Get methods pass their result through LoggedIfEmpty, so a missing name is
 * noted in the log and still reaches the caller as empty text.
 */
#include "data/records/unit/QualityInfo.h"

#include "data/records/unit/HeroInfo.h"
#include "engine/Log.h"

namespace Tavrin {
namespace {

// Empty for a card of unknown kind or quality.
std::string CardFrame(const HeroInfo& hero, std::string_view infix, std::string_view suffix) {
    // CardKindName answers an unknown sub-type with the word for heroes, so unknown ones must be
    // turned away here.
    if (hero.subType() != "yx" && hero.subType() != "gq" && hero.subType() != "zs") return {};
    // A large "gq" frame of quality 4 comes out as "器械品质框(大)-紫".
    const std::string prefix = fmt::format("{}品质框{}-", QualityInfo::CardKindName(hero.subType()), infix);
    return QualityInfo::SpriteName(prefix, hero.quality(), suffix);
}

std::string LoggedIfEmpty(std::string sprite, std::string_view message) {
    if (sprite.empty()) engine::Log::Info(message);
    return sprite;
}

}  // namespace

std::string QualityInfo::dicQuality2Name(int quality) {
    switch (static_cast<eQuality>(quality)) {
        case eQuality::white: return "白";
        case eQuality::green: return "绿";
        case eQuality::blue: return "蓝";
        case eQuality::purple: return "紫";
        case eQuality::gold: return "金";
        default: return {};
    }
}

std::string QualityInfo::CardKindName(std::string_view subType) {
    return subType == "zs" ? "战术" : subType == "gq" ? "器械" : "角色";
}

std::string QualityInfo::SpriteName(std::string_view prefix, int quality, std::string_view suffix) {
    const std::string colour = dicQuality2Name(quality);
    // Returning the empty colour keeps the prefix from going out alone as a sprite name that looks
    // complete.
    return colour.empty() ? colour : fmt::format("{}{}{}", prefix, colour, suffix);
}

std::string QualityInfo::GetCardBgSpriteName(const HeroInfo& hero, bool large) {
    return LoggedIfEmpty(CardFrame(hero, large ? "(大)" : "", ""), "找不到hi.quality对应的CardBgSpriteName");
}

std::string QualityInfo::GetGroupCardBgSpriteName(const HeroInfo& hero) {
    return LoggedIfEmpty(CardFrame(hero, "", "-小"), "找不到hi.quality对应的GroupCardBgSpriteName");
}

std::string QualityInfo::GetNamelessCardBgSpriteName(const HeroInfo& hero) {
    return LoggedIfEmpty(CardFrame(hero, "", "-手牌"), "找不到hi.quality对应的NamelessCardBgSpriteName");
}

std::string QualityInfo::GetBgSpriteName(int quality) {
    return LoggedIfEmpty(SpriteName("品质背景-", quality), "找不到hi.quality对应的BgSpriteName");
}

}  // namespace Tavrin
