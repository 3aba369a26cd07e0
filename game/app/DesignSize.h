#pragma once

#include "engine/math/Size.h"

// The game's design resolution in points: every screen and layout is placed on it. The start-up hands it
// to the view (show-all); the engine takes it from there.
inline constexpr engine::Size kDesignSize{640, 1136};
