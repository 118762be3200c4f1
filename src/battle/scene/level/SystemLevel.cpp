/*
 * Runs a level from its selection to the return to town, and hands what depends on the mode to the
 * active LevelComponentBase. PostEnter takes the result of entering, starts listening for units
 * that appear or die, and calls MapLoaded, which resets the state of the last play and opens the
 * dialog that leads to the ready panel. From then on Update counts the clocks and drives the
 * component, while the unit events pass building health and home buildings to CombatInstInfo.
 * BacktoTownMap ends the listening that PostEnter began.
 */
#include "battle/scene/level/SystemLevel.h"

#include <algorithm>

#include "base/Numbers.h"
#include "battle/scene/camera/CameraBehaviour.h"
#include "battle/scene/level/PvPRandom.h"
#include "battle/scene/spawn/SpawnerMgrTavrinBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/CacheManager.h"
#include "battle/units/CombatHeroInfo.h"
#include "battle/units/CombatInstInfo.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/ComponentFaction.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "core/util/CTools.h"
#include "core/util/Utility.h"
#include "data/gamedata/GameDataManager.h"
#include "data/records/item/TreasureInfo.h"
#include "data/records/level/LevelInfo.h"
#include "data/records/meta/SettingInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "player/model/PlayerLocal.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "player/records/TreasureInstInfo.h"
#include "systems/combat/SystemStatistics.h"
#include "systems/progress/GameEventMgr.h"
#include "ui/battle/combat/CombatPanel.h"
#include "ui/battle/dialog/CombatReady.h"
#include "ui/battle/dialog/DialogPanel.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {
namespace {

using eEvent = Messenger::eEvent;
using eFaction = FactionInfo::eFaction;
using eFightMode = LevelInfo::eFightMode;

constexpr int kElementStream = 11;
constexpr char kBornEffect[] = "Prefab/Effect/born";
constexpr char kSummonedBornEffect[] = "Prefab/Effect/born-1";

// Gives `invalid` when there is no current level, so callers can compare the mode without checking
// for a level first.
eFightMode CurrentFightMode() {
    const auto level = LevelComponentBase::CurrentLevelInfo();
    return level ? level->fightMode() : eFightMode::invalid;
}

bool IsPlayerSide(const AvatarBase& unit) {
    return unit.GetFactionComponent()->CurEFunction() == eFaction::player;
}

// For steps that cannot go on without a component. Update and OnAvatarDead ask for the active
// component themselves and do nothing, without an error, when there is none.
LevelComponentBase* RequireComponent() {
    LevelComponentBase* component = LevelComponentBase::ActiveComponent();
    if (!component) DebugManager::LogError("no level component is active");
    return component;
}

int ReadSweepTicketCost() {
    const auto row = SettingInfo::byName()["SweepTicketCost"];
    if (!row) return 0;
    // The column may be spelled either way: "value" is read only when "Value" is empty. Without
    // the row the cost is 0.
    return row->getIntVal(row->getStrVal("Value").empty() ? Field("value") : Field("Value"));
}

// Orders count from 0. If showCount were 4, orders 0 to 3 would be shown, 4 would be the next card
// and 5 onwards would be hidden.
CombatHeroInfo::State StateOfDeal(int order) {
    if (order < CombatHeroInfo::showCount) return CombatHeroInfo::State::show;
    return order == CombatHeroInfo::showCount ? CombatHeroInfo::State::nextShow : CombatHeroInfo::State::hide;
}

// The cards whose treasure puts them in the opening hand.
std::vector<std::string> FrontCards(const std::vector<std::string>& deck) {
    std::vector<std::string> front;
    for (const std::string& name : deck) {
        const auto owned = HeroInstInfo::byName(name);
        if (!owned) continue;
        owned->UpdateTreasureFunction();
        if (owned->ShowAtStart()) front.push_back(name);
    }
    return front;
}

void ShowBirth(const AvatarBase& unit) {
    const auto kind = base::ParseEnum<eHeroType>(unit.SubType());
    // Only these two kinds get an effect. A subtype that does not parse compares unequal to both
    // and also ends here.
    if (kind != eHeroType::yx && kind != eHeroType::gq) return;
    const auto effect = CTools::loadPrefab(unit.IsSummonAvatar ? kSummonedBornEffect : kBornEffect,
                                           AvatarManager::GetInstance().BulletRoot, unit.position(), {});
    if (effect) effect->SetPosition(unit.position());
}

}  // namespace

