#include <gtest/gtest.h>

#include "base/Utf8.h"
#include "kit/widgets/text/TextLanguage.h"
#include "kit/widgets/text/TextLayout.h"

namespace kit {
namespace {

struct Case {
    std::string language;
    std::u32string text;
    float width;
    std::string lines;  // Each line ends in "|", a cut one in "~|".
    std::vector<std::u32string> keptWhole = {};
};

// Every character is one unit wide.
std::string Broken(const Case& given) {
    std::string lines;
    const std::u32string_view text = given.text;
    for (const TextLine& line :
         BreakLines(text, given.width, [](size_t) { return 1.f; }, {given.language, given.keptWhole})) {
        lines += base::ToUtf8(text.substr(line.begin, line.end - line.begin)) + (line.cut ? "~|" : "|");
        EXPECT_EQ(line.width, static_cast<float>(line.end - line.begin)) << base::ToUtf8(text);
    }
    return lines;
}

// Each rule of the breaker, with the texts that show it.
struct Rule {
    const char* name;
    std::vector<Case> cases;
};

const std::vector<Rule>& Rules() {
    static const std::vector<Rule> rules = {
        {"Latin and Korean break between words, and only a word longer than a line is cut",
         {
             {"", U"", 5, "|"},
             {"en", U"one two three", 5, "one|two|three|"},
             {"en", U"ab cd   ef", 5, "ab cd|ef|"},
             {"en", U"abcdefghijkl", 5, "abcde~|fghij~|kl|"},
             {"en", U"a\n\nb\n", 5, "a||b||"},
             {"en", U"abcde \nf", 5, "abcde|f|"},
             {"es", U"Cliffs-Huarong (x2)", 8, "Cliffs-|Huarong|(x2)|"},
             {"es", U"¡Sube de nivel!", 9, "¡Sube de|nivel!|"},
             {"ko", U"유비가 군사를 모으고", 5, "유비가|군사를|모으고|"},
         }},
        {"a name stays on one line while it fits",
         {
             {"es", U"Tocado de Liu Bei", 14, "Tocado de Liu|Bei|"},
             {"es", U"Tocado de Liu Bei", 14, "Tocado de|Liu Bei|", {U"Liu Bei"}},
             {"en", U"Liu Bei's Headdress", 12, "Liu Bei's|Headdress|", {U"Liu Bei"}},
             {"es", U"de Sun Shangxiang", 8, "de Sun|Shangxia~|ng|", {U"Sun Shangxiang"}},
         }},
        {"Chinese breaks between characters and Japanese between phrases",
         {
             {"zh-Hans", U"天下大势分久必合", 5, "天下大势分|久必合|"},
             {"zh-Hans", U"天下大势分，久", 5, "天下大势|分，久|"},
             {"zh-Hans", U"天下大势（分）", 5, "天下大势|（分）|"},
             {"zh-Hans", U"攻击力1200", 5, "攻击力|1200|"},
             {"ja", U"英雄の物語はすべてここから始まります。", 14,
              "英雄の物語はすべてここから|始まります。|"},
             {"ja", U"武将のエネルギーをコンピューターで", 10, "武将のエネルギーを|コンピューターで|"},
             {"ja", U"ちょっと待って", 5, "ちょっと|待って|"},
         }},
        // The phrase breaker alone would end these lines at 進んでくだ|, 見てみま|, 敵の本陣を倒|, それを見|,
        // ゲームを渡し|, 勝ち抜く術をお|.
        {"a Japanese word keeps its kana and endings",
         {
             {"ja", U"進んでください。", 6, "進んで|ください。|"},
             {"ja", U"何が必要か見てみましょう。", 10, "何が必要か|見てみましょう。|"},
             {"ja", U"敵の本陣を倒しましょう。", 8, "敵の本陣を|倒しましょう。|"},
             {"ja", U"それを見つけました。", 7, "それを|見つけました。|"},
             {"ja", U"ゲームを渡してくれた人に", 7, "ゲームを|渡してくれた|人に|"},
             {"ja", U"勝ち抜く術をお教えする", 7, "勝ち抜く|術をお教えする|"},
         }},
        {"Chinese and Japanese lines are evened out rather than end in one character or a short line",
         {
             {"zh-Hans", U"请打开故事模式。", 7, "请打开故|事模式。|"},
             {"zh-Hant", U"號召天下起兵。", 6, "號召天下|起兵。|"},
             {"zh-Hant", U"號召天下起兵。\n戰利品！", 6, "號召天下|起兵。|戰利品！|"},
             {"zh-Hans", U"一二三四五六七八九十。", 5, "一二三四|五六七八|九十。|"},
             {"zh-Hans", U"夏侯惇已经可以升星了，请打开这张卡牌。", 17,
              "夏侯惇已经可以升星了，|请打开这张卡牌。|"},
             {"ja", U"私がお教えできるのはここまでです、殿。", 17,
              "私がお教えできるのは|ここまでです、殿。|"},
             {"en", U"abcd e", 5, "abcd|e|"},
         }},
    };
    return rules;
}

TEST(TextLayout, BreaksLinesByTheRulesOfEachLanguage) {
    for (const Rule& rule : Rules()) {
        SCOPED_TRACE(rule.name);
        for (const Case& given : rule.cases)
            EXPECT_EQ(Broken(given), given.lines) << base::ToUtf8(given.text);
    }
}

std::vector<std::string>& GameNames() {
    static std::vector<std::string> names;
    return names;
}
std::vector<std::string> ProvideGameNames() {
    return GameNames();
}

// Text may be laid out before the game's data, and so its names, are loaded.
TEST(TextLanguage, AsksForNamesAgainUntilThereAreSome) {
    TextLanguage::SetNamesProvider(&ProvideGameNames);
    EXPECT_TRUE(TextLanguage::Rules().keptWhole.empty());
    GameNames() = {"马超"};
    EXPECT_EQ(TextLanguage::Rules().keptWhole, std::vector<std::u32string>{U"马超"});
    TextLanguage::SetNamesProvider(nullptr);
}

}  // namespace
}  // namespace kit
