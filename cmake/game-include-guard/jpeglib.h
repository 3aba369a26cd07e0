// Stands in for the system's libjpeg header on the game's include path.
#error "libjpeg belongs to the engine backends; game code loads images through engine/renderer/Image.h"
