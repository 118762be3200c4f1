#include "data/store/DataReceiver.h"

#include <algorithm>
#include <map>

#include "base/FirstUse.h"
#include "base/Text.h"
#include "data/store/Tables.h"
#include "net/rpc/rpc.h"

namespace Tavrin {
namespace {

std::map<std::string, DataReceiver>& Receivers() {
    return base::FirstUse<std::map<std::string, DataReceiver>>();
}

}  // namespace

void DataReceiver::regist() {
    rpc::Instance().regist("c_setFields", base::Delegate(&DataReceiver::c_setFields));
}

void DataReceiver::c_setFields(const std::string& tableName, const std::string& columns) {
    DataReceiver& receiver = Receivers().try_emplace(tableName, tableName).first->second;
    receiver.setFields(columns);
    receiver.registRpc("c_updateRecord_" + tableName);
}

void DataReceiver::clear() {
    for (auto& [tableName, receiver] : Receivers()) receiver.unregistRpc();
    Receivers().clear();
}

void DataReceiver::setFields(const std::string& columns) {
    fields_ = base::Split(columns, ',');
}

void DataReceiver::registRpc(std::string methodName) {
    methodName_ = std::move(methodName);
    rpc::Instance().regist(methodName_, base::Delegate(this, &DataReceiver::updateRecord));
}

void DataReceiver::unregistRpc() {
    rpc::Instance().unregist(methodName_);
}

void DataReceiver::updateRecord(int id, const std::string& values) {
    const std::vector<std::string> cells = base::Split(values, ',');
    std::vector<std::string> pairs;
    for (std::size_t i = 0; i < std::min(fields_.size(), cells.size()); ++i) {
        pairs.push_back(fmt::format("'{}'='{}'", fields_[i], cells[i]));
    }
    Tables::updateRecord(tableName_, id, base::Join(pairs, ","));
}

}  // namespace Tavrin
