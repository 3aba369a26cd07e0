/*
 * Gives the listener interface's virtual destructor its single out-of-line definition.
 */
#include "engine/backends/window/WindowListener.h"

namespace engine {

WindowListener::~WindowListener() = default;

}  // namespace engine
