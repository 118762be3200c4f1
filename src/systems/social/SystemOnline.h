#pragma once

#include <string>

#include "base/Json.h"
#include "engine/Math.h"
#include "systems/SystemBase.h"

namespace Tavrin {

class AvatarBase;

// Tells the server what other players in the town should see of the player's hero: only what has changed, at
// most once a second.
class SystemOnline : public SystemBase {
public:
    void Reset() override { playerInTown_ = false; }

    // Once a frame, in town.
    void DoReport(const AvatarBase& hero);
    // Outside the town it ends the visit, so that the next one begins with a full report.
    void UpdateTownStatus();
    bool PlayerInTown() const { return playerInTown_; }

    // A lost report is not sent again.
    void OnUpdateFailed(const base::Json&) {}
    void OnScrollingMessage(const base::Json& push);

private:
    // What goes into a report.
    struct UpdateFlags {
        bool NeedUpdate() const {
            return identity || updatePosition || updateRotation || updateSpirit || updateWing;
        }

        // The avatar id, level and nickname.
        bool identity = false;
        bool updatePosition = false;
        bool updateRotation = false;
        bool updateSpirit = false;
        bool updateWing = false;
    };

    UpdateFlags CheckReportProperties(const AvatarBase& hero);
    void LoadAndReport(const UpdateFlags& flags) const;

    engine::Vec3 lastReportedPosition_{};
    engine::Quat lastReportedRotation_;
    std::string lastReportedSpirit_;
    int lastReportedWingId_ = 0;
    float reportTimer_ = 0;
    bool playerInTown_ = false;
};

}  // namespace Tavrin
