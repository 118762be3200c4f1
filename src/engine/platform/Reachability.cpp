#include "engine/platform/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

namespace engine {
namespace {

Reachability ReachabilityThrough(const ifaddrs& link) {
    const bool addressed =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    if (!addressed || !(link.ifa_flags & IFF_RUNNING) || (link.ifa_flags & IFF_LOOPBACK))
        return Reachability::None;
    // A mobile modem shows as a point-to-point link.
    return link.ifa_flags & IFF_POINTOPOINT ? Reachability::Carrier : Reachability::LocalArea;
}

}  // namespace

Reachability NetworkReachability() {
    Reachability best = Reachability::None;
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return best;
    for (const ifaddrs* link = links; link; link = link->ifa_next)
        best = std::max(best, ReachabilityThrough(*link));
    freeifaddrs(links);
    return best;
}

}  // namespace engine
