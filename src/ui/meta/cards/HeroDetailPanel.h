#pragma once

#include <memory>
#include <vector>

#include "ui/framework/BasePanel.h"

namespace kit {
class Label;
class Sprite;
}  // namespace kit

namespace Tavrin {

class HeroInfo;
class HeroInstInfo;
class RadarBehaviour;

// The read-only sheet of any card, owned or not.
class HeroDetailPanel : public BasePanel {
public:
    static engine::Ref<HeroDetailPanel> Inst();
    static void Show(const std::shared_ptr<HeroInfo>& card);

    void Set(const std::shared_ptr<HeroInfo>& card);
    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    // [card], or none when Set follows.
    void onShow(const PanelArgs& args) override;

private:
    using Object = engine::Ref<engine::SceneObject>;

    void ShowSkills();
    // Shows the part for the card's kind and hides the others. Null for an unknown kind.
    Object ShowPartOfKind();
    void FindRadar(const engine::SceneObject& part);
    void SetRadar();

    void OnButtonBack();
    void OnButtonSkill();
    void OnShareButton();

    Object bg_;
    Object goHero_;
    engine::Ref<kit::Label> lblName_;
    engine::Ref<kit::Label> lblFei_;
    engine::Ref<kit::Label> lblShareValue_;
    engine::Ref<kit::Sprite> sprJob_;
    engine::Ref<kit::Sprite> sprIcon_;
    engine::Ref<kit::Sprite> sprFrame_;
    Object skillArea_;
    std::vector<engine::Ref<kit::Label>> lblSkill_;  // Each one's parent is its line.
    Object forYX_;
    Object forQX_;
    Object forZS_;

    engine::Ref<RadarBehaviour> radar_;
    std::vector<Object> tPoint_;  // The marks of a top value.
    std::shared_ptr<HeroInfo> hi_;
    std::shared_ptr<HeroInstInfo> hii_;
};

}  // namespace Tavrin
