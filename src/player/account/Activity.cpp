#include "player/account/Activity.h"

#include "engine/platform/Application.h"

namespace Tavrin {

TavrinClientManager::Activity::Activity(TavrinClientManager& client, bool TavrinClientManager::*flag)
    : client_(&client), flag_(flag) {
    if (flag_) client.*flag_ = true;
    ++client.activities_;
    engine::Application::SetBusy(true);
}

TavrinClientManager::Activity::~Activity() {
    if (client_ && flag_) (*client_).*flag_ = false;
    engine::Application::SetBusy(client_ && --client_->activities_ > 0);
}

}  // namespace Tavrin
