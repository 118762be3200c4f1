/*
 * Keeps the ids of the locked buttons in lockBtnList_ and mirrors them to the server.
 * AfterMainUIShow loads the stored list, after which LockButton and UnLockButton change it and
 * send it. They rely on that load, because a list sent earlier would lack the stored ids.
 */
#include "systems/profile/SystemLock.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "systems/Online.h"

namespace Tavrin {

using namespace online;

// Clearing isGet_ with the list makes the next AfterMainUIShow read the stored list again.
// isSystemEnable_ keeps its value.
void SystemLock::Reset() {
    lockBtnList_.clear();
    isGet_ = false;
}

void SystemLock::AfterMainUIShow() {
    if (!isSystemEnable_) return;
    if (!std::exchange(isGet_, true)) GetLockBtnList();
    RecoverAllLock();
}

bool SystemLock::IsButtonLocked(const engine::SceneObject& button) {
    return bool(button.Find("Lock(Clone)"));
}

void SystemLock::LockButton(const std::string& ids) {
    for (const std::string& id : base::Split(ids, '#')) {
        // The scene is checked first, so an id whose button is missing never enters the list, and
        // the count keeps an id from entering twice. With "3" listed and button 8 on show, "3#8"
        // leaves "3#8".
        if (LockButton1(id) && std::ranges::count(lockBtnList_, id) == 0) lockBtnList_.push_back(id);
    }
    UpdateLockBtnList();
}

void SystemLock::UnLockButton(const std::string& ids) {
    for (const std::string& id : base::Split(ids, '#')) {
        // An id that is not in the list is passed over without a search of the scene.
        if (std::erase(lockBtnList_, id) > 0) UnLockButton1(id);
    }
    UpdateLockBtnList();
}

void SystemLock::UnAllLockButtons() {
    for (const std::string& id : lockBtnList_) UnLockButton1(id);
    isSystemEnable_ = false;
}

void SystemLock::OnUpdateLockBtnList(const Json& reply) {
    Me().UserDataUpdate(reply);
}

void SystemLock::GetLockBtnList() {
    const std::string list = Me().GetLockBtnList();
    // An empty text leaves lockBtnList_ as it was.
    if (list.empty()) {
        DebugManager::LogWarning("LockListString is empty.");
    } else {
        lockBtnList_ = base::Split(list, '#');
    }
}

void SystemLock::RecoverAllLock() const {
    for (const std::string& id : lockBtnList_) LockButton1(id);
}

// Whether the button is there to be locked.
bool SystemLock::LockButton1(const std::string& id) {
    const Json row = Config().GetObjectPathData(id);
    if (!row) {
        DebugManager::LogError("UI没有路径数据");
        return false;
    }
    const auto button = engine::Scene::Get().Find(row["btnPath"].Text());
    if (!button) DebugManager::LogError("UI路径错误:" + row["btnPath"].AsString());
    // A button that already carries the overlay is refused without an error; a missing one is
    // logged above.
    return button && !IsButtonLocked(*button);
}

// Only reports a button that cannot be found.
void SystemLock::UnLockButton1(const std::string& id) {
    const Json row = Config().GetObjectPathData(id);
    if (!row) {
        DebugManager::LogError("UI没有数据");
    } else if (!engine::Scene::Get().Find(row["btnPath"].Text())) {
        DebugManager::LogError("UI路径错误");
    }
}

void SystemLock::UpdateLockBtnList() const {
    const std::string list = base::Join(lockBtnList_, "#");
    Server().ReqUpdateLockBtnList(list);
    DebugManager::Log("更新锁定列表：" + list);
}

}  // namespace Tavrin
