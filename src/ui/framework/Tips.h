#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "kit/widgets/Label.h"

namespace Tavrin {

// The side of a tooltip that lies at its anchor point.
enum class ETipsAnchor { left, right };

// A tooltip box. There is one of each kind, which moves from parent to parent.
class Tips : public engine::Component {
public:
    static constexpr char pathPrefab_Tips_ADtype[] = "UI/Tips/Tips_ADtype";

    // `inst` holds the live tooltip of this kind. An empty text hides it.
    static engine::Ref<Tips> ShowTips(engine::Ref<Tips>& inst, const std::string& pathPrefab,
                                      const std::string& text, engine::SceneObject* parent,
                                      engine::Vec3 offset, ETipsAnchor anchor, kit::Alignment alignment);
    // The kind that explains attack and armour types.
    static engine::Ref<Tips> ShowTips_ADtype(const std::string& text, engine::SceneObject* parent,
                                             engine::Vec3 offset, ETipsAnchor anchor,
                                             kit::Alignment alignment);
    static void HideTips();

    void Set(const std::string& text, kit::Alignment alignment);
    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<kit::Label> labelTips_;
    engine::Ref<kit::Widget> sprBg_;
};

}  // namespace Tavrin