void SystemLevel::Init() {
    // The flag is set on the first call, so a second one neither adds the ways again nor registers
    // OnPassLevel twice.
    if (std::exchange(bInit_, true)) return;
    for (int wayId = 1; wayId <= wayCount; ++wayId) WayDatas.emplace(wayId, WayData(wayId));
    SweepTicketCost = ReadSweepTicketCost();
    LevelComponentBase::GetLevelComponent(eInstanceLevelType::story);
    GameEventMgr::inst().RegisterGameEvent(EGameEvent::PassLevel, {this, &SystemLevel::OnPassLevel});
}

void SystemLevel::OpenMainPanel(eInstanceLevelType type, int levelId, int chapterId, int /*diff*/) {
    ChapterList = GameDataManager::GetInstance().GetChapterAndLevel(type);
    LevelComponentBase::OpenPanel(type, levelId, chapterId);
}

void SystemLevel::OpenSelectEnter(const std::string& levelName) {
    if (LevelComponentBase* component = RequireComponent()) component->Enter(levelName, true);
}

// Deals the deck into CombatHeroInfo: first the cards that FrontCards picks, in deck order, then
// the rest at random. With cards A, B, C and D, of which only C is a front card, C gets order 0
// and the others follow in random order. Without a hero group the hand stays empty, because the
// old one is cleared first.
void SystemLevel::SetHero() {
    CombatHeroInfo::Clear();
    const auto& group = SystemLevelInfo::self().CurHeroGroup();
    if (!group) return;

    std::vector<std::string> remaining = group->listCardNames();
    const std::vector<std::string> front = FrontCards(remaining);
    auto nextFront = front.begin();
    int order = 0;
    while (!remaining.empty() && order < HeroGroupInstInfo::GroupCardsCountMax) {
        // The search cannot fail: front was taken from this same list, and only front cards are
        // erased until all of them have been dealt. Range excludes its upper limit, so the random
        // index stays inside the list.
        const auto card = nextFront != front.end()
                              ? std::ranges::find(remaining, *nextFront++)
                              : remaining.begin() + engine::Random::Range(0, int(remaining.size()));
        // A card without a HeroInfo record uses up no order, so the hand has no gap. It is still
        // erased below, which lets the loop end.
        if (HeroInfo::datasByName()[*card]) {
            CombatHeroInfo::AddCombatHero(*card, StateOfDeal(order), order);
            ++order;
        }
        remaining.erase(card);
    }
}

void SystemLevel::PostEnter(const base::Json& result) {
    LevelComponentBase* component = RequireComponent();
    if (!component) return;
    component->PostEnter(result);
    ReqInfo.Reset();
    GameManager::LocalPlayer().UserDataUpdate(result);
    Pause();
    // Listening starts before MapLoaded so that units added while the map is being set up also
    // reach OnAvatarAdd.
    Messenger::AddListener(eEvent::avatarDead, this, &SystemLevel::OnAvatarDead);
    Messenger::AddListener(eEvent::AvatarAdd, this, &SystemLevel::OnAvatarAdd);
    listening_ = true;
    MapLoaded();
}

void SystemLevel::BacktoTownMap() {
    // Does nothing unless PostEnter has started the listening, so it may be called repeatedly. The
    // cleared flag also makes onBuildingHPLost ignore buildings of the level that was left.
    if (!std::exchange(listening_, false)) return;
    Messenger::RemoveListener(eEvent::avatarDead, this, &SystemLevel::OnAvatarDead);
    Messenger::RemoveListener(eEvent::AvatarAdd, this, &SystemLevel::OnAvatarAdd);
}

void SystemLevel::MapLoaded() {
    LevelComponentBase* component = RequireComponent();
    // Without a level nothing is reset or shown.
    if (!component || !component->Info()) return;

    CombatPanel::Show();
    CTools::ClearLoadedObj();
    InitTreasureFunction();
    GameBehaviour::GetInstance().SetSceneObjects();
    fiveElementList.clear();
    // The clocks are cleared before the component's OnMapLoaded runs, so a time limit set from
    // there is not wiped again.
    LevelUseSeconds = 0;
    SetWaveTimeOut(0);
    SetLevelTimeOut(0);
    RevivieCount = 1;
    AvatarManager::GetInstance().TriggerAllAvatar(true);
    SpawnerMgrTavrinBehaviour::OnEnterLevel();
    GameManager::StatisticsSys().ClearCopyStatistics();
    component->OnMapLoaded();
    Messenger::Broadcast(eEvent::levelstart, component->Info());

    // Set before the dialog is shown, so that its exit can already lead on to the ready panel.
    DialogPanel::onExit() = {this, &SystemLevel::ShowReadyUI};
    UIManager::showPanel(PanelDef::Dialog);
}

