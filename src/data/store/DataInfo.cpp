#include "data/store/DataInfo.h"

#include "base/Text.h"
#include "data/store/LocalizationInfo.h"

namespace Tavrin {
namespace {

class EmptyRow : public Record {
public:
    const Cell* findCell(Field) const override { return nullptr; }
};

constinit const EmptyRow kEmptyRow;

}  // namespace

DataInfo::DataInfo() : row_(&kEmptyRow) {}

DataInfo::~DataInfo() = default;

void DataInfo::init(std::shared_ptr<Record> record) {
    record_ = std::move(record);
    row_ = record_ ? static_cast<const Record*>(record_.get()) : &kEmptyRow;
    parsed_.clear();
    postInit();
}

std::string DataInfo::getTrimmedVal(Field field) const {
    return base::Trim(getStrVal(field));
}

std::string DataInfo::getLocalText(Field field) const {
    return LocalizationInfo::getText(getStrVal(field));
}

const void* DataInfo::FindParsed(const void* tag) const {
    for (const auto& [parser, value] : parsed_) {
        if (parser == tag) return value.get();
    }
    return nullptr;
}

const void* DataInfo::KeepParsed(const void* tag, std::shared_ptr<const void> value) const {
    return parsed_.emplace_back(tag, std::move(value)).second.get();
}

}  // namespace Tavrin
