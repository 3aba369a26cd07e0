#include "engine/math/Size.h"

namespace engine {

const Size Size::ZERO(0, 0);

}  // namespace engine
