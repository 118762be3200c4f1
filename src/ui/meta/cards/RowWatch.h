#pragma once

#include <string>

#include "data/store/Tables.h"

namespace Tavrin {

// Listens to one row of a save table at a time.
class RowWatch {
public:
    // Takes the place of the last watch. A null record only ends that.
    template <class Record>
    void Follow(const std::shared_ptr<Record>& record, Tables::VoidDelegate listener) {
        Stop();
        if (record) Start(Record::tableName(), record->id(), std::move(listener));
    }
    void Stop();

private:
    void Start(std::string table, int id, Tables::VoidDelegate listener);

    std::string table_;
    int id_ = 0;
    Tables::VoidDelegate listener_;
};

}  // namespace Tavrin
