/*
 * Defines the audio device's virtual destructor outside its class.
 */
#include "engine/backends/audio/AudioDevice.h"

namespace engine {

AudioDevice::~AudioDevice() = default;

}  // namespace engine
