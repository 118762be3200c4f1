#pragma once

#include <memory>

#include "engine/web/Http.h"

namespace engine {

// Starts an http or https request through libcurl.
std::unique_ptr<Transfer> StartCurlTransfer(const HttpRequest& request);

// How many of those have neither finished nor been abandoned.
int RunningCurlTransfers();

}  // namespace engine
