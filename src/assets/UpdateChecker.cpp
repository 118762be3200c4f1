#include "assets/UpdateChecker.h"

#include <stdexcept>

#include "assets/QorvAssetBundleUtility.h"
#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/FirstUse.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "core/GameBehaviour.h"
#include "core/util/CTools.h"
#include "data/store/TableFiles.h"
#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Paths.h"
#include "kit/widgets/Label.h"

namespace Tavrin::UpdateUtility {
namespace {

constexpr float kFillerStep = 0.1f;
constexpr float kFillerSeconds = 0.1f;

struct CheckOutcome {
    bool allPass = true;
};

// A line of the list: "name|digest".
struct ListedTable {
    std::string name;
    std::string digest;

    std::string File() const { return name + TableFiles::kExtension; }
    // Any other name is skipped, though it counts for the progress.
    bool IsUsable() const { return base::IsSinglePathElement(name); }
};

std::vector<ListedTable> ParseList(std::string_view list) {
    std::vector<ListedTable> tables;
    for (const std::string& line : base::SplitLines(base::WithoutByteOrderMark(list))) {
        const std::vector<std::string> parts = base::Split(line, '|');
        if (parts.size() == 2) tables.push_back({parts[0], parts[1]});
    }
    return tables;
}

std::string Writable(const std::string& file) {
    return UpdateChecker::DataPath() + TableFiles::kFolder + file;
}
std::string Shipped(const std::string& file) {
    return UpdateChecker::AppContentPath() + TableFiles::kFolder + file;
}

std::string ReadList(const std::string& path) {
    std::string error;
    const std::optional<std::string> list = base::ReadFile(path, &error);
    if (!list) throw std::runtime_error("OnExtractResource:error:" + error);
    return *list;
}

bool PassesDigest(const std::string& path, const std::string& digest) {
    return base::FileExists(path) && UpdateChecker::Md5File(path) == digest;
}

void CopyShipped(const std::string& file) {
    std::string error;
    if (!base::CopyFileAtomic(Shipped(file), Writable(file), &error))
        throw std::runtime_error("OnExtractResource:copy error:" + error);
}

// A missing or damaged table is copied again from the package, and whether it then passes is the answer. A
// damaged one is kept when the package's own copy fails too, since nothing better is at hand.
bool Repair(const ListedTable& table) {
    const std::string file = std::string(TableFiles::kFolder) + table.File();
    const bool damaged = base::FileExists(Writable(table.File()));
    if (damaged && !PassesDigest(Shipped(table.File()), table.digest)) {
        engine::Log::Error(file + " fails its digest, and so does the package's copy");
        return false;
    }
    if (damaged) engine::Log::Warning(file + " failed its digest; copied it again from the package");
    CopyShipped(table.File());
    return PassesDigest(Writable(table.File()), table.digest);
}

}  // namespace

std::string UpdateChecker::DataPath() {
    return engine::Application::DataFolder() + "/";
}
std::string UpdateChecker::AppContentPath() {
    return engine::Settings::Get("packageFolder", std::string(engine::Paths::StreamingAssets())) + "/";
}
bool UpdateChecker::NetAvailable() {
    return engine::NetworkReachability() != engine::Reachability::None;
}
bool UpdateChecker::IsWifi() {
    return engine::NetworkReachability() == engine::Reachability::LocalArea;
}
bool UpdateChecker::AllPass() {
    return base::FirstUse<CheckOutcome>().allPass;
}

std::string UpdateChecker::Md5File(const std::string& file) {
    std::string error = "the setting tableDigestKey is not hexadecimal";
    const std::optional<std::string> key = base::FromHex(engine::Settings::Get("tableDigestKey"));
    const std::optional<std::string> bytes = base::ReadFile(file, &error);
    if (!key || !bytes) throw std::runtime_error("md5file() fail, error:" + error);
    return base::ToHex(base::HmacMd5(*key, *bytes));
}

std::string UpdateChecker::Md5(std::string_view source) {
    return QorvAssetBundleUtility::StringToMD5Hash(source);
}

void UpdateChecker::OnWake() {
    Node().MakePersistent();
}

void UpdateChecker::startExtractResource() {
    percentage_ = 0;
    StartRoutine(OnExtractResource());
}

engine::Routine UpdateChecker::OnExtractResource() {
    try {
        co_await ExtractTables();
        co_await engine::Seconds(kFillerSeconds);
        co_await OnUpdateResource();
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
}

// The list is removed first and written last, so a copy that is cut short never looks complete.
engine::Routine UpdateChecker::ExtractTables() {
    const std::string list = ReadList(Shipped(TableFiles::kList));
    if (base::ReadFile(Writable(TableFiles::kList)) == list) co_return;
    base::RemoveFile(Writable(TableFiles::kList));
    co_await CopyTables(list);
    CopyShipped(TableFiles::kList);
    co_await engine::EndOfFrame();
}

engine::Routine UpdateChecker::CopyTables(std::string list) {
    const std::vector<ListedTable> tables = ParseList(list);
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (!tables[i].IsUsable()) continue;
        CopyShipped(tables[i].File());
        percentage_ = static_cast<float>(i) / static_cast<float>(tables.size());
        co_await engine::EndOfFrame();
    }
}

engine::Routine UpdateChecker::OnUpdateResource() {
    while (percentage_ < 1) {
        percentage_ += kFillerStep;
        co_await engine::Seconds(kFillerSeconds);
    }
    onFinishUpdate();
}

void UpdateChecker::onFinishUpdate() {
    bool& allPass = base::FirstUse<CheckOutcome>().allPass;
    allPass = true;
    for (const ListedTable& table : ParseList(ReadList(Writable(TableFiles::kList)))) {
        if (!table.IsUsable()) {
            if (!table.name.empty())
                engine::Log::Error("Skipped a table whose name leaves its folder: " + table.name);
            continue;
        }
        if (!PassesDigest(Writable(table.File()), table.digest) && !Repair(table)) allPass = false;
    }
    GameBehaviour::GetInstance().OnUpdateFinish();
}

void UpdateChecker::Fail(const std::string& message) {
    failure_ = message;
    engine::Log::Error(message);
    const auto notice = CTools::loadPrefab("_Init/StartupError", &Node(), false);
    notice->FindBelow("Reason")->GetComponent<kit::Label>()->SetText(message);
}

}  // namespace Tavrin::UpdateUtility
