#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"

namespace kit {
class Label;
}

namespace Tavrin {

class CommonItemGridItem;

// One floating line of UIManager's queue, such as an item gained. Its template moves it and calls Remove.
class PopMsg : public engine::Behaviour {
public:
    // An empty item name shows no icon.
    void set(const std::string& msg, const std::string& ename);
    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;

private:
    void Remove();

    engine::Ref<engine::SceneObject> tItem_;
    engine::Ref<kit::Label> lblMsg_;
    std::shared_ptr<CommonItemGridItem> item_;
};

}  // namespace Tavrin
