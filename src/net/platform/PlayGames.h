#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "base/EnumNames.h"

namespace Tavrin {

// Unavailable: the machine has no Google Play Games, so there was no sign-in to make.
BASE_ENUM(SignInStatus, Success, InternalError, Canceled, Unavailable);

// What the game asks of Google Play Games. This class is the client of a machine without the service: nobody
// signs in and no saved game opens. A host that has the service installs a subclass.
class PlayGames {
public:
    struct SavedGame {
        std::string filename;
    };
    struct Chooser {
        std::string title;
        int mostListed = 0;
        bool allowCreate = false;
        bool allowDelete = false;
    };
    struct Update {
        base::TimeSpan playedTime;
        std::string description;
    };
    enum class Source { CacheOrNetwork, NetworkOnly };
    enum class Conflict { KeepLongestPlaytime, KeepNewest };
    using Bytes = std::vector<std::uint8_t>;
    using Opened = base::Delegate<void(bool succeeded, const SavedGame& game)>;

    static PlayGames& Client();
    static void Install(std::unique_ptr<PlayGames> client);

    virtual ~PlayGames() = default;

    // Always answers.
    virtual void Authenticate(base::Delegate<void(SignInStatus)> done) { done(SignInStatus::Unavailable); }
    virtual std::string UserId() const { return {}; }
    virtual std::string UserDisplayName() const { return {}; }

    virtual void ShowChooser(const Chooser& chooser) {}
    virtual void Open(const std::string& filename, Source source, Conflict conflict, Opened done) {
        done(false, {});
    }
    virtual void Commit(const SavedGame& game, const Update& update, const Bytes& data) {}
    virtual void Read(const SavedGame& game, base::Delegate<void(bool succeeded, const Bytes& data)> done) {
        done(false, {});
    }
    virtual void Delete(const SavedGame& game) {}
};

}  // namespace Tavrin
