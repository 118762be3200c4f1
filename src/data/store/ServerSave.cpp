#include "data/store/ServerSave.h"

#include "base/FirstUse.h"
#include "base/Text.h"
#include "data/store/Tables.h"
#include "engine/resources/Fields.h"
#include "net/rpc/rpc.h"

namespace Tavrin {
namespace {

constexpr char kPushMethod[] = "c_addStoreData";
constexpr char kUpdateMethod[] = "s_updateStoreData";

auto& StoreData() {
    return base::FirstUse<base::OrderedMap<std::string, std::string>, ServerSave>();
}

}  // namespace

ENGINE_COMPONENT(ServerSave);

int ServerSave::getInt(const std::string& key, int defaultValue) {
    const std::string* text = StoreData().Find(key);
    return text ? Tables::s2i(*text, defaultValue) : defaultValue;
}

std::string ServerSave::getString(const std::string& key, const std::string& defaultValue) {
    return StoreData().ValueOr(key, defaultValue);
}

void ServerSave::setInt(const std::string& key, int value) {
    rpc::Instance().callServerMethod(kUpdateMethod, {key, value});
}

void ServerSave::setString(const std::string& key, const std::string& value) {
    rpc::Instance().callServerMethod(kUpdateMethod, {key, value});
}

void ServerSave::putToMemory(const std::string& key, std::string value) {
    StoreData()[key] = std::move(value);
}

void ServerSave::c_addStoreData(const std::string& entry) {
    const std::vector<std::string> pieces = base::Split(entry, ':');
    if (pieces.size() >= 2) putToMemory(pieces[0], pieces[1]);
}

void ServerSave::OnStart() {
    rpc::Instance().regist(kPushMethod, base::Delegate(this, &ServerSave::c_addStoreData));
}

void ServerSave::OnDestroy() {
    rpc::Instance().unregist(kPushMethod);
}

}  // namespace Tavrin
