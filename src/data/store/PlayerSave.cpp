#include "data/store/PlayerSave.h"

#include <algorithm>

#include "base/FirstUse.h"
#include "data/store/NoticeBoard.h"
#include "engine/platform/Preferences.h"
#include "net/login/NetMgr.h"

namespace Tavrin {
namespace {

using engine::Preferences;

constexpr int kNoServer = -1;

NoticeBoard<>& Notices() {
    return base::FirstUse<NoticeBoard<>, PlayerSave>();
}

std::string AccountNameKey(int number) {
    return PlayerSave::AccName + std::to_string(number);
}

}  // namespace

std::string PlayerSave::getSaveName(const std::string& name, bool serverRelated) {
    if (!serverRelated) return name;
    return fmt::format("{}_{}_{}", getServerId(), getSavedAccId(NetMgr::s_getAcc()), name);
}

int PlayerSave::getInt(const std::string& name, int defaultValue, bool serverRelated) {
    return Preferences::GetInt(getSaveName(name, serverRelated), defaultValue);
}

void PlayerSave::setInt(const std::string& name, int value, bool serverRelated) {
    Preferences::SetInt(getSaveName(name, serverRelated), value);
    checkNotify(name);
}

std::string PlayerSave::getString(const std::string& name, const std::string& defaultValue,
                                  bool serverRelated) {
    return Preferences::GetString(getSaveName(name, serverRelated), defaultValue);
}

void PlayerSave::setString(const std::string& name, const std::string& value, bool serverRelated) {
    Preferences::SetString(getSaveName(name, serverRelated), value);
    checkNotify(name);
}

glm::vec3 PlayerSave::getVector3(const std::string& name, bool serverRelated) {
    const std::string key = getSaveName(name, serverRelated);
    return {Preferences::GetFloat(key + "_x"), Preferences::GetFloat(key + "_y"),
            Preferences::GetFloat(key + "_z")};
}

void PlayerSave::setVector3(const std::string& name, glm::vec3 value, bool serverRelated) {
    const std::string key = getSaveName(name, serverRelated);
    Preferences::SetFloat(key + "_x", value.x);
    Preferences::SetFloat(key + "_y", value.y);
    Preferences::SetFloat(key + "_z", value.z);
    checkNotify(name);
}

int PlayerSave::getServerId() {
    return getInt(ServerId, kNoServer, false);
}

void PlayerSave::saveServerId(int id) {
    setInt(ServerId, id, false);
}

// A damaged count below 0 lists nobody, so the next account is number 0.
int PlayerSave::getSavedAccId(const std::string& account) {
    const int count = std::max(Preferences::GetInt(AccCount), 0);
    for (int number = 0; number < count; ++number) {
        if (Preferences::GetString(AccountNameKey(number)) == account) return number;
    }
    Preferences::SetString(AccountNameKey(count), account);
    Preferences::SetInt(AccCount, count + 1);
    return count;
}

void PlayerSave::registNotify(const std::string& name, VoidDelegate listener) {
    Notices().Listen(name, std::move(listener));
}

void PlayerSave::unregistNotify(const std::string& name, const VoidDelegate& listener) {
    Notices().StopListening(name, listener);
}

void PlayerSave::clearNotify() {
    Notices() = {};
}

void PlayerSave::checkNotify(const std::string& name) {
    Notices().Raise(name);
}

void PlayerSave::pushNotify() {
    for (const auto& notice : Notices().TakePending()) notice.Deliver();
}

}  // namespace Tavrin
