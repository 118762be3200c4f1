#include "ui/battle/field/HpBarBoard.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "base/Numbers.h"
#include "battle/units/AttributeChangedInfo.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/CacheManager.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/ComponentFaction.h"
#include "core/util/CTools.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "kit/tween/Ease.h"
#include "kit/tween/PropertyTweens.h"
#include "kit/widgets/Anchor.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Pivot.h"
#include "ui/battle/field/FieldView.h"
#include "ui/battle/field/PopHp.h"
#include "ui/framework/widgets/HpBar.h"

namespace Tavrin {
namespace {

constexpr engine::Vec3 kNumberOffset{0, 0.1f, 0};
constexpr float kNumberDelay = 0.3f;
// A number rises for this long, as its template moves it, and fades out as it ends.
constexpr float kNumberRiseSeconds = 0.9f;
// The moments of its rise at which a number is kept clear of the others.
constexpr float kNumberChecks[] = {0, 0.03f, 0.06f, 0.1f, 0.15f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.75f, 0.9f};
// Where a number may start instead of where its template puts it, in its own widths and heights, nearest
// first.
constexpr engine::Vec2 kNumberPlaces[] = {
    {0, 0},      {-1, 0.5f}, {1, 0.5f}, {0, 1},      {-1, -0.5f}, {1, -0.5f}, {-1, 1.5f},
    {1, 1.5f},   {0, -1},    {-2, 0},   {2, 0},      {0, 2},      {-2, 1},    {2, 1},
    {-2, -1},    {2, -1},    {0, -2},   {-1, -1.5f}, {1, -1.5f},  {-3, 0.5f}, {3, 0.5f},
    {-3, -0.5f}, {3, -0.5f}, {-2, 2},   {2, 2},      {0, -3}};
// Kept between two numbers; more of it across, since the units beneath them may walk.
constexpr engine::Vec2 kNumberGap{12, 4};

float Area(const engine::Rect& rect) {
    return rect.Empty() ? 0 : rect.width * rect.height;
}

}  // namespace

ENGINE_COMPONENT(HpBarBoard);

void HpBarBoard::Describe(engine::Fields& fields) {
    fields("popHpTemp", popHpTemp_);
    fields("cameraLayer", cameraLayer_);
    fields("barScale", barScale_);
    fields("pooled", pooled_);
    fields("showsDamageType", showsDamageType_);
    fields("gaugeSize", gaugeSize_);
    fields("numberCeiling", numberCeiling_);
    fields("numberRise", numberRise_);
}

void HpBarBoard::PoolNumbers() {
    if (pooled_) CacheManager::GetInstance().CachOrDestroy(engine::Instantiate(popHpTemp_));
}

void HpBarBoard::onAvatarAdd(AvatarBase* unit) {
    if (unit->SubType() == base::EnumName(eHeroType::zs) || hpBarsDict_.contains(unit)) return;
    Entry& entry = hpBarsDict_[unit] = {unit, MakeBar(*unit), std::make_unique<Watch>(*this, *unit)};
    if (entry.bar) entry.gauge = entry.bar->Node().Find("hp");
    Follow(entry, FieldView::WorldToUIMap(cameraLayer_));
}

engine::Ref<HpBar> HpBarBoard::MakeBar(AvatarBase& unit) {
    const auto object =
        CTools::loadPrefab("Prefab/UI/HpBar" + unit.GetFactionComponent()->CurFaction(), &Node());
    if (!object) return nullptr;
    object->SetLocalScale(engine::Vec3(barScale_));
    object->SetLayerOfTree(Node().Layer());

    HpBar* bar = object->GetComponent<HpBar>();
    const ComponentAttribute& attributes = *unit.GetAttrComponent();
    bar->init(base::TruncateToInt(attributes.GetAttrMax("hp")));
    bar->setCur(base::TruncateToInt(attributes.GetAttr("hp")), false);
    unit.GetEventComponent()->AddListener<eLocalEvent::attrChanged>({bar, &HpBar::OnEventAttrChanged});
    unit.GetEventComponent()->AddListener<eLocalEvent::useSkill>({bar, &HpBar::onSkillUse});
    return bar;
}

void HpBarBoard::onAvatarDelete(AvatarBase* unit) {
    if (const auto removed = hpBarsDict_.extract(unit)) Remove(removed.mapped());
}

void HpBarBoard::ClearHPBar() {
    for (const auto& [unit, entry] : std::exchange(hpBarsDict_, {})) Remove(entry);
}

void HpBarBoard::Remove(const Entry& entry) {
    if (entry.watch) entry.watch->Stop();
    if (!entry.bar) return;
    if (entry.unit) entry.unit->GetEventComponent()->RemoveAllOf(*entry.bar);
    engine::Destroy(&entry.bar->Node());
}

void HpBarBoard::OnLateUpdate() {
    auto toUI = std::make_unique<FieldView::WorldToUIMap>(cameraLayer_);
    if (!lastMap_ || !(*toUI == *lastMap_)) {
        stirred_.clear();
        for (const auto& [unit, entry] : hpBarsDict_) Follow(entry, *toUI);
    } else {
        for (const AvatarBase* unit : std::exchange(stirred_, {})) {
            if (const auto found = hpBarsDict_.find(unit); found != hpBarsDict_.end())
                Follow(found->second, *toUI);
        }
    }
    lastMap_ = std::move(toUI);
    SpreadGauges();
    TrackBars();
}

// How fast each bar goes, smoothed over a few frames, so that the numbers that ride on it are foreseen.
void HpBarBoard::TrackBars() {
    constexpr float kSmoothing = 0.25f;
    const float seconds = engine::Time::Delta();
    for (auto& [unit, entry] : hpBarsDict_) {
        if (!entry.bar) continue;
        const engine::Vec2 at(entry.bar->Node().LocalPosition());
        if (entry.tracked && seconds > 0)
            entry.velocity = engine::Lerp(entry.velocity, (at - entry.lastAt) / seconds, kSmoothing);
        entry.lastAt = at;
        entry.tracked = true;
    }
}

// Units that fight in one place would have their gauges drawn over each other. From the lowest up, a shown
// gauge goes just above those already placed across its width, lifted by at most a few gauges, since a great
// crowd cannot be parted. The bars themselves stay over their units, so that moving a gauge stirs nothing.
// Widths are kept in columns of a quarter gauge: a gauge covers five, and two that overlap share one.
void HpBarBoard::SpreadGauges() {
    constexpr float kGap = 2;
    constexpr float kMostLiftInGauges = 3;
    constexpr int kColumnsPerGauge = 4;
    if (gaugeSize_.x <= 0 || gaugeSize_.y <= 0) return;
    struct Shown {
        engine::SceneObject* gauge;
        engine::Vec2 at;  // Where the bar puts it.
    };
    std::vector<Shown> shown;
    for (const auto& [unit, entry] : hpBarsDict_) {
        if (entry.gauge && entry.gauge->ActiveInHierarchy())
            shown.push_back({entry.gauge.Get(), engine::Vec2(entry.bar->Node().LocalPosition())});
    }
    std::ranges::sort(shown, [](const Shown& a, const Shown& b) { return a.at.y < b.at.y; });

    const float column = gaugeSize_.x / kColumnsPerGauge;
    std::unordered_map<int, float> tops;  // Of the highest gauge placed in each column.
    for (const Shown& each : shown) {
        const int first = static_cast<int>(std::floor((each.at.x - gaugeSize_.x / 2) / column));
        const int last = static_cast<int>(std::floor((each.at.x + gaugeSize_.x / 2) / column));
        float y = each.at.y;
        for (int c = first; c <= last; ++c) {
            if (const auto top = tops.find(c); top != tops.end()) y = std::max(y, top->second + kGap);
        }
        y = std::min(y, each.at.y + kMostLiftInGauges * (gaugeSize_.y + kGap));
        for (int c = first; c <= last; ++c) {
            float& top = tops.try_emplace(c, y + gaugeSize_.y).first->second;
            top = std::max(top, y + gaugeSize_.y);
        }
        const engine::Vec3 lift(0, (y - each.at.y) / barScale_, 0);
        if (each.gauge->LocalPosition() != lift) each.gauge->SetLocalPosition(lift);
    }
}

void HpBarBoard::Follow(const Entry& entry, const FieldView::WorldToUIMap& toUI) {
    if (!entry.bar || !entry.unit) return;
    engine::SceneObject* title = entry.unit->TitleNode();
    engine::SceneObject& bar = entry.bar->Node();
    bar.SetPosition(toUI(title ? title->Position() : entry.unit->position()));
    entry.watch->Placed(title, bar);
}

void HpBarBoard::Watch::Placed(engine::SceneObject* title, engine::SceneObject& bar) {
    if (title_.object.Get() != title) Listen(title_, title);
    if (bar_.object.Get() != &bar) Listen(bar_, &bar);
    if (title) title->Position();
    bar.Position();
    stirred_ = false;
    // Without a title the bar follows the unit's place, which may come to have a title: it is placed every
    // time.
    if (!title) Stir();
}

void HpBarBoard::Watch::Stop() {
    Listen(title_, nullptr);
    Listen(bar_, nullptr);
}

void HpBarBoard::Watch::Stir() {
    if (!std::exchange(stirred_, true)) board_.stirred_.push_back(&unit_);
}

void HpBarBoard::Watch::Listen(Ear& ear, engine::SceneObject* object) {
    if (ear.object) ear.object->RemoveMoveListener(ear);
    ear.object = object;
    if (object) object->AddMoveListener(ear);
}

void HpBarBoard::OnAttrChanged(const AttributeChangedInfo& change) {
    const auto found = hpBarsDict_.find(change.pAvatar.get());
    if (found == hpBarsDict_.end() || !found->second.bar) return;
    const int amount = base::TruncateToInt(change.Delta);
    if (amount == 0) return;
    popHp(amount, found->second, kNumberOffset, change.Type,
          showsDamageType_ ? change.damageType : eDamageType::normal);
}

void HpBarBoard::popHp(int amount, Entry& entry, engine::Vec3 offset, eAttributeChangeType changeType,
                       eDamageType damageType) {
    if (amount == 0) return;
    engine::SceneObject& parent = entry.bar->Node();
    engine::Ref<engine::SceneObject> number;
    if (pooled_) number = CacheManager::GetInstance().Spawn(popHpTemp_->Name(), engine::kZero, {});
    if (!number) number = engine::Instantiate(popHpTemp_);
    number->SetParent(&parent);
    number->ResetLocalTransform();
    number->SetLocalPosition(offset);
    number->SetLayerOfTree(parent.Layer());
    PopHp& pop = *number->GetComponent<PopHp>();
    pop.set(amount, kNumberDelay, changeType, damageType);
    PlaceNumber(pop, entry);
}

// Numbers come faster than they fade where units crowd. One starts at the first of its places where, all the
// way up and as the bars go, it keeps clear of the other numbers and of the shown gauges; in a crowd too
// thick for that, where it covers least of the other numbers, and then of the gauges. Over a unit near the
// top of the field it starts lower, so as not to rise under the screen's own gauges there.
void HpBarBoard::PlaceNumber(PopHp& number, const Entry& entry) {
    const float now = engine::Time::Now();
    std::erase_if(rising_, [now](const Rising& rising) {
        return !rising.number || !rising.bar || now > rising.shownAt + kNumberRiseSeconds;
    });
    const kit::Label* label = number.ShownLabel();
    if (numberRise_ <= 0 || !label || !label->Node().Parent()) return;

    const engine::Vec2 barAt(entry.bar->Node().LocalPosition());
    const engine::Vec2 start =
        engine::Vec2(Node().InverseTransformPoint(label->Node().Parent()->Position())) - barAt;
    // As its unmoving parent scales it: its own scale is the growth's.
    const engine::Vec2 size =
        label->PrintedSize() * (label->Node().Parent()->WorldScale().x / Node().WorldScale().x);
    const std::optional<engine::Rect> screen = kit::ScreenSeenFrom(Node());

    Rising best{&number.Node(), &entry.bar->Node(), entry.unit.Get(), start, size, now + kNumberDelay};
    if (const auto growth = label->Node().GetComponent<kit::TweenScale>(); growth) {
        best.grownFrom = growth->from.x;
        best.growSeconds = growth->duration;
    }
    std::vector<Rising> places;
    for (const engine::Vec2 place : kNumberPlaces) {
        Rising& tried = places.emplace_back(best);
        tried.fromBar = start + place * (size + kNumberGap);
        if (numberCeiling_ > 0 && screen) {
            const float ceiling = screen->y + screen->height - numberCeiling_;
            const float top = barAt.y + tried.fromBar.y + numberRise_ + size.y / 2;
            if (top > ceiling) tried.fromBar.y -= top - ceiling;
        }
    }
    const Obstacles obstacles = ObstaclesWithin(Reach(places), best.shownAt, entry);
    Crowd least{std::numeric_limits<float>::infinity(), 0};
    for (const Rising& tried : places) {
        const Crowd crowd = Crowding(tried, obstacles);
        if (crowd < least) {
            least = crowd;
            best = tried;
        }
        if (crowd == Crowd{0, 0}) break;
    }
    number.Shift(engine::Vec3(best.fromBar - start, 0) / barScale_);
    rising_.push_back(best);
}

std::optional<engine::Rect> HpBarBoard::RectAt(const Rising& rising, float time) const {
    const float shown = time - rising.shownAt;
    if (shown < 0 || shown > kNumberRiseSeconds || !rising.bar) return std::nullopt;
    const float risen = numberRise_ * kit::Evaluate(kit::Ease::outCubic, shown / kNumberRiseSeconds);
    const auto found = hpBarsDict_.find(rising.unit);
    const engine::Vec2 going = found == hpBarsDict_.end() ? engine::Vec2(0) : found->second.velocity;
    const engine::Vec2 at = engine::Vec2(rising.bar->LocalPosition()) + going * (time - engine::Time::Now()) +
                            rising.fromBar + engine::Vec2(0, risen);
    const float scale =
        rising.growSeconds > 0 ? engine::Lerp(rising.grownFrom, 1, shown / rising.growSeconds) : 1;
    return kit::RectAround(at, rising.size * scale + kNumberGap);
}

// All that a number may cover as it rises from any of its places.
engine::Rect HpBarBoard::Reach(const std::vector<Rising>& places) const {
    std::optional<engine::Rect> reach;
    for (const Rising& place : places) {
        for (const float after : kNumberChecks) {
            if (const std::optional<engine::Rect> at = RectAt(place, place.shownAt + after))
                reach = reach ? reach->Union(*at) : *at;
        }
    }
    return reach.value_or(engine::Rect{});
}

// Worked out once for all the places that a number tries; what lies beyond its reach can cover none of them.
HpBarBoard::Obstacles HpBarBoard::ObstaclesWithin(const engine::Rect& reach, float shownAt,
                                                  const Entry& entry) const {
    const auto within = [&](const engine::Rect& rect) { return !reach.Intersection(rect).Empty(); };
    Obstacles obstacles;
    for (const float after : kNumberChecks) {
        std::vector<engine::Rect>& numbers = obstacles.numbers.emplace_back();
        for (const Rising& other : rising_) {
            const std::optional<engine::Rect> theirs = RectAt(other, shownAt + after);
            if (theirs && within(*theirs)) numbers.push_back(*theirs);
        }
    }
    for (const auto& [unit, each] : hpBarsDict_) {
        if (&each == &entry || !each.gauge || !each.gauge->ActiveInHierarchy()) continue;
        const engine::Vec2 at = engine::Vec2(each.bar->Node().LocalPosition()) +
                                engine::Vec2(each.gauge->LocalPosition()) * barScale_;
        const engine::Rect gauge = kit::RectAround(at, gaugeSize_);
        if (within(gauge)) obstacles.gauges.push_back(gauge);
    }
    return obstacles;
}

HpBarBoard::Crowd HpBarBoard::Crowding(const Rising& candidate, const Obstacles& obstacles) const {
    Crowd crowd{0, 0};
    for (std::size_t check = 0; check < std::size(kNumberChecks); ++check) {
        const std::optional<engine::Rect> mine = RectAt(candidate, candidate.shownAt + kNumberChecks[check]);
        if (!mine) continue;
        for (const engine::Rect& theirs : obstacles.numbers[check])
            crowd.overNumbers += Area(mine->Intersection(theirs));
        for (const engine::Rect& gauge : obstacles.gauges)
            crowd.overGauges += Area(mine->Intersection(gauge));
    }
    return crowd;
}

}  // namespace Tavrin
