/*
 * Plays the game through its own screens, from the start scene to the result of a battle. SetUp
 * taps its way to the home screen, starts listening for the end of a level and brings a first
 * deck. A battle then runs through Begin, SetAutoBattle if wanted, and Finish, which AutoBattle
 * joins into one call. They share outcome_: Begin clears it, OnLevelEnd fills it, and Finish waits
 * for it. Each wait goes through WaitFor, which steps the game and throws when its time is up.
 */
#include "CampaignFixture.h"

#include "app/LocalAccountService.h"
#include "battle/scene/level/LevelComponentBase.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/CombatInstInfo.h"
#include "core/GameBehaviour.h"
#include "core/GameManager.h"
#include "data/records/unit/HeroInfo.h"
#include "engine/time/Clock.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/UiRoot.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "player/save/SaveTransaction.h"
#include "ui/battle/combat/CombatPanel.h"
#include "ui/battle/hand/AutoCombatBehaviour.h"
#include "ui/battle/levels/LevelEntry.h"
#include "ui/framework/UIManager.h"

namespace Tavrin::test {
namespace {

// Far more than any screen takes to come up.
constexpr float kScreenSeconds = 30;

bool IsOnTop(PanelDef panel) {
    return UIManager::getTopPanel() == panel;
}

// Does what a tap on that button of the screen does, if it is showing.
bool TapIfShown(const engine::SceneObject* screen, std::string_view button) {
    // A missing or hidden screen or button just gives false, so callers can poll this every frame
    // until the tap succeeds.
    const auto node = screen && screen->ActiveInHierarchy() ? screen->FindBelow(button) : nullptr;
    if (!node || !node->ActiveInHierarchy()) return false;
    kit::EventListener::Get(node).onClick(node);
    return true;
}

bool TapIfShown(PanelDef panel, std::string_view button) {
    return std::ranges::count(UIManager::OpenPanels(), panel) > 0 &&
           TapIfShown(UIManager::getPanel(panel).Get(), button);
}

}  // namespace

void CampaignFixture::SetUp() {
    EngineTest::SetUp();
    engine::Clock::Set(base::DateTime(2026, 1, 3, 12));
    LocalAccountService::InstallIfNeeded();
    ASSERT_TRUE(engine::Scene::Get().Load("Start"));
    Step();
    // The order matters: each button is awaited on whatever panel is on top, and the next is
    // looked for only after the tap.
    for (const char* button : {"btnOK", "GuestBtn", "ContinueBtn"})
        WaitFor([button] { return TapIfShown(UIManager::getTopPanel(), button); }, kScreenSeconds, button);
    WaitFor([] { return IsOnTop(PanelDef::Home); }, kScreenSeconds, "the home screen");
    WaitFor([] { return TapIfShown(&UIManager::uiRoot()->Node(), "btnSkipGuide"); }, kScreenSeconds,
            "the tutorial");
    Messenger::AddListener(Messenger::eEvent::levelend, this, &CampaignFixture::OnLevelEnd);
    Bring(FirstDeck());
}

CampaignFixture::Names CampaignFixture::FirstDeck() {
    return HeroGroupInstInfo::GetDefaultHeroGroup(ECampType::shu)->listCardNames();
}

void CampaignFixture::Bring(const Names& cards) {
    std::vector<HeroInstInfo::Ptr> owned;
    for (const std::string& card : cards) {
        // Cards already owned are kept as they are, so calling this again with the same names adds
        // no second copy.
        if (!HeroInstInfo::HasHero(card)) HeroInstInfo::AddNew(card, true);
        owned.push_back(HeroInstInfo::byName(card));
    }
    SystemLevelInfo::self().SetCurHeroGroup(HeroGroupInstInfo::AddNewGroup("deck", ECampType::all, owned));
}

void CampaignFixture::Grow(int level, int stars) {
    SaveTransaction::Run([&] {
        // Works on the cards owned now, so Bring has to come first. Every card gets the stars, but
        // only those of subtype yx get a level and the four pieces of equipment.
        for (const HeroInstInfo::Ptr& card : HeroInstInfo::Owned()) {
            card->SetStar(stars);
            if (card->heroInfo()->subType() != "yx") continue;
            card->SetLevel(level);
            for (const eEquipPos pos : {eEquipPos::Hand, eEquipPos::Head, eEquipPos::Body, eEquipPos::Foot})
                card->SetEquip(pos, stars);
        }
    });
}

void CampaignFixture::Begin(const std::string& levelName, int speed,
                            std::optional<eInstanceLevelType> playedAs) {
    const auto level = LevelInfo::datasByName()[levelName];
    // Without playedAs the level's own type decides, and a type that does not parse throws here.
    const auto mode = playedAs.value_or(base::ParseEnum<eInstanceLevelType>(level->levelType()).value());
    SystemLevelInfo& chosen = SystemLevelInfo::self();
    chosen.SetCurInstLevelType(mode);
    chosen.CurDiff = level->diff();
    chosen.UnifyStage = level->sectionId();
    // Must come before the level starts, or Finish would return the result of the battle before.
    outcome_.reset();
    LevelComponentBase::OpenPanel(mode);
    LevelEntry::Enter(mode, levelName, PanelDef::Home);
    // A frame in which a dialog was tapped away does not count as ready, since another may follow;
    // the battle must also be out of its pause.
    WaitFor([] { return !TapIfShown(PanelDef::Dialog, "btnSkip") && !GameManager::LevelSys().bPause; },
            kScreenSeconds, "the battle");
    // Switches at least once, so a speed that is already right is reached by going all the way
    // round. speed must be one of the scales in that round, as the loop has no other way out.
    do CombatInstInfo::SwitchTimeScale();
    while (CombatInstInfo::timeScale() != speed);
}

void CampaignFixture::SetAutoBattle(bool on) {
    // The panel offers only a toggle, so it is pressed only when the state differs.
    if (AutoCombatBehaviour::AutoCombat() != on)
        CombatPanel::Inst()->GetComponent<AutoCombatBehaviour>()->SwitchAuto();
}

CampaignFixture::Outcome CampaignFixture::Finish() {
    const auto timeLimit = static_cast<float>(LevelComponentBase::CurrentLevelInfo()->durTime());
    WaitFor([this] { return outcome_.has_value(); }, timeLimit + kScreenSeconds, "the battle's end");
    // Taps away whatever covers the result as part of the question, so it must be asked again each
    // frame.
    const auto passesCloseUps = [] {
        TapIfShown(PanelDef::Dialog, "btnSkip");
        TapIfShown(PanelDef::NewCard, "bgCollider");
        return IsOnTop(PanelDef::CombatResult);
    };
    WaitFor(passesCloseUps, kScreenSeconds, "the result screen");
    CombatPanel::Close();
    Step();
    return outcome_.value();
}

CampaignFixture::Outcome CampaignFixture::AutoBattle(const std::string& levelName, int speed) {
    Begin(levelName, speed);
    SetAutoBattle(true);
    return Finish();
}

void CampaignFixture::WaitFor(const std::function<bool()>& condition, float seconds, std::string_view what) {
    // The condition is asked before the first step, so one that already holds costs no frame. Time
    // is counted as kFrame a step at any battle speed.
    for (float waited = 0; !condition(); waited += kFrame) {
        if (waited > seconds) throw std::runtime_error("waited in vain for " + std::string(what));
        Step();
    }
}

void CampaignFixture::OnLevelEnd(int result) {
    // Stars and time are copied when the event comes, so Finish does not depend on what closing
    // the panel does to them.
    outcome_ = {.won = result == LevelComponentBase::kWon,
                .stars = CombatInstInfo::self()->star(),
                .seconds = GameManager::LevelSys().LevelUseSeconds};
}

}  // namespace Tavrin::test
