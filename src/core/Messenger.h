#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <typeinfo>

#include "base/EnumNames.h"
#include "core/Callback.h"

namespace Tavrin {

class AvatarBase;

// The global event bus. Listeners of a key run at once, in the order in which they were added.
//
//     Messenger::AddListener(Messenger::eEvent::levelend, this, &CombatPanel::OnLevelEnd);
//     Messenger::Broadcast(Messenger::eEvent::levelend, result);
//
// A key is bound to the argument types of its listeners (const and & do not count, a literal is a
// std::string, and any unit an AvatarBase*). A broadcast of other types reaches nobody, so keep to these:
//
//     int                          levelend, waveend, unreadMailChange, mailCountChange, moonResult,
//                                  levelStateChanged
//     bool                         equipWing, showBlackStore
//     std::string                  SpiritAwakeSkillChanged, Spiritchanged, spiritAwake, updateTotemUI,
//                                  skillchanged, changeNickName, changeHeadIcon, changeFrameIcon
//     int, bool                    wayEnabled, wavestart
//     std::string, bool            spiritevent
//     bool, AvatarBase*            openAutoCombat
//     AvatarBase*                  AvatarAdd, AvatarDelete, spiritDead, SummonAvatarAdd, avatarDead, immune
//     AvatarBase*, AvatarBase*     criticalAttack, dodgeAttack, breakAttack
//     AvatarBase*, bool            camAnim
//     AvatarBase*, engine::Vec3    dodge
//     AvatarBase*, eFiveElement    fiveElementChanged, heroFiveElementChanged
//     std::shared_ptr<LevelInfo>   levelstart
//     AttributeChangedInfo         attrchanged
//     Player::UpdateData           userDataUpdate
//     Equipment*, Item*            updateEquip, updateItem (one each)
//     a mail, a chat message       newMailAlert, newChatMsg
//     a global effect              globalEffectAdd, globalEffectRemove
//     nothing                      the others
class Messenger {
public:
    BASE_NESTED_ENUM(eEvent, invalid, levelinit, levelstart, levelend, wayEnabled, dataloadfinish,
                     localDataFinished, userDataUpdate, openAutoCombat, AvatarAdd, AvatarDelete, AvatarDead,
                     wavestart, wavestartex, waveend, heroset, spiritdext, spiritDead, attrchanged, dodge,
                     SpiritAwakeSkillChanged, Spiritchanged, SweepTicketChanged, towerSpiritChanged,
                     fiveElementChanged, heroFiveElementChanged, spiritevent, updateEquip, updateItem,
                     loginedToServer, unreadMailChange, mailCountChange, newMailAlert, spiritAwake,
                     SpiritUseItem, SummonAvatarAdd, camAnim, expfull, Marquee, newChatMsg = 40, avatarDead,
                     immune, notify, updateWingUI, equipWing, sskillUpgrade, sskillEquip, showBlackStore,
                     firstEnterTown, updateTotemUI, EffectLod, criticalAttack, dodgeAttack, breakAttack,
                     moonResult, skillchanged, changeNickName, changeHeadIcon, closeHeadIconWindow,
                     changeFrameIcon, changePlayerNum, addPVELeftPlayer, addPVERightPlayer, allUIloaded,
                     activityJoinCountChanged, updateActUI, panelRemove, levelStateChanged, useSkill,
                     globalEffectAdd, globalEffectRemove);

    // A listener was added to or removed from a key that is bound to other argument types.
    struct ListenerException : std::logic_error {
        using logic_error::logic_error;
    };
    struct BroadcastException : std::logic_error {
        using logic_error::logic_error;
    };

    template <class... Args>
    static void AddListener(eEvent key, Callback<Args...> handler) {
        Add(key, std::make_shared<ListenerOf<Args...>>(std::move(handler)));
    }
    template <class Owner, class Class, class... Args>
    static void AddListener(eEvent key, Owner* owner, void (Class::*method)(Args...)) {
        AddListener(key, Callback<Args...>(owner, method));
    }

    // Removes the last listener equal to this one.
    template <class... Args>
    static void RemoveListener(eEvent key, Callback<Args...> handler) {
        Remove(key, ListenerOf<Args...>(std::move(handler)));
    }
    template <class Owner, class Class, class... Args>
    static void RemoveListener(eEvent key, Owner* owner, void (Class::*method)(Args...)) {
        RemoveListener(key, Callback<Args...>(owner, method));
    }

    // Listeners added or removed meanwhile count from the next broadcast. What one throws reaches the sender.
    template <class... Args>
    static void Broadcast(eEvent key, const Args&... args) {
        Send<Payload<Args>...>(key, args...);
    }

    // The listeners whose owners are still there, over all keys.
    static size_t ListenerCount();
    // Drops every key that was not marked as permanent.
    static void Cleanup();
    static void MarkAsPermanent(eEvent key);
    static void PrintEventTable();
    static BroadcastException CreateBroadcastSignatureException(const std::string& key);

private:
    template <class T, class Plain = std::decay_t<T>>
    using Payload =
        std::conditional_t<std::is_convertible_v<Plain, AvatarBase*>, AvatarBase*,
                           std::conditional_t<std::is_convertible_v<Plain, const char*>, std::string, Plain>>;

    // A listener with its argument types hidden. The arguments travel as a tuple of references.
    struct Listener {
        virtual ~Listener() = default;
        virtual const std::type_info& Signature() const = 0;
        // Never given a call, as against one whose owner is gone.
        virtual bool Empty() const = 0;
        virtual bool Alive() const = 0;
        virtual bool Equals(const Listener& other) const = 0;
        virtual void Call(const void* arguments) const = 0;
    };

    template <class... Args>
    struct ListenerOf final : Listener {
        explicit ListenerOf(Callback<Args...> handler) : handler(std::move(handler)) {}

        const std::type_info& Signature() const override { return typeid(void(Payload<Args>...)); }
        bool Empty() const override { return handler.IsNull(); }
        bool Alive() const override { return bool(handler); }
        bool Equals(const Listener& other) const override {
            const auto* same = dynamic_cast<const ListenerOf*>(&other);
            return same && same->handler == handler;
        }
        void Call(const void* arguments) const override {
            std::apply(handler, *static_cast<const std::tuple<const Payload<Args>&...>*>(arguments));
        }

        Callback<Args...> handler;
    };

    struct Table;

    template <class... Args>
    static void Send(eEvent key, const std::type_identity_t<Args>&... args) {
        const std::tuple<const Args&...> arguments(args...);
        Dispatch(key, typeid(void(Args...)), &arguments);
    }

    static void Add(eEvent key, std::shared_ptr<const Listener> listener);
    static void Remove(eEvent key, const Listener& listener);
    static void Dispatch(eEvent key, const std::type_info& signature, const void* arguments);
};

}  // namespace Tavrin
