/*
 * Keeps the table, id and listener of a registration, because ending it needs the same three.
 */
#include "ui/meta/cards/RowWatch.h"

#include <utility>

namespace Tavrin {

void RowWatch::Start(std::string table, int id, Tables::VoidDelegate listener) {
    table_ = std::move(table);
    id_ = id;
    listener_ = std::move(listener);
    Tables::registNotify(table_, id_, listener_);
}

void RowWatch::Stop() {
    // An empty listener_ means no watch, so a repeated Stop does nothing.
    if (listener_) Tables::unregistNotify(table_, id_, std::exchange(listener_, nullptr));
}

}  // namespace Tavrin
