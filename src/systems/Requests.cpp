/*
 * Ties a request's mark to the connection current once it was sent; an unsent request leaves an
 * earlier mark as it was.
 */
#include "systems/Requests.h"

#include "net/game/GameClient.h"
#include "net/route/RouteSocketClient.h"

namespace Tavrin {

bool InFlight::BeginIf(bool sent) {
    if (sent) connection_ = GameClient::GetInstance().Connection();
    return sent;
}

InFlight::operator bool() const {
    const std::shared_ptr<RouteSocketClient> connection = connection_.lock();
    return connection && connection->isConnected();
}

}  // namespace Tavrin
