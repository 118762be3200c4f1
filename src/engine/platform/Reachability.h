#pragma once

namespace engine {

enum class Reachability { None, Carrier, LocalArea };

// The best kind of network that this machine has an address on. It sends nothing to find out.
Reachability NetworkReachability();

}  // namespace engine
