/*
 * Holds the out-of-line virtual destructor of the abstract audio device.
 */
#include "engine/audio/AudioDevice.h"

namespace engine {

AudioDevice::~AudioDevice() = default;

}  // namespace engine
