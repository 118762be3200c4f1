/*
 * Loads tables from scrambled JSON files and registers them. LoadData takes the names from
 * FilesToLoad and passes each to LoadFile, which reads, unscrambles and parses the file and builds
 * an XlsxTable. Failures travel upward as text, and LoadData logs them and goes on, so one bad
 * file does not stop the rest. ReadConfig uses the same reading step for the configuration.
 */
#include "data/store/XlsxData.h"

#include "assets/UpdateChecker.h"
#include "base/Files.h"
#include "base/FirstUse.h"
#include "base/Utf8.h"
#include "data/store/EncryptUtils.h"
#include "data/store/TableFiles.h"
#include "data/store/TableList.h"
#include "data/store/Tables.h"
#include "data/store/XlsxTable.h"
#include "engine/Log.h"

namespace Tavrin {
namespace {

std::string TablePath(const std::string& fileName) {
    return UpdateUtility::UpdateChecker::DataPath() + TableFiles::kFolder + fileName;
}

// The text of a scrambled file of the folder; none when it cannot be read, and then `failure` says why.
std::optional<std::string> ReadScrambled(const std::string& fileName, std::string& failure) {
    std::string reason;
    std::optional<std::string> bytes = base::ReadFile(TablePath(fileName), &reason);
    if (!bytes) {
        failure = "cannot read " + (TableFiles::kFolder + fileName) + ": " + reason;
        return std::nullopt;
    }
    return EncryptUtils::DecryptBytes(std::move(*bytes));
}

}  // namespace

bool XlsxData::loaded() {
    // SetLoaded must name the same template arguments, since another pair would be another
    // instantiation of FirstUse.
    return base::FirstUse<bool, XlsxData>();
}

void XlsxData::SetLoaded(bool loaded) {
    base::FirstUse<bool, XlsxData>() = loaded;
}

std::vector<std::string> XlsxData::FilesToLoad() {
    std::string reason;
    const std::optional<std::string> text = base::ReadFile(TablePath(TableFiles::kList), &reason);
    if (!text) engine::Log::Error("cannot read the table list: " + reason);
    const TableList list = TableList::Parse(text.value_or(""));
    if (list.IsDamaged()) engine::Log::Error(list.Damage());

    std::vector<std::string> names;
    for (const TableList::Entry& entry : list.Entries()) {
        // The configuration is listed with the tables but is not one; ReadConfig handles it.
        if (entry.name != TableFiles::kConfig) names.push_back(entry.name);
    }
    return names;
}

std::string XlsxData::LoadFile(const std::string& name) {
    // The name becomes part of a path, and one with separators could point outside the table
    // folder.
    if (!base::IsSinglePathElement(name)) return "table name is not a plain file name: " + name;
    const std::string fileName = name + TableFiles::kExtension;
    std::string failure;
    const std::optional<std::string> text = ReadScrambled(fileName, failure);
    if (!text) return failure;
    const base::Json rows = ParseData(*text, failure);
    if (!rows) return TableFiles::kFolder + fileName + " cannot be read: " + failure;
    Tables::addTable(std::make_shared<XlsxTable>(name, rows));
    return {};
}

base::Json XlsxData::ReadConfig(std::string& failure) {
    const std::string fileName = std::string(TableFiles::kConfig) + TableFiles::kExtension;
    const std::optional<std::string> text = ReadScrambled(fileName, failure);
    if (!text) return {};
    base::JsonError error;
    const std::optional<base::Json> config = base::Json::Parse(*text, error);
    if (!config) {
        failure = TableFiles::kFolder + fileName + " cannot be read: " + error.ToString();
    } else if (!config->IsObject() || (*config)["ver"].Text().empty()) {
        failure = TableFiles::kFolder + fileName + " holds no version";
    } else {
        return *config;
    }
    return {};
}

void XlsxData::LoadData() {
    if (loaded()) return;
    // Set before the work, not after it: a file that fails is not tried again by a later LoadData,
    // and a call made during loading returns at once.
    SetLoaded(true);
    for (const std::string& name : FilesToLoad()) {
        if (const std::string failure = LoadFile(name); !failure.empty()) engine::Log::Error(failure);
    }
}

base::Json XlsxData::ParseData(std::string_view text) {
    std::string ignored;
    return ParseData(text, ignored);
}

base::Json XlsxData::ParseData(std::string_view text, std::string& failure) {
    base::JsonError error;
    const std::optional<base::Json> parsed = base::Json::Parse(text, error);
    if (!parsed) {
        failure = error.ToString();
        return {};
    }
    const base::Json rows = parsed->AsArray();
    if (!rows) failure = "it holds no list of rows";
    // The hash joins the row's members, so XlsxTable takes it in as a field like those from the
    // file.
    for (base::Json row : rows.Items()) row.Set("nameHash", NameHash(row["name"].AsString()));
    return rows;
}

// For "ab" the first hash becomes 5381 * 33 ^ 97 = 177604 and the second 5381 * 33 ^ 98 = 177607;
// a third unit would go into the first again. The arithmetic is unsigned because it is meant to
// wrap at 32 bits, which would be undefined for signed numbers.
int XlsxData::NameHash(std::string_view name) {
    // The code units go in turn into two running hashes.
    std::uint32_t hashes[2] = {5381, 5381};
    int turn = 0;
    for (const char16_t unit : base::ToUtf16(name)) {
        // A zero unit ends the name, and whatever follows it does not change the hash.
        if (unit == 0) break;
        hashes[turn] = (hashes[turn] * 33) ^ unit;
        turn = 1 - turn;
    }
    return static_cast<int>(hashes[0] + hashes[1] * 1566083941u);
}

}  // namespace Tavrin
