/*
 * Turns a JSON "tracks" array into TrackDesc entries appended to `out`, with one nested JsonFields
 * reader per track and per key. Every reader gets the owner's report, and the loops stop once ok()
 * turns false. A track is appended even when one of its keys failed, so the report has to be
 * checked before `out` is used.
 */
#include "engine/editor/TrackReader.h"

#include <string>

namespace engine {

void TrackReader::read(JsonFields& owner, const char* targetKey, int frames, std::vector<TrackDesc>& out) {
  const nlohmann::json* tracks = owner.array("tracks");
  if (!tracks) return;
  for (size_t i = 0; i < tracks->size() && owner.ok(); ++i) {
    std::string at = owner.childPointer("tracks") + "/" + std::to_string(i);
    // The fields share the owner's report and file through the owner's own reader.
    JsonFields track((*tracks)[i], at, owner.file(), owner.report());
    TrackDesc desc;
    track.readString(targetKey, desc.target, true);
    const nlohmann::json* keys = track.array("keyframes");
    // Tests ok() first so that a track which has already failed does not get a second message
    // about its keys.
    if (track.ok() && (!keys || keys->empty()))
      track.fail(track.childPointer("keyframes"), "needs at least one key");
    for (size_t k = 0; keys && k < keys->size() && track.ok(); ++k) {
      JsonFields key((*keys)[k], track.childPointer("keyframes") + "/" + std::to_string(k), owner.file(),
                     owner.report());
      KeyframeDesc frame;
      key.readFloat("frame", frame.frame, 0, static_cast<float>(frames), true);
      key.readVec2("position", frame.position);
      key.readScale("scale", frame.scale);
      key.readFloat("rotation", frame.rotation, -1e6f, 1e6f);
      key.readFloat("opacity", frame.opacity, 0, 255);
      key.readBool("visible", frame.visible);
      key.readColor("color", frame.color);
      key.finish();
      // Equal frames fail too: keys at 0, 10, 10 are refused at the third.
      if (key.ok() && !desc.keyframes.empty() && frame.frame <= desc.keyframes.back().frame) {
        key.fail(key.childPointer("frame"), "frames must increase from key to key");
      }
      desc.keyframes.push_back(frame);
    }
    track.finish();
    out.push_back(std::move(desc));
  }
}

}  // namespace engine
