// Stands in for the system's libpng header on the game's include path.
#error "libpng belongs to the engine backends; game code loads images through engine/renderer/Image.h"
