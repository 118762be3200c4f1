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
#include "data/store/TableList.h"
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

// A file of the package that is missing or not what its list says: only a new installation mends it.
struct DamagedPackage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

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

// The package's list, which a damaged line makes useless as a whole.
std::string ReadShippedList() {
    if (!base::FileExists(Shipped(TableFiles::kList)))
        throw DamagedPackage("The package has no " + Shipped(TableFiles::kList));
    std::string list = ReadList(Shipped(TableFiles::kList));
    if (const TableList parsed = TableList::Parse(list); parsed.IsDamaged())
        throw DamagedPackage(parsed.Damage() + ", in the package, " + Shipped(""));
    return list;
}

bool PassesDigest(const std::string& path, const std::string& digest) {
    return base::FileExists(path) && UpdateChecker::Md5File(path) == digest;
}

void CopyShipped(const std::string& file) {
    if (!base::FileExists(Shipped(file))) throw DamagedPackage("The package has no " + Shipped(file));
    std::string error;
    if (!base::CopyFileAtomic(Shipped(file), Writable(file), &error))
        throw std::runtime_error("OnExtractResource:copy error:" + error);
}

// A missing or damaged table is copied again from the package, and whether it then passes is the answer.
// The package's own copy is checked first, since copying a damaged one mends nothing.
bool Repair(const TableList::Entry& table) {
    if (base::FileExists(Shipped(table.File())) && !PassesDigest(Shipped(table.File()), table.digest))
        return false;
    if (base::FileExists(Writable(table.File())))
        engine::Log::Warning(TableFiles::kFolder + table.File() +
                             " failed its digest; copied it again from the package");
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
    } catch (const DamagedPackage& damage) {
        Fail(StartFailure::Damaged, damage.what());
    } catch (const std::runtime_error& error) {
        Fail(StartFailure::NotInstalled, error.what());
    }
}

// The list is removed first and written last, so a copy that is cut short never looks complete.
engine::Routine UpdateChecker::ExtractTables() {
    const std::string list = ReadShippedList();
    if (base::ReadFile(Writable(TableFiles::kList)) == list) co_return;
    base::RemoveFile(Writable(TableFiles::kList));
    co_await CopyTables(list);
    CopyShipped(TableFiles::kList);
    co_await engine::EndOfFrame();
}

engine::Routine UpdateChecker::CopyTables(std::string list) {
    const TableList tables = TableList::Parse(list);
    for (const TableList::Entry& table : tables.Entries()) {
        CopyShipped(table.File());
        percentage_ = static_cast<float>(table.position) / static_cast<float>(tables.Counted());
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

// A file that fails its digest in the package as well leaves nothing to start the game from.
void UpdateChecker::onFinishUpdate() {
    bool& allPass = base::FirstUse<CheckOutcome>().allPass;
    allPass = true;
    std::vector<std::string> damaged;
    const TableList list = TableList::Parse(ReadList(Writable(TableFiles::kList)));
    for (const TableList::Entry& table : list.Entries()) {
        if (PassesDigest(Writable(table.File()), table.digest) || Repair(table)) continue;
        allPass = false;
        damaged.push_back(table.File());
    }
    if (!damaged.empty()) {
        throw DamagedPackage(base::Format("{0} {1} its digest in the package, {2}", base::Join(damaged, ", "),
                                          damaged.size() == 1 ? "fails" : "fail", Shipped("")));
    }
    GameBehaviour::GetInstance().OnUpdateFinish();
}

void UpdateChecker::Fail(StartFailure failure, const std::string& reason) {
    failure_ = reason;
    engine::Log::Error(reason);
    const auto notice = CTools::loadPrefab("_Init/StartupError", &Node(), false);
    notice->FindBelow(failure == StartFailure::Damaged ? "Damaged" : "NotInstalled")->SetActive(true);
    notice->FindBelow("Reason")->GetComponent<kit::Label>()->SetText(reason);
}

}  // namespace Tavrin::UpdateUtility
