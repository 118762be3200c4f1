#include "data/store/XlsxData.h"

#include "assets/UpdateChecker.h"
#include "base/Files.h"
#include "base/FirstUse.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "data/store/EncryptUtils.h"
#include "data/store/TableFiles.h"
#include "data/store/Tables.h"
#include "data/store/XlsxTable.h"
#include "engine/Log.h"

namespace Tavrin {
namespace {

std::optional<std::string> ReadDataFile(const std::string& fileName) {
    const std::string path = UpdateUtility::UpdateChecker::DataPath() + TableFiles::kFolder + fileName;
    std::string reason;
    std::optional<std::string> bytes = base::ReadFile(path, &reason);
    if (!bytes) engine::Log::Error(fmt::format("cannot read table file {}: {}", path, reason));
    return bytes;
}

}  // namespace

bool XlsxData::loaded() {
    return base::FirstUse<bool, XlsxData>();
}

void XlsxData::SetLoaded(bool loaded) {
    base::FirstUse<bool, XlsxData>() = loaded;
}

std::vector<std::string> XlsxData::FilesToLoad() {
    std::vector<std::string> names;
    for (const std::string& line : base::SplitLines(ReadDataFile(TableFiles::kList).value_or(""))) {
        if (line.empty()) continue;
        // A damaged line with no name is listed too, and fails to load as such.
        const std::string name = line.substr(0, line.find('|'));
        if (name != TableFiles::kConfig) names.push_back(name);
    }
    return names;
}

void XlsxData::LoadFile(const std::string& name) {
    if (!base::IsSinglePathElement(name)) {
        engine::Log::Error("table name is not a plain file name: " + name);
        return;
    }
    std::optional<std::string> bytes = ReadDataFile(name + TableFiles::kExtension);
    if (!bytes) return;
    if (const base::Json rows = ParseData(EncryptUtils::DecryptBytes(std::move(*bytes)))) {
        Tables::addTable(std::make_shared<XlsxTable>(name, rows));
    } else {
        engine::Log::Error("table file holds no rows: " + name + TableFiles::kExtension);
    }
}

void XlsxData::LoadData() {
    if (loaded()) return;
    SetLoaded(true);
    for (const std::string& name : FilesToLoad()) LoadFile(name);
}

base::Json XlsxData::ParseData(std::string_view text) {
    const base::Json rows = base::Json::Parse(text).AsArray();
    for (base::Json row : rows.Items()) row.Set("nameHash", NameHash(row["name"].AsString()));
    return rows;
}

int XlsxData::NameHash(std::string_view name) {
    // The code units go in turn into two running hashes.
    std::uint32_t hashes[2] = {5381, 5381};
    int turn = 0;
    for (const char16_t unit : base::ToUtf16(name)) {
        if (unit == 0) break;
        hashes[turn] = (hashes[turn] * 33) ^ unit;
        turn = 1 - turn;
    }
    return static_cast<int>(hashes[0] + hashes[1] * 1566083941u);
}

}  // namespace Tavrin
