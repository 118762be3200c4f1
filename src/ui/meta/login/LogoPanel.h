#pragma once

#include "ui/framework/BasePanel.h"

namespace kit {
class ProgressBar;
}

namespace Tavrin {

// The first screen, which drives the start-up: it installs and loads the tables, then opens the login. It is
// part of the start scene and not of the stack, and stays underneath until the home screen removes it.
class LogoPanel : public BasePanel {
public:
    // Null once the screen is gone.
    static engine::Ref<LogoPanel> Inst();

    void KillSelf();

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void OnStart() override;

private:
    engine::Routine OnLogoEnd();
    engine::Task<> InstallTables();
    engine::Task<bool> LoadTables();
    void StopForDamage(const std::string& failure);

    engine::Ref<engine::SceneObject> loading_;
    engine::Ref<engine::SceneObject> log_;
    engine::Ref<kit::ProgressBar> bar_;
};

}  // namespace Tavrin
