#include "data/store/EncryptUtils.h"
#include "data/store/Tables.h"
#include "data/store/XlsxData.h"
#include "data/store/XlsxTable.h"
#include "fuzz/Reader.h"

// A scrambled table file, as the start-up loads it, and the first rows read back.
void fuzz::Read(std::string_view bytes) {
    const base::Json rows =
        Tavrin::XlsxData::ParseData(Tavrin::EncryptUtils::DecryptBytes(std::string(bytes)));
    if (!rows) return;
    Tavrin::Tables::addTable(std::make_shared<Tavrin::XlsxTable>("Fuzzed", rows));
    for (int id = 0; id < 4; ++id) Tavrin::Tables::getStringValue("Fuzzed", id, "name");
    Tavrin::Tables::clearAllTables();
}
