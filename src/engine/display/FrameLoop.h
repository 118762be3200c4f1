#pragma once

namespace engine {

class Window;

// Steps the scene in real time at the target frame rate and shows it, until the application quits. The game
// stands still while the window is minimised.
void RunFrameLoop(Window& window);

}  // namespace engine
