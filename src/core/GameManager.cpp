/*
 * Hands out the local player and the game systems, and drives them through start, frame, login,
 * logout and quit. The static accessors go through Member, which first makes sure that the whole
 * set has been built and then returns the shared instance of the type asked for. GetInstance has
 * one more step on its first call: it initializes the player from empty JSON and calls up
 * DBManager. The static accessors do not trigger that step, so code that needs an initialized
 * player has to go through GetInstance first.
 */
#include "core/GameManager.h"

#include "base/FirstUse.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/pvp/SystemPVE.h"
#include "battle/scene/pvp/SystemPvP.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/CombatInstInfo.h"
#include "core/Messenger.h"
#include "data/store/Tables.h"
#include "engine/time/Time.h"
#include "net/login/SystemLogin.h"
#include "net/platform/AnalyticsManager.h"
#include "net/platform/PlatformManager.h"
#include "player/model/PlayerLocal.h"
#include "player/save/DBManager.h"
#include "systems/combat/SystemStatistics.h"
#include "systems/combat/SystemWorldBoss.h"
#include "systems/economy/SystemDivine.h"
#include "systems/economy/SystemEnergy.h"
#include "systems/economy/SystemStore.h"
#include "systems/economy/SystemVip.h"
#include "systems/growth/SystemItemBag.h"
#include "systems/growth/SystemOldData.h"
#include "systems/growth/SystemRune.h"
#include "systems/growth/SystemSkill.h"
#include "systems/growth/SystemSpirit.h"
#include "systems/growth/SystemTotem.h"
#include "systems/growth/SystemUIPopup.h"
#include "systems/profile/SystemLock.h"
#include "systems/profile/SystemSetUp.h"
#include "systems/profile/SystemSync.h"
#include "systems/rewards/SystemAD.h"
#include "systems/rewards/SystemActivity.h"
#include "systems/rewards/SystemDaily.h"
#include "systems/rewards/SystemPush.h"
#include "systems/rewards/SystemSignIn.h"
#include "systems/social/SystemChat.h"
#include "systems/social/SystemFriend.h"
#include "systems/social/SystemGuild.h"
#include "systems/social/SystemMail.h"
#include "systems/social/SystemNews.h"
#include "systems/social/SystemOnline.h"
#include "systems/social/SystemRank.h"
#include "systems/social/SystemSocialMedia.h"

