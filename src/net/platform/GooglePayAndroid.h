#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "net/platform/PlayGames.h"

namespace engine {
struct Bitmap;
}

namespace Tavrin {

// The game's bridge to Google Play Games: signing in, and saved games. The start scene holds the one
// instance.
class GooglePayAndroid : public engine::Component {
public:
    using LoginCallback =
        base::Delegate<void(bool succeeded, const std::string& userId, const std::string& displayName)>;

    static engine::Ref<GooglePayAndroid> Inst();

    // A second attempt takes over the answer of one that is still running.
    void TryToLogin(LoginCallback callback);

    // Nothing is done with the results of these yet.
    void ShowSelectUI();
    void OpenSavedGame(const std::string& filename);
    void SaveGame(const PlayGames::SavedGame& game, const PlayGames::Bytes& savedData,
                  base::TimeSpan totalPlaytime);
    void LoadGameData(const PlayGames::SavedGame& game);
    void DeleteGameData(const std::string& filename);

    // A saved game's cover of 1024 by 700, from the lower left corner of the screen.
    static engine::Bitmap getScreenshot();
    static engine::Bitmap CoverFrom(const engine::Bitmap& screen);

protected:
    void OnWake() override;

private:
    void ProcessAuthentication(SignInStatus status);
    void DeleteSavedGame(bool opened, const PlayGames::SavedGame& game);

    LoginCallback loginCallback_;
};

}  // namespace Tavrin
