#pragma once

// Puts the documentation lesson's stored pictures (gallery pictures 1, 2 and 5) into the
// gallery store; a second call does nothing.
void RegisterDocsPictures();

