/*
 * Turns game events into saved counters and tells listeners about their new totals. Init registers
 * a handler for each event of interest; the handler picks a counter from the card, level or
 * difficulty and passes it to StatisticsAdd or StatisticsUpdateMax. Both end in StatisticsSet,
 * which stores the total and then fires the statistics event. Check takes another path to
 * StatisticsSet: it recounts from the saved cards and levels. Handlers and recount share the same
 * counter-picking helpers, so they agree on what belongs where.
 */
#include "systems/progress/StatisticsMgr.h"

#include <algorithm>

#include "base/FirstUse.h"
#include "base/Numbers.h"
#include "core/DebugManager.h"
#include "data/records/item/EquipmentInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "engine/Log.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/LevelInstInfo.h"

namespace Tavrin {
namespace {

using enum EStatisticsEvent;
using Counter = std::optional<EStatisticsEvent>;
using Tally = std::map<EStatisticsEvent, int>;

constexpr int kMostCountedStars = 7;
constexpr int kDifficultyCount = 3;

constexpr std::pair<int, EStatisticsEvent> kLevelThresholds[] = {
    {30, HeroLevel30Count}, {40, HeroLevel40Count}, {50, HeroLevel50Count}};

// The runs of counters that the save can tell, first to last, in the order in which the recount stores them.
constexpr std::pair<EStatisticsEvent, EStatisticsEvent> kRecounted[] = {
    {HeroStar1Count, HeroLevel50Count},
    {HeroCount, CardAllCount},
    {LevelWeiNormalStarCount, LevelJinMareStarCount},
    {ModeFreeNormalStarCount, ModeChallengeFieldStarCount}};

// Steps by number, so the counters of a run must stay consecutive in the enumeration.
EStatisticsEvent Offset(EStatisticsEvent counter, int steps) {
    return static_cast<EStatisticsEvent>(static_cast<int>(counter) + steps);
}

// Of `length` consecutive counters, the one for `place`, which counts from 1.
Counter InRun(Counter first, int length, int place) {
    // With a length of 3, place 1 gives the first counter and place 3 the one two further on.
    // Places 0 and 4 give none, as does a missing first counter, which lets callers pass on a
    // failed lookup.
    return first && place >= 1 && place <= length ? Counter(Offset(*first, place - 1)) : std::nullopt;
}

// A card of any other kind has no counter here, and the callers then skip it.
Counter ByCardKind(const HeroInfo& card, EStatisticsEvent hero, EStatisticsEvent machine,
                   EStatisticsEvent tactic) {
    if (card.subType() == "yx") return hero;
    if (card.subType() == "gq") return machine;
    return card.subType() == "zs" ? Counter(tactic) : std::nullopt;
}

Counter OwnedCounter(const HeroInfo& card) {
    return ByCardKind(card, HeroCount, QXCount, ZSCount);
}

Counter StarCounter(const HeroInfo& card, int star) {
    // Stars 1 to 7 have a counter in the run of the card's kind; a higher star gives none.
    return InRun(ByCardKind(card, HeroStar1Count, QXStar1Count, ZSStar1Count), kMostCountedStars, star);
}

// The thresholds that a hero passes on the way from one level to another.
std::vector<EStatisticsEvent> LevelCounters(const HeroInfo& card, int from, int to) {
    std::vector<EStatisticsEvent> counters;
    for (const auto& [threshold, counter] : kLevelThresholds) {
        // The start is excluded and the end included, so successive rises never count a threshold
        // twice. From 29 to 41 passes 30 and 40; from 30 to 40 passes only 40. Cards of other
        // kinds pass none.
        if (card.subType() == "yx" && from < threshold && threshold <= to) counters.push_back(counter);
    }
    return counters;
}

Counter FirstStoryCounter(const std::string& camp) {
    if (camp == "wei") return LevelWeiNormalStarCount;
    if (camp == "shu") return LevelShuNormalStarCount;
    if (camp == "wu") return LevelWuNormalStarCount;
    return camp == "jin" ? Counter(LevelJinNormalStarCount) : std::nullopt;
}

Counter ChallengeCounter(LevelInfo::eFightMode mode) {
    switch (mode) {
        case LevelInfo::eFightMode::gong: return ModeChallengeAtkStarCount;
        case LevelInfo::eFightMode::shou: return ModeChallengeDefStarCount;
        case LevelInfo::eFightMode::duigong: return ModeChallengeFieldStarCount;
        case LevelInfo::eFightMode::tuxi: return ModeChallengeRushStarCount;
        default: return std::nullopt;
    }
}

// Story and free levels have one counter for each of three difficulties, counted from 1. Challenge
// levels go by fight mode instead, and their difficulty plays no part.
Counter LevelStarCounter(const LevelInfo& level, eInstanceLevelType type) {
    const int diff = static_cast<int>(level.diff());
    switch (type) {
        case eInstanceLevelType::story: return InRun(FirstStoryCounter(level.camp()), kDifficultyCount, diff);
        case eInstanceLevelType::free: return InRun(ModeFreeNormalStarCount, kDifficultyCount, diff);
        case eInstanceLevelType::challenge: return ChallengeCounter(level.fightMode());
        default: return std::nullopt;
    }
}

// An unknown name is logged and gives null, which the handlers take as a reason to stop. A missing
// argument throws from at.
std::shared_ptr<HeroInfo> CardOf(const GameEventArgs& args, const std::string& handler) {
    auto card = HeroInfo::datasByName()[args.at(0).AsText()];
    if (!card) engine::Log::Info("error: " + handler + " : can't find cardName: " + args.at(0).AsText());
    return card;
}

void TallyCards(Tally& tally) {
    for (const auto& owned : HeroInstInfo::datas().All()) {
        const auto card = owned->heroInfo();
        if (!card) {
            engine::Log::Warning("the saved card " + owned->name() + " has no row and is not counted");
            continue;
        }
        ++tally[CardAllCount];
        if (const Counter counter = OwnedCounter(*card)) ++tally[*counter];
        // Starting from 0 collects all the thresholds the card has ever passed: level 45 adds to
        // the counters of 30 and 40.
        for (const EStatisticsEvent counter : LevelCounters(*card, 0, owned->level())) ++tally[counter];
        // A card counts for each star up to its own, as if it had been raised step by step: 3
        // stars add one to the counters of stars 1, 2 and 3. The cap keeps the loop within the
        // run.
        for (int star = 1; star <= std::min(owned->star(), kMostCountedStars); ++star) {
            if (const Counter counter = StarCounter(*card, star)) ++tally[*counter];
        }
    }
}

void TallyLevels(Tally& tally) {
    for (const auto& result : LevelInstInfo::datas().All()) {
        const auto level = result->levelInfo();
        if (!level) {
            engine::Log::Warning("the saved level " + result->name() + " has no row and is not counted");
            continue;
        }
        // A mode that cannot be parsed becomes invalid, for which LevelStarCounter gives no
        // counter, so the level is left out.
        const auto type =
            base::ParseEnum<eInstanceLevelType>(result->mode()).value_or(eInstanceLevelType::invalid);
        // Level counters add up stars, not levels: results of 2 and 3 stars in one group give 5.
        if (const Counter counter = LevelStarCounter(*level, type)) tally[*counter] += result->star();
    }
}

}  // namespace

StatisticsMgr::StatisticsMgr() {
    Init();
}

StatisticsMgr& StatisticsMgr::inst() {
    return base::FirstUse<StatisticsMgr>();
}

void StatisticsMgr::Init() {
    // Binds a handler to this object, so that the table below needs only the event and the method.
    const auto listen = [this](EGameEvent event, void (StatisticsMgr::*handler)(const GameEventArgs&)) {
        GameEventMgr::inst().RegisterGameEvent(event, {this, handler});
    };
    listen(EGameEvent::CostDiamond, &StatisticsMgr::Statistics_OnCostDiamond);
    listen(EGameEvent::CostGold, &StatisticsMgr::Statistics_OnCostGold);
    listen(EGameEvent::PassLevel, &StatisticsMgr::Statistics_OnPassLevel);
    listen(EGameEvent::CardLevelUp, &StatisticsMgr::Statistics_OnCardLevelUp);
    listen(EGameEvent::CardRankUp, &StatisticsMgr::Statistics_OnCardRankUp);
    listen(EGameEvent::EquipRankUp, &StatisticsMgr::Statistics_OnEquipRankUp);
    listen(EGameEvent::GetNewTreasure, &StatisticsMgr::Statistics_OnGetNewTreasure);
    listen(EGameEvent::GetNewCard, &StatisticsMgr::Statistics_OnGetNewCard);
    listen(EGameEvent::UnifyEnd, &StatisticsMgr::Statistics_OnUnifyEnd);
    listen(EGameEvent::Sign, &StatisticsMgr::Statistics_OnSign);
    listen(EGameEvent::Endless, &StatisticsMgr::Statistics_OnEndless);
}

void StatisticsMgr::RegisterStatisticsEvent(DelEventCallback callback) {
    statisticsEventCallback_ += std::move(callback);
}

void StatisticsMgr::UnRegisterStatisticsEvent(const DelEventCallback& callback) {
    statisticsEventCallback_ -= callback;
}

void StatisticsMgr::clear() {
    statisticsEventCallback_.Clear();
}

void StatisticsMgr::TriggerStatisticsEvent(EStatisticsEvent counter, int count) {
    statisticsEventCallback_({counter, count});
}

void StatisticsMgr::StatisticsSet(EStatisticsEvent counter, int value) {
    // The total is stored before the listeners hear of it, so one that reads the save finds the
    // new number. They run inside the transaction, which ties their own changes to the counter's.
    SaveTransaction::Run([&] {
        StatisticsInstInfo::SetStatisticsInstInfo(counter, value);
        TriggerStatisticsEvent(counter, value);
    });
}

void StatisticsMgr::StatisticsAdd(EStatisticsEvent counter, int amount) {
    // Saturation holds a total at the limit of int, where plain addition would overflow.
    StatisticsSet(counter, base::SaturatingAdd(StatisticsInstInfo::GetStatisticsCount(counter), amount));
}

void StatisticsMgr::StatisticsUpdateMax(EStatisticsEvent counter, int value) {
    const auto stored = StatisticsInstInfo::byID(static_cast<int>(counter));
    // A counter with no record yet is written whatever the value, even 0. With 120 stored, 90 does
    // nothing and 150 replaces it.
    if (!stored || stored->count() < value) StatisticsSet(counter, value);
}

void StatisticsMgr::Check() {
    Tally tally;
    TallyCards(tally);
    TallyLevels(tally);
    // Tallying is finished before the first write, and the outer transaction joins the separate
    // StatisticsSet calls into one change.
    SaveTransaction::Run([&] {
        for (const auto& [first, last] : kRecounted) {
            for (EStatisticsEvent counter = first; counter <= last; counter = Offset(counter, 1)) {
                // A counter that the tally never touched reads as 0 here, so an outdated number is
                // cleared as well. Listeners are told of each counter, changed or not.
                StatisticsSet(counter, tally[counter]);
            }
        }
    });
}

void StatisticsMgr::Statistics_OnCostDiamond(const GameEventArgs& args) {
    StatisticsAdd(CostDiamond, args.at(0).AsInt());
}

void StatisticsMgr::Statistics_OnCostGold(const GameEventArgs& args) {
    StatisticsAdd(CostGold, args.at(0).AsInt());
}

void StatisticsMgr::Statistics_OnPassLevel(const GameEventArgs& args) {
    // Only the improvement counts: going from 1 star to 3 adds 2, and a repeat with the same or
    // fewer stars adds nothing.
    const int gained = args.at(3).AsInt() - args.at(2).AsInt();
    const auto level = LevelInfo::datasByName()[args.at(0).AsText()];
    if (gained <= 0 || !level) return;
    if (const Counter counter = LevelStarCounter(*level, args.at(1).As<eInstanceLevelType>())) {
        StatisticsAdd(*counter, gained);
    }
}

void StatisticsMgr::Statistics_OnCardLevelUp(const GameEventArgs& args) {
    const int from = args.at(1).AsInt();
    const int to = args.at(2).AsInt();
    // The levels are compared first, so an event without a rise neither searches for the card nor
    // logs an error.
    const auto card = from < to ? CardOf(args, "Statistics_OnCardLevelUp") : nullptr;
    if (!card) return;
    for (const EStatisticsEvent counter : LevelCounters(*card, from, to)) StatisticsAdd(counter, 1);
}

void StatisticsMgr::Statistics_OnCardRankUp(const GameEventArgs& args) {
    const auto card = CardOf(args, "Statistics_OnCardRankUp");
    if (!card) return;
    // Only the counter of the new star moves, since the lower stars are counted by their own
    // events.
    if (const Counter counter = StarCounter(*card, args.at(1).AsInt())) StatisticsAdd(*counter, 1);
}

void StatisticsMgr::Statistics_OnEquipRankUp(const GameEventArgs& args) {
    const auto before = EquipmentInfo::datasByName()[args.at(0).AsText()];
    const auto after = EquipmentInfo::datasByName()[args.at(1).AsText()];
    if (!before || !after) {
        return DebugManager::LogError("error: Statistics_OnEquipRankUp : can't find equipment: " +
                                      args.at(before ? 1 : 0).AsText());
    }
    // Only the step from ordinary to exclusive counts, so further upgrades of exclusive equipment
    // add nothing.
    if (!before->bIsExclusive() && after->bIsExclusive()) StatisticsAdd(ExclusiveCount, 1);
}

void StatisticsMgr::Statistics_OnGetNewTreasure(const GameEventArgs&) {
    StatisticsAdd(TreasureCount, 1);
}

void StatisticsMgr::Statistics_OnGetNewCard(const GameEventArgs& args) {
    const auto card = HeroInfo::datasByName()[args.at(0).AsText()];
    if (!card) return;
    if (const Counter counter = OwnedCounter(*card)) StatisticsAdd(*counter, 1);
    // The overall count includes cards whose kind has no counter of its own, as TallyCards does.
    StatisticsAdd(CardAllCount, 1);
}

void StatisticsMgr::Statistics_OnUnifyEnd(const GameEventArgs& args) {
    // Difficulties 1 to 3 have a counter; any other number is ignored.
    if (const Counter counter = InRun(ModeUnifyNormalCount, kDifficultyCount, args.at(0).AsInt())) {
        StatisticsAdd(*counter, 1);
    }
}

void StatisticsMgr::Statistics_OnSign(const GameEventArgs&) {
    StatisticsAdd(SignDay, 1);
}

// Only a camp's exact name counts.
void StatisticsMgr::Statistics_OnEndless(const GameEventArgs& args) {
    constexpr std::string_view kCamps[] = {"wei", "shu", "wu", "jin", "qun", "all"};
    const std::string camp = args.at(0).AsText();
    // This test must come before the parse below, whose result is used without checking that it
    // holds a value.
    if (std::ranges::find(kCamps, camp) == std::end(kCamps)) return;
    // An endless score is a best, not a sum, so a lower one leaves the counter alone.
    StatisticsUpdateMax(*base::ParseEnum<EStatisticsEvent>("Endless_" + camp), args.at(1).AsInt());
}

}  // namespace Tavrin