namespace Tavrin {
namespace {

// The comma fold runs left to right, so the template arguments give the construction order. A type
// that an earlier constructor has already built is just looked up again.
template <class... Members>
void BuildInOrder() {
    (base::FirstUse<Members>(), ...);
}

// The first use of any member builds them all. A constructor may itself use the others.
void BuildMembersOnce() {
    // The flag is raised before the first constructor runs. If the PlayerLocal constructor asked
    // for ItemBagSys, the nested call would return at once and Member would build SystemItemBag on
    // the spot, ahead of its turn. Raising the flag after the build would make such a call start
    // the whole list again.
    bool& begun = base::FirstUse<bool, GameManager>();
    if (std::exchange(begun, true)) return;
    BuildInOrder<PlayerLocal, SystemLogin, SystemItemBag, SystemLevel, SystemOnline, SystemSkill,
                 SystemSpirit, SystemEnergy, SystemMail, SystemVip, SystemStore, SystemNews, SystemSignIn,
                 SystemActivity, SystemDivine, SystemChat, SystemRank, SystemGuild, SystemDaily,
                 SystemUIPopup, SystemPvP, SystemOldData, SystemTotem, SystemStatistics, SystemSocialMedia,
                 SystemWorldBoss, SystemPVE, SystemRune, SystemSetUp, SystemLock, SystemPush, SystemFriend,
                 SystemSync, SystemAD>();
}

template <class T>
T& Member() {
    BuildMembersOnce();
    return base::FirstUse<T>();
}

}  // namespace

// clang-format off
PlayerLocal& GameManager::LocalPlayer() { return Member<PlayerLocal>(); }
SystemLogin& GameManager::LoginSys() { return Member<SystemLogin>(); }
SystemItemBag& GameManager::ItemBagSys() { return Member<SystemItemBag>(); }
SystemLevel& GameManager::LevelSys() { return Member<SystemLevel>(); }
SystemOnline& GameManager::OnlineSys() { return Member<SystemOnline>(); }
SystemSkill& GameManager::SkillSys() { return Member<SystemSkill>(); }
SystemSpirit& GameManager::SpiritSys() { return Member<SystemSpirit>(); }
SystemEnergy& GameManager::EnergySys() { return Member<SystemEnergy>(); }
SystemMail& GameManager::MailSys() { return Member<SystemMail>(); }
SystemVip& GameManager::VipSys() { return Member<SystemVip>(); }
SystemStore& GameManager::StoreSys() { return Member<SystemStore>(); }
SystemNews& GameManager::NewsSys() { return Member<SystemNews>(); }
SystemSignIn& GameManager::SignInSys() { return Member<SystemSignIn>(); }
SystemActivity& GameManager::ActivitySys() { return Member<SystemActivity>(); }
SystemDivine& GameManager::DivineSys() { return Member<SystemDivine>(); }
SystemChat& GameManager::ChatSys() { return Member<SystemChat>(); }
SystemRank& GameManager::RankSys() { return Member<SystemRank>(); }
SystemGuild& GameManager::GuildSys() { return Member<SystemGuild>(); }
SystemDaily& GameManager::DailySys() { return Member<SystemDaily>(); }
SystemUIPopup& GameManager::popupUISys() { return Member<SystemUIPopup>(); }
SystemPvP& GameManager::pvpSys() { return Member<SystemPvP>(); }
SystemOldData& GameManager::OldDataSys() { return Member<SystemOldData>(); }
SystemTotem& GameManager::TotemSys() { return Member<SystemTotem>(); }
SystemStatistics& GameManager::StatisticsSys() { return Member<SystemStatistics>(); }
SystemSocialMedia& GameManager::SocialMediaSys() { return Member<SystemSocialMedia>(); }
SystemWorldBoss& GameManager::BossSys() { return Member<SystemWorldBoss>(); }
SystemPVE& GameManager::PVESys() { return Member<SystemPVE>(); }
SystemRune& GameManager::RuneSys() { return Member<SystemRune>(); }
SystemSetUp& GameManager::SetUpSys() { return Member<SystemSetUp>(); }
SystemLock& GameManager::LockSys() { return Member<SystemLock>(); }
SystemPush& GameManager::PushSys() { return Member<SystemPush>(); }
SystemFriend& GameManager::FriendSys() { return Member<SystemFriend>(); }
SystemSync& GameManager::SyncSys() { return Member<SystemSync>(); }
SystemAD& GameManager::ADSys() { return Member<SystemAD>(); }
// clang-format on

GameManager& GameManager::GetInstance() {
    GameManager& manager = base::FirstUse<GameManager>();
    // Marked before the call, so that code reached from Initialize can call GetInstance without
    // starting it again.
    if (!std::exchange(manager.initialized_, true)) manager.Initialize();
    return manager;
}

void GameManager::Initialize() {
    // This accessor call also builds the systems, if nothing has used one before.
    LocalPlayer().Initialize(base::Json());
    DBManager::GetInstance();
}

void GameManager::Update() {
    // Runs on even frame numbers only. The level and the avatars below are updated on every call,
    // paused or not, since pause_ is not read here.
    if (engine::Time::FrameCount() % 2 == 0) Tables::pushNotify();
    LevelSys().Update();
    AvatarManager::GetInstance().CustomUpdate();
}

void GameManager::OnAppQuit() {
    SDK::AnalyticsManager::OnEnd();
    pvpSys().OnAppQuit();
}

void GameManager::OnLogin(const std::string& sData) {
    // The player takes in the account data before any Init below runs, so an Init that reads
    // LocalPlayer finds the new account.
    LocalPlayer().OnLogin(sData, /*verify=*/true);
    LevelSys().Init();
    SkillSys().Init();
    SocialMediaSys().Init();
    BossSys().Init();
    RuneSys().InitSystemRune();
    EnergySys().Init();
    ADSys().Init();
    PVESys().Init();
    FriendSys().Init();
    ChatSys().Init();
}

void GameManager::Reset() {
    // The systems are reset in place, not rebuilt, so references to them held elsewhere stay
    // valid. A system added here must derive from SystemBase.
    SystemBase* const systems[] = {
        &LoginSys(), &ItemBagSys(), &LevelSys(), &OnlineSys(), &SkillSys(),  &SpiritSys(),   &EnergySys(),
        &MailSys(),  &VipSys(),     &StoreSys(), &NewsSys(),   &SignInSys(), &ActivitySys(), &DivineSys(),
        &ChatSys(),  &RankSys(),    &GuildSys(), &DailySys(),  &pvpSys(),    &FriendSys(),   &LockSys()};
    for (SystemBase* system : systems) system->Reset();
}

void GameManager::LogOut() {
    SDK::PlatformManager::LogOut();
    // Reset runs while the listeners are still registered, so a broadcast made during it can still
    // reach them. Cleanup then drops the keys not marked permanent, and ReStartGame comes last so
    // that listeners it adds are not swept away.
    Reset();
    Messenger::Cleanup();
    LoginSys().ReStartGame();
}

void GameManager::SetPause(bool pause) {
    pause_ = pause;
    // The battle's scale is read at the moment of resuming, so a speed changed during the pause
    // takes hold then. Calls do not nest: after two SetPause(true), a single SetPause(false)
    // resumes.
    engine::Time::SetScale(pause ? 0 : static_cast<float>(CombatInstInfo::GetTimeScale()));
}

}  // namespace Tavrin
