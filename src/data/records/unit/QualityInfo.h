#pragma once

#include <string>
#include <string_view>

namespace Tavrin {

class HeroInfo;

// The frames and backgrounds of cards. A quality or kind of card that has none is logged and gives empty
// text.
class QualityInfo {
public:
    // The colour by which sprite names tell the qualities 1 to 5; empty for any other.
    static std::string dicQuality2Name(int quality);
    // The word by which sprite names tell tactics, siege machines and (for any other sub-type) heroes.
    static std::string CardKindName(std::string_view subType);
    // `prefix`, the quality's colour and `suffix`; empty, and not logged, for a quality without a colour.
    static std::string SpriteName(std::string_view prefix, int quality, std::string_view suffix = {});

    static std::string GetCardBgSpriteName(const HeroInfo& hero, bool large);
    static std::string GetGroupCardBgSpriteName(const HeroInfo& hero);
    // The card frame without a name plate, for a card that shows no name.
    static std::string GetNamelessCardBgSpriteName(const HeroInfo& hero);
    static std::string GetBgSpriteName(int quality);
};

}  // namespace Tavrin
