// Stands in for the system's libcurl header on the game's include path.
#error "libcurl belongs to the engine backends; game code fetches through engine/network/HttpClient.h"
