/*
 * Sorts an exception from the save code into one kind of fault, and turns that kind into localized
 * text for the player.
 */
#include "player/save/SaveFault.h"

#include "data/store/LocalizationInfo.h"
#include "player/save/SQLiteConnection.h"
#include "player/save/SaveFiles.h"

namespace Tavrin {

SaveFault FaultOf(const std::exception& failure) {
    if (const auto* database = dynamic_cast<const SQLiteException*>(&failure)) return database->Fault();
    if (dynamic_cast<const LinkInTheWay*>(&failure)) return SaveFault::inTheWay;
    // For other exceptions only the message is left to go by, so the types that carry their own
    // fault are tested first.
    return FaultOf(base::FailureIn(failure.what()));
}

SaveFault FaultOf(base::FileFailure failure) {
    switch (failure) {
        case base::FileFailure::noSpace: return SaveFault::noSpace;
        case base::FileFailure::noPermission: return SaveFault::noPermission;
        case base::FileFailure::inTheWay: return SaveFault::inTheWay;
        case base::FileFailure::other: break;
    }
    return SaveFault::other;
}

std::string TellFault(SaveFault fault) {
    // The enum value's name is part of the text key, as in "UI.save.cause.noSpace", so renaming
    // one changes the key looked up.
    return LocalizationInfo::getText("UI.save.cause." + base::EnumName(fault));
}

std::string TellCause(const std::exception& failure) {
    return TellFault(FaultOf(failure));
}

}  // namespace Tavrin
