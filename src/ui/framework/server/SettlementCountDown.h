#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Shows, on the label of its object, the time left until the server's daily settlement hour.
class SettlementCountDown : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    int settlementHour_ = 0;
    std::int64_t serverTime_ = -1;
};

}  // namespace Tavrin
