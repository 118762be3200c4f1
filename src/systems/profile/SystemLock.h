#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "engine/scene/Ref.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// The buttons that the player has not reached yet. The server stores their ids as one text, joined by "#",
// and gets the whole list after each change.
class SystemLock : public SystemBase {
public:
    void Reset() override;

    // The first call after a log-in reads the list; every call checks the listed buttons.
    void AfterMainUIShow();
    const std::vector<std::string>& lockBtnList() const { return lockBtnList_; }
    // It carries the overlay of a lock.
    static bool IsButtonLocked(const engine::SceneObject& button);

    // Both take ids joined by "#". Only a button that shows, and carries no overlay, can be locked.
    void LockButton(const std::string& ids);
    void UnLockButton(const std::string& ids);
    // Switches the system off for good. The list stays, and nothing is sent.
    void UnAllLockButtons();
    void OnUpdateLockBtnList(const base::Json& reply);

private:
    void GetLockBtnList();
    void RecoverAllLock() const;
    static bool LockButton1(const std::string& id);
    static void UnLockButton1(const std::string& id);
    void UpdateLockBtnList() const;

    std::vector<std::string> lockBtnList_;
    bool isGet_ = false;
    bool isSystemEnable_ = true;
};

}  // namespace Tavrin
