// A game source that includes one header, named by GAME_SIDE_HEADER; built only by the layer tests.
#include GAME_SIDE_HEADER
