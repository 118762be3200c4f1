#include "core/debug/QorvDebugLog.h"

#include <deque>

#include "assets/QorvAssetBundleUtility.h"
#include "assets/QorvPathManager.h"
#include "base/FirstUse.h"
#include "core/DebugManager.h"
#include "engine/platform/Settings.h"

namespace Tavrin {
namespace {

struct KeptLines {
    int most = 18000;
    std::deque<std::string> lines;
};

KeptLines& Kept() {
    return base::FirstUse<KeptLines>();
}

bool IsInEditor() {
    return engine::Settings::Get("editor") == "1";
}

}  // namespace

void QorvDebugLog::AddInLog(std::string line) {
    if (!IsInEditor()) return;
    auto& [most, lines] = Kept();
    lines.push_back(std::move(line));
    while (!lines.empty() && std::ssize(lines) > most) lines.pop_front();
}

void QorvDebugLog::SetLogSize(int size) {
    Kept().most = size;
}

void QorvDebugLog::Reset(int size) {
    ClearLog();
    SetLogSize(size);
}

void QorvDebugLog::ClearLog() {
    Kept().lines.clear();
}

engine::Routine QorvDebugLog::PrintLog() {
    if (!IsInEditor()) co_return;
    std::string text = "log start:\n";
    for (std::size_t i = 0; i < Kept().lines.size(); ++i) {
        DebugManager::Log(std::to_string(Kept().lines.size() - 1 - i));
        text += Kept().lines[i] + '\n';
        co_await engine::EndOfFrame();
    }
    QorvAssetBundleUtility::WriteFileAtEnd(QorvPathManager::persistentDataPath() + "/QorvDebugLog.txt",
                                           text + "log end\n", true);
    ClearLog();
}

}  // namespace Tavrin
