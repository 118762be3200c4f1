#include "drive/Fights.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "base/Lifetime.h"
#include "base/Text.h"
#include "battle/scene/level/LevelComponentBase.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/CombatInstInfo.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "data/records/level/ChapterAwardInfo.h"
#include "data/records/level/LevelInfo.h"
#include "data/records/meta/HeroShopInfo.h"
#include "data/records/meta/ShopItemInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "drive/Gestures.h"
#include "drive/Script.h"
#include "drive/Sight.h"
#include "drive/VirtualGame.h"
#include "engine/time/Time.h"
#include "player/records/AchievementInstInfo.h"
#include "player/records/AwardInstInfo.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "player/save/SaveTransaction.h"
#include "systems/progress/AchievementMgr.h"
#include "ui/battle/combat/CombatPanel.h"
#include "ui/battle/hand/AutoCombatBehaviour.h"
#include "ui/battle/hand/BattleHand.h"
#include "ui/battle/hand/HeroGridItem.h"
#include "ui/battle/levels/LevelEntry.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/awards/AwardPanel.h"
#include "ui/meta/shop/ShopOffers.h"

namespace drive {
namespace {

using namespace Tavrin;

// Far more than any screen takes to come up or go.
constexpr float kScreenSeconds = 30;
// The longest battle, with room for its closing lines.
constexpr float kBattleSeconds = 600;
constexpr float kScriptStepSeconds = 2;
constexpr int kMiddleLane = 2;
// The experience draughts, weakest first, as the feeding screen lists them.
constexpr const char* kDraughts[] = {"shinianzhenlu", "bainianzhenlu", "qiannianzhenlu", "wannianzhenlu"};

enum class Player { automatic, cheapest, idle };

Player PlayerNamed(const std::string& name) {
    if (name == "auto") return Player::automatic;
    if (name == "cheapest") return Player::cheapest;
    if (name == "idle") return Player::idle;
    throw std::runtime_error("a player is auto, cheapest or idle");
}

// Clicks the target where a press would reach it. False when it does not show or is covered.
bool ClickIfShown(VirtualGame& game, std::string_view target) {
    for (const Sighting& match : LookFor(target)) {
        if (const std::optional<engine::Vec2> point = PressPoint(match)) {
            Click(game, *point);
            return true;
        }
    }
    return false;
}

void Await(VirtualGame& game, const std::function<bool()>& condition, float seconds, std::string_view what) {
    if (!game.WaitFor(condition, seconds)) throw std::runtime_error(fmt::format("{} does not come", what));
}

bool IsOnTop(PanelDef panel) {
    return UIManager::getTopPanel() == panel;
}

// Listens for the end of one battle, and counts who took the field before it.
class BattleWatch : public base::Tracked {
public:
    BattleWatch() { Messenger::AddListener(Messenger::eEvent::levelend, this, &BattleWatch::OnLevelEnd); }
    ~BattleWatch() { Messenger::RemoveListener(Messenger::eEvent::levelend, this, &BattleWatch::OnLevelEnd); }

    bool Ended() const { return result_.has_value(); }
    bool Won() const { return result_ == LevelComponentBase::kWon; }
    // A lost battle earns none, whatever the clock left.
    int Stars() const { return Won() ? stars_ : 0; }
    float Seconds() const { return seconds_; }
    int Spawned(const std::string& faction) const {
        return std::ranges::count(seen_, faction, &Unit::faction);
    }

    // Units are named with a running number, so a name is seen once however long the unit stands.
    void TakeRollCall() {
        for (const AvatarPtr& unit : AvatarManager::GetInstance().GetAvatarList()) {
            const engine::SceneObject* holder = unit->Owner().Get();
            if (holder && !unit->IsBuilding() && !unit->Data()->unbeatable())
                seen_.insert({holder->Name(), unit->InstData().faction});
        }
    }

private:
    struct Unit {
        std::string name;
        std::string faction;
        auto operator<=>(const Unit&) const = default;
    };

    void OnLevelEnd(int result) {
        result_ = result;
        stars_ = CombatInstInfo::self()->star();
        seconds_ = GameManager::LevelSys().LevelUseSeconds;
    }

