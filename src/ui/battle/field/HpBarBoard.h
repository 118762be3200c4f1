#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/units/AvatarRef.h"
#include "battle/units/BattleEnums.h"
#include "data/records/skill/SkillEnums.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace Tavrin {

struct AttributeChangedInfo;
class HpBar;
namespace FieldView {
class WorldToUIMap;
}

// Keeps an HP bar over each unit that it is told of, and floats the numbers of their changes. The bars are
// its children. The battle screen has one, and so has the background panel.
class HpBarBoard : public engine::Behaviour {
public:
    void onAvatarAdd(AvatarBase* unit);
    void onAvatarDelete(AvatarBase* unit);
    void OnAttrChanged(const AttributeChangedInfo& change);
    void ClearHPBar();

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override { PoolNumbers(); }
    void OnLateUpdate() override;

private:
    // Hears when the unit's title or the bar itself moves, or goes, and then lists the unit as stirred, so
    // that under cameras that stand still only the bars of such units are placed again.
    class Watch {
    public:
        Watch(HpBarBoard& board, const AvatarBase& unit) : board_(board), unit_(unit) {}
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;
        ~Watch() { Stop(); }

        // The bar has just been placed over `title`, or over the unit's place for null. Listening reads both
        // places, so that each tells of its next move.
        void Placed(engine::SceneObject* title, engine::SceneObject& bar);
        void Stop();

    private:
        struct Ear final : engine::MoveListener {
            explicit Ear(Watch& watch) : watch(watch) {}
            void OnMoved(engine::SceneObject&) override { watch.Stir(); }
            Watch& watch;
            engine::Ref<engine::SceneObject> object;
        };
        static void Listen(Ear& ear, engine::SceneObject* object);
        void Stir();

        HpBarBoard& board_;
        const AvatarBase& unit_;
        Ear title_{*this};
        Ear bar_{*this};
        bool stirred_ = false;
    };

    struct Entry {
        AvatarRef unit;
        engine::Ref<HpBar> bar;  // Null when the unit's faction has no bar.
        std::unique_ptr<Watch> watch;
        engine::Ref<engine::SceneObject> gauge;  // The bar's "hp", which shows once the unit is hurt.
    };

    static void Remove(const Entry& entry);
    void PoolNumbers();
    engine::Ref<HpBar> MakeBar(AvatarBase& unit);
    static void Follow(const Entry& entry, const FieldView::WorldToUIMap& toUI);
    void SpreadGauges();
    void popHp(int amount, engine::SceneObject& parent, engine::Vec3 offset, eAttributeChangeType changeType,
               eDamageType damageType);

    engine::Ref<engine::SceneObject> popHpTemp_;
    // The layer whose camera places the bars.
    std::string cameraLayer_ = "UI";
    float barScale_ = 1;
    // The size of a shown gauge in the board's space; shown gauges that would overlap are lifted apart.
    // Zero leaves them where their units are.
    engine::Vec2 gaugeSize_{0, 0};
    bool pooled_ = false;
    // Otherwise all damage has the colours of the normal type.
    bool showsDamageType_ = false;

    std::unordered_map<const AvatarBase*, Entry> hpBarsDict_;
    std::unique_ptr<FieldView::WorldToUIMap> lastMap_;  // As the cameras were when the bars were last placed.
    std::vector<const AvatarBase*> stirred_;
};

}  // namespace Tavrin
