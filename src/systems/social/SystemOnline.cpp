/*
 * Compares the hero's position, rotation, spirit and wing in town with the last reported values
 * and sends the server what differs. DoReport gathers frame time, CheckReportProperties picks the
 * changes and stores them, and LoadAndReport builds the message from those stored values, so it
 * has to run after the check. While playerInTown_ is false the next report is a full one.
 * Scrolling messages pushed by the server go on to the marquee.
 */
#include "systems/social/SystemOnline.h"

#include "battle/scene/level/SystemLevel.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentInventory.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "player/model/EquipmentBag.h"
#include "systems/Online.h"
#include "systems/social/SystemNews.h"

namespace Tavrin {
namespace {

using namespace online;

constexpr float kReportIntervalSeconds = 1;
constexpr float kSmallestMove = 0.00001f;
constexpr float kSameRotationDot = 0.999999f;

int WingOf(const AvatarBase& hero) {
    const ComponentInventory* inventory = hero.GetInventoryComponent();
    return inventory && inventory->EquipBag() ? inventory->EquipBag()->GetWingId() : 0;
}

}  // namespace

void SystemOnline::DoReport(const AvatarBase& hero) {
    reportTimer_ += engine::Time::Delta();
    // The owner is needed because CheckReportProperties reads position and rotation through it.
    // The timer restarts only after a report, so once a quiet second has passed, the next change
    // goes out in the frame that sees it.
    if (reportTimer_ < kReportIntervalSeconds || !hero.Owner()) return;
    const UpdateFlags flags = CheckReportProperties(hero);
    if (!flags.NeedUpdate()) return;
    LoadAndReport(flags);
    reportTimer_ = 0;
    playerInTown_ = true;
}

// Whatever has changed is remembered as reported.
SystemOnline::UpdateFlags SystemOnline::CheckReportProperties(const AvatarBase& hero) {
    const engine::Vec3 position = hero.Owner()->Position();
    const engine::Quat rotation = hero.Owner()->Rotation();
    const std::string spirit = Me().GetBindSpiritId();
    const int wing = WingOf(hero);

    const bool first = !playerInTown_;
    // The squared distance is compared with the squared limit, which saves a square root. A dot
    // product of 1 means equal rotations, so 0.9999 counts as turned.
    const UpdateFlags flags{
        .identity = first,
        .updatePosition =
            first || engine::SqrLength(position - lastReportedPosition_) >= kSmallestMove * kSmallestMove,
        .updateRotation = first || engine::Quat::Dot(rotation, lastReportedRotation_) <= kSameRotationDot,
        .updateSpirit = first || spirit != lastReportedSpirit_,
        .updateWing = first || wing != lastReportedWingId_};

    // Position and rotation are stored only when they are sent. Steps too small to report
    // therefore add up against the old value until together they pass the limit.
    if (flags.updatePosition) lastReportedPosition_ = position;
    if (flags.updateRotation) lastReportedRotation_ = rotation;
    lastReportedSpirit_ = spirit;
    lastReportedWingId_ = wing;
    return flags;
}

void SystemOnline::LoadAndReport(const UpdateFlags& flags) const {
    Json report = Json::Object();
    if (flags.identity)
        report.Set("avatarId", MyField("avatarId").AsString()).Set("level", Me().GetHeroLevel());
    if (flags.updatePosition) {
        const engine::Vec3 at = lastReportedPosition_;
        report.Set("position", Json::Object({{"x", at.x}, {"y", at.y}, {"z", at.z}}));
    }
    if (flags.updateRotation) {
        const auto [x, y, z, w] = lastReportedRotation_;
        report.Set("rotation", Json::Object({{"x", x}, {"y", y}, {"z", z}, {"w", w}}));
    }
    if (flags.updateSpirit) {
        report.Set("bindSpiritId", lastReportedSpirit_);
        // With no spirit bound, the empty id is still sent, but no spirit data goes with it.
        const Json spirit =
            lastReportedSpirit_.empty() ? Json() : Me().GetSpiritBySpiritId(lastReportedSpirit_);
        if (spirit) report.Set("spirits", Json::Object({{lastReportedSpirit_, spirit}}));
    }
    if (flags.updateWing) {
        report.Set("equipments", Json::Object({{"wing", MyField("equipments.wing")}}));
        report.Set("wingLevel", Me().GetWingLevel());
    }
    if (flags.identity) report.Set("nickName", Me().GetNickName());
    Server().ReqUpdateStatusInTown(report);
}

void SystemOnline::UpdateTownStatus() {
    if (!GameManager::LevelSys().IsInTown()) playerInTown_ = false;
}

void SystemOnline::OnScrollingMessage(const Json& push) {
    GameManager::NewsSys().AddMarquee(push["msg"].AsString());
}

}  // namespace Tavrin
