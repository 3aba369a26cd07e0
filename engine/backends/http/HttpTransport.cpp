/*
 * Defines the defaulted destructor of the HttpTransport base class out of line.
 */
#include "engine/backends/http/HttpTransport.h"

namespace engine {

HttpTransport::~HttpTransport() = default;

}  // namespace engine