// Every owned treasure counts, whether or not a card of the deck carries it.
void SystemLevel::InitTreasureFunction() {
    // ApplyTreasure adds to these totals, so they must start from zero at each level or the
    // bonuses of the last one would count again.
    feiRecover = pieceRate = moneyRate = 0;
    feiInit = pieceNumber = 0;
    TreasureList.clear();
    if (SystemLevelInfo::self().CurHeroGroup()) {
        for (const auto& owned : TreasureInstInfo::datas().All()) TreasureList.push_back(owned->name());
    }
    for (const std::string& name : TreasureList) ApplyTreasure(name);
    // Done after the loop, when feiInit holds the sum of all treasures. It is also called with 0
    // when no treasure adds to it.
    CombatInstInfo::self()->updateFei(feiInit);
}

void SystemLevel::ApplyTreasure(const std::string& name) {
    using Function = TreasureInfo::eExtraFunction;
    const auto treasure = TreasureInfo::datasByName()[name];
    if (!treasure) return;
    const auto& [function, value] = treasure->ExtraFunction();
    // All totals but feiRecover take whole numbers, and each treasure is cut off before it is
    // added: two values of 10.5 add 20, not 21.
    const int whole = base::TruncateToInt(value);
    // A function name that does not parse counts as none and changes nothing.
    switch (base::ParseEnum<Function>(function).value_or(Function::none)) {
        case Function::feiRecover: feiRecover += value; break;
        case Function::feiInit: feiInit += whole; break;
        case Function::pieceNumber: pieceNumber += whole; break;
        case Function::pieceRate: pieceRate += whole; break;
        case Function::moneyRate: moneyRate += whole; break;
        default: break;  // The others act on the card that carries the treasure.
    }
}

void SystemLevel::ShowReadyUI() {
    CombatReady::Show();
}

void SystemLevel::Update() {
    LevelComponentBase* component = LevelComponentBase::ActiveComponent();
    // A paused or ending level stands still: neither its clocks nor its component move.
    if (!component || bPause || bIsEnding) return;

    LevelUseSeconds += GameBehaviour::delt();
    // The wave clock runs only while a wave is on, and its end leads to the same LevelTimeOut as
    // the end of the level clock.
    if (Waving) CountDown(WaveRemainSeconds, WaveDurSeconds);
    CountDown(LevelRemainSeconds, LevelDurSeconds);
    if (LevelRemainSeconds == 0) return;

    component->Update();
    onTimePass(GameBehaviour::delt());
}

// Takes one frame off a clock and stops it at 0. With 0.01 seconds left, a frame of 0.016 seconds
// gives 0 and not a negative rest.
void SystemLevel::CountDown(float& remainSeconds, float durSeconds) {
    remainSeconds = std::max(0.0f, remainSeconds - engine::Time::Delta());
    // A clock without a limit also stands at 0, so the duration tells whether time has really run
    // out.
    if (remainSeconds == 0 && durSeconds > 0) LevelTimeOut();
}

// Decides the battle through the scores: in the `gong` mode the player loses the full score, and
// in the `shou` mode the `evil` side does. Other modes leave the scores as they are.
void SystemLevel::LevelTimeOut() {
    if (const auto level = LevelComponentBase::CurrentLevelInfo()) {
        const auto battle = CombatInstInfo::self();
        const auto mode = base::ParseEnum<eFightMode>(level->playerFightMode());
        if (mode == eFightMode::gong) battle->reduceScore(eFaction::player, battle->maxScore());
        if (mode == eFightMode::shou) battle->reduceScore(eFaction::evil, battle->maxScore());
    }
    // Dropping both limits keeps the next countdown from reporting the same time-out again.
    SetWaveTimeOut(0);
    SetLevelTimeOut(0);
}

void SystemLevel::onTimePass(float seconds) {
    // The seconds are negated because the call changes the time left by the amount it is given.
    // Only the `gong` mode keeps this time.
    if (CurrentFightMode() == eFightMode::gong) CombatInstInfo::self()->updateLeftTime(-seconds);
}

// Handles only units of the player's side. Units that are not buildings get their birth effect; a
// home building is watched for its health in the `shou` mode, or registered under its way in the
// `duigong` mode. Other buildings need nothing here.
void SystemLevel::OnAvatarAdd(AvatarBase* avatar) {
    if (!IsInstanceLevel() || !avatar || !IsPlayerSide(*avatar)) return;
    if (!avatar->IsBuilding()) {
        ShowBirth(*avatar);
    } else if (avatar->IsHomeBuilding() && CurrentFightMode() == eFightMode::shou) {
        avatar->GetEventComponent()->AddListener<eLocalEvent::attrChanged>(
            {this, &SystemLevel::onBuildingHPLost});
    } else if (avatar->IsHomeBuilding() && CurrentFightMode() == eFightMode::duigong) {
        CombatInstInfo::self()->setHomeBuilding(avatar->wayId(), avatar);
    }
}

