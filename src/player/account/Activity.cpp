#include "player/account/Activity.h"

#include "engine/platform/Application.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {
namespace {

// The system's busy sign, and the spinner over the screens, which also keeps the player from starting more.
void ShowBusy(bool busy) {
    engine::Application::SetBusy(busy);
    UIManager::enableChrysanthemumCover(busy);
}

}  // namespace

TavrinClientManager::Activity::Activity(TavrinClientManager& client, bool TavrinClientManager::*flag)
    : client_(&client), flag_(flag) {
    if (flag_) client.*flag_ = true;
    if (client.activities_++ == 0) ShowBusy(true);
}

TavrinClientManager::Activity::~Activity() {
    if (client_ && flag_) (*client_).*flag_ = false;
    if (!client_ || --client_->activities_ == 0) ShowBusy(false);
}

}  // namespace Tavrin
