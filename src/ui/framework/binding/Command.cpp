#include "ui/framework/binding/Command.h"

#include "base/Text.h"
#include "data/store/LocalizationInfo.h"
#include "data/store/PlayerSave.h"
#include "data/store/Tables.h"
#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "engine/routines/Routine.h"
#include "engine/time/Time.h"
#include "net/login/NetMgr.h"
#include "net/rpc/rpc.h"
#include "ui/framework/MsgBox.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

namespace {

// An opener still running this long after it started has handed the page on: its end is the browser's.
constexpr double kSecondsToTellFailure = 10;

bool Fits(Command::Type command, size_t count) {
    switch (command) {
        case Command::Type::ShowPanel: return count == 1;
        case Command::Type::LogonGame:
        case Command::Type::SetSaveInt: return count == 2;
        case Command::Type::SetFieldInt: return count == 4;
        default: return count >= 1;
    }
}

// A failure known at once has been logged where it was found.
engine::Routine TellIfNotOpened(std::string url, std::shared_ptr<const engine::UrlOpening> opening) {
    const bool toldLater = opening->IsPending();
    const double until = engine::Time::PreciseRealNow() + kSecondsToTellFailure;
    while (opening->IsPending() && !engine::Time::HasReachedReal(until)) co_await engine::NextFrame();
    const std::optional<std::string> why = opening->Failure();
    if (!why) co_return;
    if (toldLater) engine::Log::Warning(base::Format("Cannot open {0}: {1}", url, *why));
    MsgBox::show(LocalizationInfo::getTextWithParam("UI.openUrl.failed", {url}));
}

// The player is told when there is no page, or when it could not be opened; the log says why.
void OpenPage(const std::string& url) {
    if (base::Trim(url).empty()) return MsgBox::show(LocalizationInfo::getText("UI.openUrl.noPage"));
    engine::StartDetached(TellIfNotOpened(url, engine::Application::OpenUrl(url)));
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
        case Type::openURL: OpenPage(first); break;
    }
}

}  // namespace Tavrin
