#include "core/debug/OutLogBehaviour.h"

#include "base/Files.h"
#include "base/FirstUse.h"
#include "base/Text.h"
#include "core/util/CTools.h"
#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "kit/widgets/Label.h"

namespace Tavrin {
namespace {

engine::Ref<OutLogBehaviour>& TheCapture() {
    return base::FirstUse<engine::Ref<OutLogBehaviour>>();
}

void AppendBounded(std::deque<std::string>& lines, std::string line, std::size_t most) {
    lines.push_back(std::move(line));
    if (lines.size() > most) lines.pop_front();
}

}  // namespace

void OutLogBehaviour::CheckActive() {
    if (!TheCapture())
        TheCapture() = CTools::CreateSolePersistent("OutLogBehaviour")->AddComponent<OutLogBehaviour>();
}

OutLogBehaviour& OutLogBehaviour::Instance() {
    CheckActive();
    return *TheCapture();
}

void OutLogBehaviour::Log(const std::vector<std::string>& values) {
    Instance().AddScreenLine(base::Join(values, ", "));
}

std::vector<std::string> OutLogBehaviour::ScreenLines() const {
    const std::lock_guard lock(mutex_);
    return {screenLines_.begin(), screenLines_.end()};
}

void OutLogBehaviour::OnStart() {
    outpath_ = base::JoinPath(engine::Application::DataFolder(), "outLog.txt");
    base::RemoveFile(outpath_);
    engine::Log::Listen({this, &OutLogBehaviour::HandleLog});
}

void OutLogBehaviour::OnUpdate() {
    WriteWaitingLines();
    ShowScreenLines();
}

void OutLogBehaviour::OnDestroy() {
    engine::Log::StopListening({this, &OutLogBehaviour::HandleLog});
    WriteWaitingLines();
}

void OutLogBehaviour::HandleLog(const engine::LogEntry& entry) {
    for (const std::string& line : {entry.message, entry.stack}) {
        if (entry.IsError()) AddScreenLine(line);
        const std::lock_guard lock(mutex_);
        AppendBounded(waitingLines_, line, kMostWaitingLines);
    }
}

void OutLogBehaviour::AddScreenLine(std::string line) {
    const std::lock_guard lock(mutex_);
    AppendBounded(screenLines_, std::move(line), kMostScreenLines);
}

void OutLogBehaviour::WriteWaitingLines() {
    std::unique_lock lock(mutex_);
    if (waitingLines_.empty()) return;
    std::string error;
    const bool written = base::AppendToFile(outpath_, base::Join(waitingLines_, "\n") + "\n", &error);
    if (written) waitingLines_.clear();
    lock.unlock();

    // The report comes back here as one more line to write, so it is made only once.
    if (!written && !writeFailing_) engine::Log::Error("The log cannot be written: " + error);
    writeFailing_ = !written;
}

void OutLogBehaviour::ShowScreenLines() {
    if (bPrintlog && !overlay_) overlay_ = CTools::loadPrefab("_Init/ErrorList", &Node(), false);
    CTools::showAll(overlay_, bPrintlog);
    if (!bPrintlog) return;

    std::string text;
    for (const std::string& line : ScreenLines()) text += line + '\n';
    overlay_->GetComponentInChildren<kit::Label>()->SetText(std::move(text));
}

}  // namespace Tavrin
