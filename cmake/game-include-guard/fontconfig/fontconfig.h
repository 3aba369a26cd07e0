// Stands in for the system's fontconfig header on the game's include path.
#error \
    "fontconfig belongs to the engine backends; game code measures text through engine/renderer/FontMetrics.h"
