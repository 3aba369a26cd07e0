/*
 * Gives AudioData's virtual destructor its one out-of-line definition.
 */
#include "game/ui/AudioData.h"

AudioData::~AudioData() = default;
