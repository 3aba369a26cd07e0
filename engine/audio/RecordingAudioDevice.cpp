/*
 * Formats each device call as text and appends it to a list that callers can read back or clear.
 * Every override goes through record, which alone applies the line limit and the buffer size. Code
 * that compares recorded lines depends on the exact wording and number formats used here.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

void RecordingAudioDevice::record(const char* format, ...) {
  // When the list is full the earliest lines stay and later calls are lost until clear is called.
  if (mCalls.size() >= kMaxLines) return;
  char text[1024];
  va_list args;
  va_start(args, format);
  // Output is cut to 1023 characters plus the terminator, so a very long path can push the fields
  // after it out of the line.
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  mCalls.emplace_back(text);
}

void RecordingAudioDevice::playMusic(const std::string& path, bool loop) {
  record("playMusic %s loop=%d", path.c_str(), loop ? 1 : 0);
}
void RecordingAudioDevice::stopMusic(bool releaseData) {
  record("stopMusic release=%d", releaseData ? 1 : 0);
}
void RecordingAudioDevice::pauseMusic() {
  record("pauseMusic");
}
void RecordingAudioDevice::resumeMusic() {
  record("resumeMusic");
}
void RecordingAudioDevice::preloadMusic(const std::string& path) {
  record("preloadMusic %s", path.c_str());
}
void RecordingAudioDevice::setMusicVolume(float volume) {
  // Two decimals are kept, so 0.501 and 0.5 both read 0.50.
  record("setMusicVolume %.2f", volume);
}

void RecordingAudioDevice::playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan,
                                      float gain) {
  // Id 3 with default settings gives "playEffect 3 /res/a.ogg loop=0 pitch=1.00 pan=0.00
  // gain=1.00".
  record("playEffect %u %s loop=%d pitch=%.2f pan=%.2f gain=%.2f", id, path.c_str(), loop ? 1 : 0, pitch, pan,
         gain);
}
void RecordingAudioDevice::stopEffect(unsigned id) {
  record("stopEffect %u", id);
}
void RecordingAudioDevice::pauseEffect(unsigned id) {
  record("pauseEffect %u", id);
}
void RecordingAudioDevice::resumeEffect(unsigned id) {
  record("resumeEffect %u", id);
}
void RecordingAudioDevice::pauseAllEffects() {
  record("pauseAllEffects");
}
void RecordingAudioDevice::resumeAllEffects() {
  record("resumeAllEffects");
}
void RecordingAudioDevice::stopAllEffects() {
  record("stopAllEffects");
}
void RecordingAudioDevice::preloadEffect(const std::string& path) {
  record("preloadEffect %s", path.c_str());
}
void RecordingAudioDevice::unloadEffect(const std::string& path) {
  record("unloadEffect %s", path.c_str());
}
void RecordingAudioDevice::setEffectsVolume(float volume) {
  record("setEffectsVolume %.2f", volume);
}

}  // namespace engine
