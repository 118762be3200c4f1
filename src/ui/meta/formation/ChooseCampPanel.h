#pragma once

#include "data/records/unit/CardEnums.h"
#include "engine/scene/Component.h"
#include "ui/framework/lists/GridMgr.h"

namespace Tavrin {

// Asks which camp a new formation belongs to.
class ChooseCampPanel : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;

private:
    class CampItem : public GridItem {
    public:
        void set(ECampType camp);
    };

    engine::Ref<kit::Grid> gridCamp_;
    GridMgr<CampItem> campGridMgr_;
};

}  // namespace Tavrin
