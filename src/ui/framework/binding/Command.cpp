#include "ui/framework/binding/Command.h"

#include "data/store/PlayerSave.h"
#include "data/store/Tables.h"
#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "net/login/NetMgr.h"
#include "net/rpc/rpc.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

namespace {

bool Fits(Command::Type command, size_t count) {
    switch (command) {
        case Command::Type::ShowPanel: return count == 1;
        case Command::Type::LogonGame:
        case Command::Type::SetSaveInt: return count == 2;
        case Command::Type::SetFieldInt: return count == 4;
        default: return count >= 1;
    }
}

}  // namespace

void Command::exec(Type command, const std::vector<std::string>& parameters) {
    if (!base::IsEnumDefined(command)) return;
    if (!Fits(command, parameters.size())) return engine::Log::Error("Cammand params count error!");

    const std::string& first = parameters.front();
    const auto number = [&](size_t index) { return Tables::s2i(parameters[index], 0); };
    switch (command) {
        case Type::LogonGame: NetMgr::Instance().c_logonIntoGame(first, number(1)); break;
        case Type::ShowPanel: UIManager::showPanel(first); break;
        case Type::SetFieldInt: Tables::setIntValue(first, number(1), parameters[2], number(3)); break;
        case Type::SetSaveInt: PlayerSave::setInt(first, number(1), true); break;
        case Type::callServerMethod:
            rpc::Instance().callServerMethod(
                first, std::vector<rpc::Argument>(parameters.begin() + 1, parameters.end()));
            break;
        case Type::openURL: engine::Application::OpenUrl(first); break;
    }
}

}  // namespace Tavrin
