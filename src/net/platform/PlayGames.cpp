/*
 * Holds the one client in use, and makes the base class's client if none is installed at the first
 * request.
 */
#include "net/platform/PlayGames.h"

#include "base/FirstUse.h"

namespace Tavrin {
namespace {

std::unique_ptr<PlayGames>& Installed() {
    return base::FirstUse<std::unique_ptr<PlayGames>>();
}

}  // namespace

PlayGames& PlayGames::Client() {
    if (!Installed()) Install(std::make_unique<PlayGames>());
    return *Installed();
}

void PlayGames::Install(std::unique_ptr<PlayGames> client) {
    // This destroys the previous client, so references that Client() gave out earlier dangle.
    Installed() = std::move(client);
}

}  // namespace Tavrin