void SystemLevel::OnAvatarDead(AvatarBase* avatar) {
    if (LevelComponentBase* component = LevelComponentBase::ActiveComponent())
        component->OnAvatarDead(avatar);
}

void SystemLevel::onBuildingHPLost(const std::string& key, float value, float /*lastValue*/,
                                   eAttributeChangeType /*changeType*/, float maxValue) {
    // A level that is not listened to has ended: its buildings must not rate the next one.
    if (!listening_ || key != "hp" || maxValue <= 0 || CurrentFightMode() != eFightMode::shou) return;
    // Passes on the share of health left: 300 of 1200 gives 0.25. The check of maxValue above
    // prevents a division by zero.
    CombatInstInfo::self()->updateHPP(value / maxValue);
}

// Undoes for the `duigong` mode what OnAvatarAdd did: the way of the fallen home building no
// longer has one.
void SystemLevel::onBuildingDead(AvatarBase* building) {
    if (!building || !building->IsHomeBuilding() || !IsPlayerSide(*building)) return;
    if (CurrentFightMode() == eFightMode::duigong) {
        CombatInstInfo::self()->setHomeBuilding(building->wayId(), nullptr);
    }
}

void SystemLevel::LeaveLevel(int result) {
    if (LevelComponentBase* component = RequireComponent()) component->Leave(result);
}

void SystemLevel::ShowResultAnim(bool /*win*/, int /*stars*/) {
    DebugManager::Log("ShowResultAnim1");
    Pause();
}

void SystemLevel::SetNextMap(const std::string& name, eLevelType type) {
    NextMapName = name;
    NextLevelType = type;
    // An empty name names no map to go to, so the pooled objects are kept.
    if (!name.empty()) CacheManager::GetInstance().DestroyPool();
}

void SystemLevel::SetState(eLevelState state) {
    // The new state is stored before the broadcast, so listeners that ask for it already see it.
    // Setting the same state again sends nothing.
    if (std::exchange(state_, state) == state) return;
    Messenger::Broadcast(eEvent::levelStateChanged, static_cast<int>(state));
}

bool SystemLevel::IsMonsterInstLevelType(eInstanceLevelType type) {
    using enum Tavrin::eInstanceLevelType;
    return type == story || type == guide || type == FE || type == smelt || type == team;
}

int SystemLevel::ReconnectLevelId() const {
    const auto level = LevelComponentBase::CurrentLevelInfo();
    return level ? level->id() : 0;
}

int SystemLevel::GetWillOpenLevelChapter() const {
    // -1 stands for no level waiting to be opened, as it does for the section below.
    return willOpenLevel_ ? willOpenLevel_->chapterId() : -1;
}

int SystemLevel::GetWillOpenLevelSeciton() const {
    return willOpenLevel_ ? willOpenLevel_->sectionId() : -1;
}

eFiveElement SystemLevel::GetRandomFiveElement(eFiveElement excluded) const {
    // Works on a copy, so the excluded element stays in fiveElementList for later calls. Of three
    // different elements with one excluded, the index is 0 or 1.
    std::vector<eFiveElement> pool = fiveElementList;
    if (excluded != eFiveElement::none) std::erase(pool, excluded);
    // Drawn even when the pool is empty: Range(0, 0) gives 0 but still moves the shared sequence
    // on, so the number of draws does not depend on the pool. The index is used only after the
    // check for an empty pool.
    const int index = PvPRandomList::GetInst(kElementStream).Range(0, static_cast<int>(pool.size()));
    return pool.empty() ? eFiveElement::none : pool[index];
}

bool SystemLevel::SetInstanceLevelCameraData() const {
    const auto level = LevelComponentBase::CurrentLevelInfo();
    if (!level || level->camera().empty() || !CameraBehaviour::instance()) return false;

    Utility::Map<float> values;
    Utility::String2Infos_9(level->camera(), values);
    // All five values are checked before the camera is touched, so an incomplete text changes
    // nothing and is logged. A level without camera text also returns false, but without an error.
    for (const char* name : {"dist", "offset", "x", "y", "z"}) {
        if (values.contains(name)) continue;
        DebugManager::LogError("the camera of level " + level->name() + " has no " + name);
        return false;
    }
    CameraBehaviour::instance()->SetCameraData(values["dist"], values["offset"], values["x"], values["y"],
                                               values["z"], 0);
    return true;
}

int SystemLevel::CheckShowEnterDialogue() const {
    const auto level = LevelComponentBase::CurrentLevelInfo();
    // The dialogue belongs to a level that has no star yet. 0 means no dialogue, and is also the
    // answer when the group is not a number.
    if (!level || GetLevelPassStar(level->id()) != 0) return 0;
    return base::ParseInt(level->enterLevelDialogueGroup()).value_or(0);
}

}  // namespace Tavrin
