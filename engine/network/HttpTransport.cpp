/*
 * Defines the interface's virtual destructor out of line, in one place.
 */
#include "engine/network/HttpTransport.h"

namespace engine {

HttpTransport::~HttpTransport() = default;

}  // namespace engine
