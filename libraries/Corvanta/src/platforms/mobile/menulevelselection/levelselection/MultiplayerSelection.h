#pragma once

class AbstractLevelSelectionScene;

namespace levelselection {

// Puts the multiplayer carousel, hidden until the enter animation shows it, into the scene's
// frame; false when it cannot be built.
bool addMultiplayerSelector(AbstractLevelSelectionScene* scene);

}  // namespace levelselection
