/*
 * Keeps a copy of the due times by name and polls the active ones against the server time. The
 * table's notification rebuilds the copy, callers choose the names through Active and Deactive,
 * and OnUpdate sends a request for those that are both active and due. Requests repeat each second
 * until the name is deactivated or the table brings a later time.
 */
#include "ui/framework/server/WillDo.h"

#include "base/FirstUse.h"
#include "data/store/Record.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "net/login/LoginGame.h"
#include "net/rpc/rpc.h"

namespace Tavrin {

namespace {

constexpr std::string_view kTable = "willDo";
constexpr int kUnknown = -1;
constexpr float kCheckSeconds = 1;

}  // namespace

ENGINE_COMPONENT(WillDo);

engine::Ref<WillDo> WillDo::instance() {
    return base::FirstUse<engine::Ref<WillDo>>();
}

void WillDo::OnWake() {
    base::FirstUse<engine::Ref<WillDo>>() = this;
}

void WillDo::OnStart() {
    Tables::registNotify(kTable, {this, &WillDo::RefreshAllWillDoTime});
    // The table may already hold its record, for which no further notification need come.
    RefreshAllWillDoTime(Tables::Opt::Update, 0);
}

void WillDo::OnDestroy() {
    Tables::unregistNotify(kTable, {this, &WillDo::RefreshAllWillDoTime});
}

void WillDo::RefreshAllWillDoTime(Tables::Opt, int) {
    // The list is rebuilt whole, so names that left the record disappear, and without a record it
    // stays empty.
    allWillDoList_.clear();
    const auto record = Tables::getRecord(kTable, 0);
    if (!record || !record->getIndexFields()) return;
    for (const std::string& name : record->getIndexFields()->Names())
        allWillDoList_[name] = record->getLong(name, kUnknown);
}

std::int64_t WillDo::getTime(const std::string& name) const {
    const auto found = allWillDoList_.find(name);
    return found == allWillDoList_.end() ? kUnknown : found->second;
}

void WillDo::OnUpdate() {
    if (engine::Time::RealNow() - tempTime_ < kCheckSeconds) return;
    tempTime_ = engine::Time::RealNow();
    for (const std::string& name : activeWillDoList_) {
        // The membership test matters because getTime gives -1 for a missing name, which would
        // otherwise pass as long due.
        if (allWillDoList_.contains(name) && LoginGame::Instance().getServerTime() >= getTime(name)) {
            rpc::Instance().callServerMethod("s_checkWillDo", {name});
        }
    }
}

}  // namespace Tavrin
