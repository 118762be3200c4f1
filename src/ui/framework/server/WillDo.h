#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "data/store/Tables.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Watches due times that the server keeps in the table "willDo", and asks it every second to check those
// that have come.
class WillDo : public engine::Behaviour {
public:
    static engine::Ref<WillDo> instance();

    void Active(const std::string& name) { activeWillDoList_.insert(name); }
    void Deactive(const std::string& name) { activeWillDoList_.erase(name); }
    // In server time; -1 when unknown.
    std::int64_t getTime(const std::string& name) const;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void RefreshAllWillDoTime(Tables::Opt change, int id);

    std::map<std::string, std::int64_t> allWillDoList_;
    std::set<std::string> activeWillDoList_;
    float tempTime_ = 0;
};

}  // namespace Tavrin
