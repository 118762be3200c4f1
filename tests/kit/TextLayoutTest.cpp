/*
 * Checks where text is broken into lines, language by language, and when the names that must stay
 * whole are fetched. A table holds the rules with sample texts; a helper lays out a sample with a
 * fixed width per character and writes the lines as one string, which is compared with the
 * expected one. As the measure is fixed, the widths in the table are plain counts of characters
 * and the results depend on no font.
 */
#include <gtest/gtest.h>

#include "base/Utf8.h"
#include "kit/widgets/text/TextLanguage.h"
#include "kit/widgets/text/TextLayout.h"

namespace kit {
namespace {

// One text to lay out and the lines it must give. The same text may stand in the table more than
// once, with another width or other names, to show what that changes.
struct Case {
    std::string language;
    // UTF-32, so that a position in the text is a character: 天下 has length 2 here, but 6 in UTF-8.
    std::u32string text;
    // The most characters a line may hold, the limit included: "ab cd" fills a width of 5 and
    // stays whole.
    float width;
    // The mark is for a break inside a word, not at its end: "abcdefghijkl" at 5 gives
    // "abcde~|fghij~|kl|", where the last piece has none.
    std::string lines;  // Each line ends in "|", a cut one in "~|".
    // Names that may not be parted while they fit. "Tocado de Liu Bei" at 14 breaks after "Liu",
    // but with "Liu Bei" listed already after "de". "Sun Shangxiang" has 14 characters, so at 8 it
    // is parted all the same, first at its space and then inside the longer word.
    std::vector<std::u32string> keptWhole = {};
};

// Every character is one unit wide.
std::string Broken(const Case& given) {
    std::string lines;
    const std::u32string_view text = given.text;
    // The measure is asked by position and answers 1 each time, and the language and names go in
    // as the rules of the layout.
    for (const TextLine& line :
         BreakLines(text, given.width, [](size_t) { return 1.f; }, {given.language, given.keptWhole})) {
        // Writes only what lies between begin and end, so spaces dropped at a break are missing
        // from the result: "ab cd   ef" at 5 becomes "ab cd|ef|".
        lines += base::ToUtf8(text.substr(line.begin, line.end - line.begin)) + (line.cut ? "~|" : "|");
        // The width must cover the characters kept and no dropped space: in "abcde \nf" the first
        // line is 5 wide, not 6.
        EXPECT_EQ(line.width, static_cast<float>(line.end - line.begin)) << base::ToUtf8(text);
    }
    return lines;
}

// Each rule of the breaker, with the texts that show it.
struct Rule {
    // Shown with a failure, so it states the rule as a sentence.
    const char* name;
    // The cases of one rule belong together: some show it at work, others where it gives way, as
    // when a word is longer than the line.
    std::vector<Case> cases;
};

// Built on the first call and kept for the rest of the run. To add a case, count the characters of
// each expected line against the width; punctuation and inner spaces count as one each.
const std::vector<Rule>& Rules() {
    // The rules pull against each other, so a change to one may move lines under another. Filling
    // lines as far as they go would give "请打开故事模式。" at 7 a last line of one or two characters;
    // evened out it is 5 and 3. An address of 28 characters at 10 has to be cut, into 10, 10 and
    // 8. Empty text still gives one empty line, and a final newline opens another: "a\n\nb\n"
    // makes four lines.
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
             {"ko", U"설정(언어, 음악, 효과음 등)을 지웁니다.", 17,
              "설정(언어, 음악, 효과음|등)을 지웁니다.|"},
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
             {"zh-Hans", U"天下大势分久必合", 5, "天下大势|分久必合|"},
             {"zh-Hans", U"刘备关羽张飞，出发", 6, "刘备关羽|张飞，出发|"},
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
        {"Chinese and Japanese lines are evened out rather than end in one character or a short line, at the "
         "ends of clauses where they serve",
         {
             {"zh-Hans", U"请打开故事模式。", 7, "请打开故事|模式。|"},
             {"zh-Hant", U"號召天下起兵。", 6, "號召天下|起兵。|"},
             {"zh-Hant", U"號召天下起兵。\n戰利品！", 6, "號召天下|起兵。|戰利品！|"},
             {"zh-Hans", U"主公，欢迎！天下大乱，且让我为您引路。", 7,
              "主公，欢迎！|天下大乱，|且让我为您|引路。|"},
             {"zh-Hans", U"夏侯惇已经可以升星了，请打开这张卡牌。", 17,
              "夏侯惇已经可以升星了，|请打开这张卡牌。|"},
             {"ja", U"私がお教えできるのはここまでです、殿。", 17,
              "私がお教えできるのは|ここまでです、殿。|"},
             // Evened out anywhere, these would end their first lines at 重型|兵器 and 輕|甲.
             {"zh-Hant",
              U"武將會行軍、作戰並提升等級；器械是會移動的重型兵器；戰術立即生效，可作用於一處、一路或全場。",
              41,
              "武將會行軍、作戰並提升等級；器械是會移動的重型兵器；|"
              "戰術立即生效，可作用於一處、一路或全場。|"},
             {"zh-Hant",
              U"傷害分為普通、穿刺、法術、攻城；護甲分為布衣、輕甲、重甲、建築。武將卡牌上的圖示會標明其類型"
              U"。",
              41,
              "傷害分為普通、穿刺、法術、攻城；護甲分為布衣、|"
              "輕甲、重甲、建築。武將卡牌上的圖示會標明其類型。|"},
             {"en", U"abcd e", 5, "abcd|e|"},
         }},
        // Breaking at any opportunity would end these lines at 結|束, 戰|鬥, 保|存, 能|量, 需|要, 點|擊,
        // 使|用者, 顆|星, 引|路, 战|斗, 获|得, 十三|篇, 手に|入ります, 最高|記録, クラウド|上, 낼|수,
        // 적|막사, 찾을|수.
        {"lines break between words, though the paragraph takes a line more for it",
         {
             {"zh-Hant", U"現在撤退，戰鬥將直接結束，不會獲得任何獎勵。", 20,
              "現在撤退，戰鬥將直接結束，|不會獲得任何獎勵。|"},
             {"zh-Hant", U"升星需要虎符和金幣，兩者都能在戰鬥中獲得。升星吧！", 16,
              "升星需要虎符和金幣，兩者都能|在戰鬥中獲得。升星吧！|"},
             {"zh-Hant", U"此功能需要帳號伺服器，但尚未設定。您的存檔保存在這台電腦上。", 14,
              "此功能需要帳號伺服器，但尚未|設定。您的存檔保存在這台|電腦上。|"},
             {"zh-Hant", U"每張卡牌都會消耗角落標示的能量，能量會自動恢復。", 14,
              "每張卡牌都會消耗角落標示的|能量，能量會自動恢復。|"},
             {"zh-Hant", U"將卡牌拖入或拖出牌組，至少需要6張。", 14, "將卡牌拖入或拖出牌組，至少|需要6張。|"},
             {"zh-Hant", U"且讓在下教您如何平定。點擊任意處繼續。", 12,
              "且讓在下教您如何平定。|點擊任意處繼續。|"},
             {"zh-Hant", U"請附上設定中的使用者 ID。", 8, "請附上設定中的|使用者 ID。|"},
             {"zh-Hant", U"集滿三顆星可領取", 3, "集滿|三顆星|可領取|"},
             {"zh-Hans", U"主公，欢迎！天下大乱，且让我为您引路。点击任意处继续。", 18,
              "主公，欢迎！天下大乱，且让我为您|引路。点击任意处继续。|"},
             {"zh-Hans", U"升星需要虎符和金币，都能在战斗中获得。升星吧！", 14,
              "升星需要虎符和金币，都能|在战斗中获得。升星吧！|"},
             {"zh-Hans", U"点击使用真露获得经验，按住可连续使用。", 9,
              "点击使用真露获得|经验，按住可连续|使用。|"},
             {"ja", U"戦わずに勝つための十三篇。読むのは戦う者ばかり。", 12,
              "戦わずに勝つための|十三篇。読むのは戦う|者ばかり。|"},
             {"ja", U"星を得るには虎符とゴールドが必要で、どちらも戦いで手に入ります。ランクアップです！", 16,
              "星を得るには虎符とゴールドが|必要で、どちらも戦いで|手に入ります。ランクアップです！|"},
             {"ja", U"できるだけ長く持ちこたえましょう。最高記録は勢力ごとに残ります。", 12,
              "できるだけ長く|持ちこたえましょう。|最高記録は勢力ごとに|残ります。|"},
             {"ja", U"セーブデータをアップロードしますか？クラウド上のデータは上書きされます。", 22,
              "セーブデータをアップロードしますか？|クラウド上のデータは上書きされます。|"},
             {"ko", U"카드를 라인에 끌어다 놓으면 카드를 낼 수 있습니다.", 12,
              "카드를 라인에 끌어다|놓으면 카드를|낼 수 있습니다.|"},
             {"ko", U"시간이 다 되기 전에 중앙 라인의 적 막사를 무너뜨리십시오.", 11,
              "시간이 다 되기 전에|중앙 라인의|적 막사를|무너뜨리십시오.|"},
             {"ko", U"주소를 찾을 수 없거나", 8, "주소를|찾을 수 없거나|"},
             // Breaking anywhere, this would take four lines.
             {"ja", U"勝利するたびに最大3つの星を獲得でき、最高記録が残ります。", 8,
              "勝利するたびに|最大3つの星を|獲得でき、|最高記録が|残ります。|"},
         }},
        // ICU's dictionary has none of these words: it falls apart into single characters where it lacks a
        // word, and the phrase breaker parts a compound verb and the いる of a lasting state.
        {"a word that the dictionary lacks stays whole",
         {
             {"zh-Hans", U"这里写着胜利条件、敌军和战利品。大军已就绪，出战吧！", 17,
              "这里写着胜利条件、敌军和战利品。|大军已就绪，出战吧！|"},
             {"zh-Hans",
              U"本机目前无法登录：无法使用 Google 登录，而账号服务器 https://a.example.com "
              U"只允许版本高于 1.2 的游戏以游客身份登录。",
              40,
              "本机目前无法登录：无法使用 Google 登录，而账号|服务器 https://a.example.com|"
              "只允许版本高于 1.2 的游戏以游客身份登录。|"},
             {"zh-Hans", U"存档位于游戏数据文件夹中与该账号同名的文件夹里。", 15,
              "存档位于游戏数据文件夹中|与该账号同名的文件夹里。|"},
             {"zh-Hans", U"该位置被其他文件、文件夹或链接占用", 11, "该位置被其他文件、|文件夹或链接占用|"},
             {"zh-Hans", U"董卓挟天子于洛阳，十八路诸侯兴兵讨伐，却尽数止步虎牢关前，只因吕布横戟立马。", 27,
              "董卓挟天子于洛阳，十八路诸侯兴兵讨伐，却尽数|止步虎牢关前，只因吕布横戟立马。|"},
             {"ja", U"今日のセーブデータのコピーを書き込めませんでした", 16,
              "今日のセーブデータのコピーを|書き込めませんでした|"},
             {"ja", U"その場所をふさいでいる）。", 12, "その場所を|ふさいでいる）。|"},
         }},
        {"a line breaks inside a word only where the word is longer than a line, and is cut there",
         {
             {"zh-Hans", U"账号服务器", 2, "账号|服务~|器|"},
             {"ja", U"敵を待っています。", 6, "敵を|待っています~|。|"},
         }},
        // The line breaker alone would end these lines at https://|.
        {"an address breaks nowhere while it fits on a line, and else only before a slash of its path",
         {
             {"ja", U"アカウントサーバー https://accounts.example.com:8888 に接続できませんでした", 36,
              "アカウントサーバー|https://accounts.example.com:8888 に|接続できませんでした|"},
             {"ko", U"계정 서버에 연결할 수 없었습니다: https://accounts.example.com:8888 (주소를", 36,
              "계정 서버에 연결할 수 없었습니다:|https://accounts.example.com:8888|(주소를|"},
             {"en", U"Open (https://example.com/tavrin/games).", 24,
              "Open|(https://example.com|/tavrin/games).|"},
             {"en", U"At https://[::1]:8888/a-b, not http://c", 20,
              "At|https://[::1]:8888|/a-b, not http://c|"},
             {"en", U"https://accounts.example.com", 10, "https://ac~|counts.exa~|mple.com|"},
         }},
        // The line breaker alone would end these lines after a hyphen of the id.
        {"a run in quotes without a space breaks nowhere while it fits on a line",
         {
             {"ja", U"以前のアカウント \"guest-7f3a-e5b8-0042\" のセーブデータ", 24,
              "以前のアカウント|\"guest-7f3a-e5b8-0042\" の|セーブデータ|"},
             {"en", U"The id \"guest-ab12-cd34\" is kept", 18, "The id|\"guest-ab12-cd34\"|is kept|"},
             {"en", U"The \"long-winded and-hyphenated\" way", 18, "The \"long-winded|and-hyphenated\"|way|"},
             {"en", U"\"guest-7f3a-e5b8-0042\"", 12, "\"guest-7f3a-|e5b8-0042\"|"},
         }},
    };
    // The table is static, so the reference stays valid after the return.
    return rules;
}

TEST(TextLayout, BreaksLinesByTheRulesOfEachLanguage) {
    for (const Rule& rule : Rules()) {
        // Adds the rule's name to the failures of its cases, which would otherwise show just the
        // text. The loop goes on after a failure, so one run lists all the cases that a change has
        // moved.
        SCOPED_TRACE(rule.name);
        for (const Case& given : rule.cases)
            EXPECT_EQ(Broken(given), given.lines) << base::ToUtf8(given.text);
    }
}

// The names sit behind a function because the provider is a plain function and cannot capture a
// variable of the test; both reach the same list through here.
std::vector<std::string>& GameNames() {
    static std::vector<std::string> names;
    return names;
}
// Hands out a copy, so a later change to the list is seen only by asking again.
std::vector<std::string> ProvideGameNames() {
    return GameNames();
}

// Text may be laid out before the game's data, and so its names, are loaded.
TEST(TextLanguage, AsksForNamesAgainUntilThereAreSome) {
    TextLanguage::SetNamesProvider(&ProvideGameNames);
    // The list is still empty here. This answer must not be kept as final, or names loaded later
    // would never reach the layout.
    EXPECT_TRUE(TextLanguage::Rules().keptWhole.empty());
    GameNames() = {"马超"};
    // The provider was not set again, so the name can only come from a second call to it. It goes
    // in as UTF-8 and comes out as UTF-32, the form in which the breaker compares it with text.
    EXPECT_EQ(TextLanguage::Rules().keptWhole, std::vector<std::u32string>{U"马超"});
    // The provider is shared by the whole program; taking it out keeps this test's name from tests
    // that run later.
    TextLanguage::SetNamesProvider(nullptr);
}

}  // namespace
}  // namespace kit
