/*
 * Passes sign-in and saved-game requests to the Play Games client and takes the answers that
 * matter back into this component. TryToLogin keeps the caller's delegate until
 * ProcessAuthentication answers through it, while the saved-game methods keep no state between
 * calls. Deleting takes two steps, an open by name and then the delete itself. Inst gives the
 * component only once OnWake has stored it.
 */
#include "net/platform/GooglePayAndroid.h"

#include <algorithm>

#include "base/FirstUse.h"
#include "data/store/LocalizationInfo.h"
#include "engine/display/Window.h"
#include "engine/render/Texture.h"
#include "engine/resources/Fields.h"
#include "engine/time/Clock.h"
#include "ui/framework/MsgBox.h"

namespace Tavrin {
namespace {

constexpr int kMostGamesListed = 3;
constexpr int kCoverWidth = 1024;
constexpr int kCoverHeight = 700;

void Open(const std::string& filename, PlayGames::Opened done) {
    PlayGames::Client().Open(filename, PlayGames::Source::CacheOrNetwork,
                             PlayGames::Conflict::KeepLongestPlaytime, std::move(done));
}

// Where the service is missing, the status's text is the whole notice: it welcomes a new player and says that
// Google sign-in is not available here.
std::string SignInFailure(SignInStatus status) {
    // The key ends in the status's name, so each status that can fail needs its own text in the
    // table.
    const std::string statusText =
        LocalizationInfo::getText("UI.cannotlogin.google." + base::EnumName(status));
    if (status == SignInStatus::Unavailable) return statusText;
    return LocalizationInfo::getText("UI.cannotlogin.google") + "-" + statusText;
}

}  // namespace

ENGINE_COMPONENT(GooglePayAndroid);

engine::Ref<GooglePayAndroid> GooglePayAndroid::Inst() {
    return base::FirstUse<engine::Ref<GooglePayAndroid>>();
}

void GooglePayAndroid::OnWake() {
    // The same slot that Inst reads. A component that wakes later takes the place of an earlier
    // one.
    base::FirstUse<engine::Ref<GooglePayAndroid>>() = this;
}

void GooglePayAndroid::TryToLogin(LoginCallback callback) {
    loginCallback_ = std::move(callback);
    PlayGames::Client().Authenticate({this, &GooglePayAndroid::ProcessAuthentication});
}

void GooglePayAndroid::ProcessAuthentication(SignInStatus status) {
    const bool succeeded = status == SignInStatus::Success;
    if (!succeeded) MsgBox::show(SignInFailure(status));
    // Called on failure as well, so the caller isn't left waiting. The id and name are passed
    // whatever the status, so check the flag first.
    loginCallback_(succeeded, PlayGames::Client().UserId(), PlayGames::Client().UserDisplayName());
}

void GooglePayAndroid::ShowSelectUI() {
    PlayGames::Client().ShowChooser(
        {.title = "Select saved game", .mostListed = kMostGamesListed, .allowDelete = true});
}

void GooglePayAndroid::OpenSavedGame(const std::string& filename) {
    Open(filename, nullptr);
}

void GooglePayAndroid::SaveGame(const PlayGames::SavedGame& game, const PlayGames::Bytes& savedData,
                                base::TimeSpan totalPlaytime) {
    PlayGames::Client().Commit(game, {totalPlaytime, "Saved game at " + engine::Clock::Now().ToString()},
                               savedData);
}

void GooglePayAndroid::LoadGameData(const PlayGames::SavedGame& game) {
    PlayGames::Client().Read(game, nullptr);
}

void GooglePayAndroid::DeleteGameData(const std::string& filename) {
    // Delete wants a SavedGame, not a file name, and opening is what supplies one. If the open
    // fails, DeleteSavedGame does nothing and nobody is told.
    Open(filename, {this, &GooglePayAndroid::DeleteSavedGame});
}

void GooglePayAndroid::DeleteSavedGame(bool opened, const PlayGames::SavedGame& game) {
    if (opened) PlayGames::Client().Delete(game);
}

engine::Bitmap GooglePayAndroid::getScreenshot() {
    return CoverFrom(engine::Window::CaptureScene());
}

// A screen narrower than the cover leaves it blank.
engine::Bitmap GooglePayAndroid::CoverFrom(const engine::Bitmap& screen) {
    engine::Bitmap cover(kCoverWidth, kCoverHeight);
    // Each step below copies a full cover row, which would run past the end of a row in a narrower
    // screen, hence no rows at all there.
    const int rows = screen.width < kCoverWidth ? 0 : std::min(screen.height, kCoverHeight);
    // Counts rows from the bottom of both images. For a screen 1080 high, row 1079 goes to cover
    // row 699 and, last, row 380 to row 0. A screen 600 high fills cover rows 100 to 699 and
    // leaves the top 100 untouched.
    for (int up = 1; up <= rows; ++up)
        std::copy_n(screen.At(0, screen.height - up), cover.Pitch(), cover.At(0, cover.height - up));
    return cover;
}

}  // namespace Tavrin