    std::optional<int> result_;
    int stars_ = 0;
    float seconds_ = 0;
    std::set<Unit> seen_;
};

void ChooseLevel(const LevelInfo& level) {
    SystemLevelInfo& chosen = SystemLevelInfo::self();
    chosen.SetCurInstLevelType(eInstanceLevelType::story);
    chosen.CurDiff = level.diff();
    const auto camp = base::ParseEnum<ECampType>(level.camp());
    const auto deck = camp ? HeroGroupInstInfo::GetDefaultHeroGroup(*camp) : nullptr;
    if (!deck) throw std::runtime_error("the player has no deck for " + level.camp());
    chosen.SetCurHeroGroup(deck);
}

void SetAuto(bool on) {
    if (AutoCombatBehaviour::AutoCombat() != on)
        CombatPanel::Inst()->GetComponent<AutoCombatBehaviour>()->SwitchAuto();
}

// The lane with the most enemies on it; the middle one when none has more.
int BusiestLane() {
    const SystemLevel& level = GameManager::LevelSys();
    int busiest = 0;
    int most = -1;
    for (const int lane : {kMiddleLane, 1, 3}) {
        const int enemies = AvatarManager::GetInstance().GetAvatarsCountInWay(lane, "evil");
        if (level.isWayEnabled(lane) && enemies > most) std::tie(busiest, most) = std::tie(lane, enemies);
    }
    return busiest;
}

// The simplest player who plays at all: the cheapest unit in hand, once it is affordable, onto the busiest
// lane.
void PlayCheapestCard() {
    HeroGridItem* cheapest = nullptr;
    for (HeroGridItem* card : CombatPanel::Inst()->Hand().HeroGridList()) {
        if (card && card->Hero() && !card->IsTactic() && (!cheapest || card->Cost() < cheapest->Cost()))
            cheapest = card;
    }
    const int lane = BusiestLane();
    if (!cheapest || lane == 0 || !cheapest->CheckFeiEnough(false)) return;
    cheapest->SetClickItem();
    cheapest->OnCombatPanelClicked(GameManager::LevelSys().getWayPointByRandom(lane, false));
}

// A speed of the battle's button, as x1, x2 or x4.
int SpeedNamed(const std::string& name) {
    for (const int speed : {1, 2, 4}) {
        if (name == fmt::format("x{}", speed)) return speed;
    }
    throw std::runtime_error("a speed is x1, x2 or x4");
}

void EnterBattle(VirtualGame& game, const LevelInfo& level, int speed) {
    Await(
        game, [] { return IsOnTop(PanelDef::Home); }, kScreenSeconds, "the home screen");
    ChooseLevel(level);
    LevelComponentBase::OpenPanel(eInstanceLevelType::story);
    LevelEntry::Enter(eInstanceLevelType::story, level.name(), PanelDef::Home);
    const auto clockRuns = [&] {
        ClickIfShown(game, "btnSkip");
        return IsOnTop(PanelDef::Combat) && !GameManager::LevelSys().bPause && LookFor("CombatReady").empty();
    };
    Await(game, clockRuns, kScreenSeconds, "the battle");
    while (CombatInstInfo::timeScale() != speed) CombatInstInfo::SwitchTimeScale();
}

void FightToTheEnd(VirtualGame& game, Player player, BattleWatch& watch) {
    SetAuto(player == Player::automatic);
    float nextPlay = 0;
    const auto ended = [&] {
        watch.TakeRollCall();
        const float now = GameManager::LevelSys().LevelUseSeconds;
        if (player == Player::cheapest && now >= nextPlay) {
            PlayCheapestCard();
            nextPlay = now + kScriptStepSeconds;
        }
        return watch.Ended();
    };
    Await(game, ended, kBattleSeconds, "the battle's end");
    SetAuto(false);
}

// Past the closing lines and a new card's screen, and from the result back home.
void LeaveBattle(VirtualGame& game) {
    const auto home = [&] {
        for (const char* button :
             {"btnSkip", "NewCardPanel/bgCollider", "WinReturnBtn", "LoseReturnBtn", "StoryLevelPanel/back"})
            ClickIfShown(game, button);
        return IsOnTop(PanelDef::Home);
    };
    Await(game, home, kScreenSeconds, "the way home");
}

// Claims every box of a story chapter on normal that the stars have opened, by its own button.
void ClaimChapterBoxes(VirtualGame& game) {
    for (const auto& chapter : ChapterAwardInfo::datas().All()) {
        const auto camp = base::ParseEnum<ECampType>(chapter->camp());
        if (!camp || *camp == ECampType::all) continue;
        for (int box = 1; box <= AwardInstInfo::MaxAward; ++box) {
            using eAwardType = AwardInstInfo::eAwardType;
            if (!AwardInstInfo::canGetAward(chapter, eAwardType::story, LevelInfo::eDiff::normal, box))
                continue;
            AwardPanel::show(*camp, LevelInfo::eDiff::normal, chapter->chapterId(), box, eAwardType::story);
            // The button takes no press while the box slides in, so it is pressed until the box closes.
            const auto claimed = [&] {
                if (!IsOnTop(PanelDef::Award)) return true;
                ClickIfShown(game, "GetAwardBtn");
                return false;
            };
            Await(game, claimed, kScreenSeconds, "the box to close");
        }
    }
}

// Takes the award of every finished achievement; a chain's next step may be finished already.
void ClaimAchievements() {
    for (bool claimed = true; claimed;) {
        claimed = false;
        for (const auto& task : AchievementMgr::inst().ListShownTasks()) {
            if (task->TaskStatus() != ETaskStatus::Completed) continue;
            AchievementMgr::inst().GetAchievementAward(task->id());
            claimed = true;
        }
    }
}

// The shop's cards that the player can pay for.
void BuyCards() {
    for (const auto& offer : HeroShopInfo::getHeros()) {
        if (ItemInstInfoBase::GetItemCount(offer->moneyType()) >= offer->price())
            HeroShopInfo::Buy(offer->name());
    }
}

// New cards of the deck's camp, and machines and tactics, which belong to none, join it while it has room.
void FillDeck(HeroGroupInstInfo& deck) {
    for (const HeroInstInfo::Ptr& card : HeroInstInfo::Owned()) {
        const std::string camp = card->heroInfo() ? card->heroInfo()->camp() : "";
        if (camp.empty() || base::ParseEnum<ECampType>(camp) == deck.campType()) deck.AddCard(card);
    }
}

std::vector<HeroInstInfo::Ptr> DeckHeroes(const HeroGroupInstInfo& deck) {
    std::vector<HeroInstInfo::Ptr> heroes;
    for (const std::string& name : deck.listCardNames()) {
        const auto card = HeroInstInfo::byName(name);
        if (card && card->heroInfo() && card->heroInfo()->subType() == "yx") heroes.push_back(card);
    }
    return heroes;
}

// One draught at a time to the least experienced hero, weakest draughts first, as far as they go.
void FeedDraughts(const std::vector<HeroInstInfo::Ptr>& heroes) {
    const auto below = [](const HeroInstInfo::Ptr& a, const HeroInstInfo::Ptr& b) {
        return std::pair(a->level(), a->exp()) < std::pair(b->level(), b->exp());
    };
    for (const char* draught : kDraughts) {
        for (auto stock = ItemInstInfo::byName(draught); stock && stock->count() > 0;) {
            const auto hungriest = std::ranges::min_element(heroes, below);
            if (hungriest == heroes.end() || (*hungriest)->level() >= ConfigInstInfo::HeroMaxLevel()) return;
            SaveTransaction::Run([&] {
                (*hungriest)->addExp(stock->itemInfo()->effectParamInt());
                ItemInstInfo::SetCount(draught, stock->count() - 1, true);
            });
        }
    }
}

// Stars first, as they need the rarer materials, then every piece of equipment a rank at a time, round the
// deck, while the materials and the gold last.
void RankUp(const std::vector<HeroInstInfo::Ptr>& heroes) {
    for (const HeroInstInfo::Ptr& hero : heroes) {
        while (hero->HeroCanRankUp() && hero->HeroRankUp()) {
        }
    }
    for (bool ranked = true; ranked;) {
        ranked = false;
        for (const HeroInstInfo::Ptr& hero : heroes) {
            for (const eEquipPos pos : HeroInstInfo::kEquipPositions)
                ranked = (hero->GetEquipCanRankUp(pos) && hero->EquipRankUp(pos)) || ranked;
        }
    }
}

// One line: the purse, then each card of the deck as name level/stars/equipment ranks.
void PrintHoldings(const std::string& campName, const HeroGroupInstInfo& deck) {
    std::vector<std::string> cards;
    for (const std::string& name : deck.listCardNames()) {
        const auto card = HeroInstInfo::byName(name);
        if (!card) continue;
        std::string ranks;
        for (const eEquipPos pos : HeroInstInfo::kEquipPositions)
            ranks += std::to_string(card->GetEquipRank(pos));
        cards.push_back(fmt::format("{} {}/{}*/{}", name, card->level(), card->star(), ranks));
    }
    fmt::print("grow\t{}\tgold {}\tbuns {}\t{}\n", campName, ItemInstInfoBase::GetItemCount("jinbi"),
               ItemInstInfoBase::GetItemCount("baozi"), base::Join(cards, ", "));
}

}  // namespace

void DoFight(VirtualGame& game, Words& words) {
    const std::string levelName = words.Word();
    const auto level = LevelInfo::datasByName()[levelName];
    if (!level) throw std::runtime_error("there is no level " + levelName);
    const std::string playerName = words.Word();
    const Player player = PlayerNamed(playerName);
    std::string next = words.AtEnd() ? "" : words.Word();
    int speed = 1;
    if (next.starts_with('x')) {
        speed = SpeedNamed(next);
        next = words.AtEnd() ? "" : words.Word();
    }

    BattleWatch watch;
    EnterBattle(game, *level, speed);
    FightToTheEnd(game, player, watch);
    LeaveBattle(game);
    const std::string result = watch.Won() ? "won" : "lost";
    fmt::print("fight\t{}\t{}\t{}\t{:.0f} s\t{} stars\t{} units\t{} enemies\n", levelName, playerName, result,
               watch.Seconds(), watch.Stars(), watch.Spawned("player"), watch.Spawned("evil"));
    if (!next.empty() && next != result) throw std::runtime_error("the battle was " + result);
}

void DoGrow(VirtualGame& game, Words& words) {
    const std::string campName = words.Word();
    const auto camp = base::ParseEnum<ECampType>(campName);
    const auto deck = camp ? HeroGroupInstInfo::GetDefaultHeroGroup(*camp) : nullptr;
    if (!deck) throw std::runtime_error("the player has no deck for " + campName);
    const std::string bundleName = words.AtEnd() ? "" : words.Word();
    const auto saved = ShopItemInfo::panels()[bundleName];
    if (!bundleName.empty() && !saved) throw std::runtime_error("the shop has no " + bundleName);
    Await(
        game, [] { return IsOnTop(PanelDef::Home); }, kScreenSeconds, "the home screen");
    ClaimChapterBoxes(game);
    ClaimAchievements();
    // The player buys no cards while it saves for a bundle.
    const bool bought = saved && ShopOffers::BuyBundle(*saved);
    if (saved) fmt::print("bundle\t{}\t{}\n", bundleName, bought ? "bought" : "short");
    if (!saved || bought) BuyCards();
    FillDeck(*deck);
    const std::vector<HeroInstInfo::Ptr> heroes = DeckHeroes(*deck);
    FeedDraughts(heroes);
    RankUp(heroes);
    // Past the screens of the new cards, back home.
    const auto home = [&] {
        ClickIfShown(game, "NewCardPanel/bgCollider");
        return IsOnTop(PanelDef::Home);
    };
    Await(game, home, kScreenSeconds, "the home screen");
    PrintHoldings(campName, *deck);
}

void DoBuy(VirtualGame& game, Words& words) {
    const std::string name = words.Word();
    const auto bundle = ShopItemInfo::panels()[name];
    if (!bundle) throw std::runtime_error("the shop has no " + name);
    if (!ShopOffers::BuyBundle(*bundle)) throw std::runtime_error("it cannot be bought");
    game.Wait(0.1f);
}

}  // namespace drive
