/*
 * Gives named access to the one log-in record, which QH360_Plugin::OnGotTokenInfo writes from the
 * host's message before it announces the log-in. Each accessor looks its text up by column name,
 * so the names here have to match the keys of the stored record.
 */
#pragma once

#include "data/store/DataInfo.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// The last result of a log-in through MSDK or Qihoo 360.
class Plat_LoginRetInfo : public DataInfo {
public:
    static constexpr const char* kTable = "Plat_LoginRet";
    static constexpr int kRecord = 0;

    static DataMgr<Plat_LoginRetInfo>& datas() {
        return DataMgr<Plat_LoginRetInfo>::Shared(kTable, true, true);
    }
    // The lookup is made anew on each call. A caller that keeps the pointer shares ownership of
    // the record it got.
    static std::shared_ptr<Plat_LoginRetInfo> self() { return datas()[kRecord]; }

    const std::string& plat() const { return getStrVal("plat"); }
    const std::string& openID() const { return getStrVal("openID"); }
    const std::string& acToken() const { return getStrVal("acToken"); }
    const std::string& payToken() const { return getStrVal("payToken"); }
    const std::string& refreshToken() const { return getStrVal("refreshToken"); }
    const std::string& pf() const { return getStrVal("pf"); }
    const std::string& pf_key() const { return getStrVal("pf_key"); }
    const std::string& callback_url() const { return getStrVal("callback_url"); }
    const std::string& areaID() const { return getStrVal("areaID"); }
    const std::string& areaIP() const { return getStrVal("areaIP"); }
};

}  // namespace Tavrin
