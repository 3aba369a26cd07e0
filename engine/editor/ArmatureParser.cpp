/*
 * Reads armature JSON into plain descriptions, using JsonFields for field checks and TrackReader
 * for a movement's tracks. Errors collect in the shared ParseReport: the first one stops the loops
 * and makes the result null, while warnings let the parse go on. Names are compared only after an
 * armature has been read whole, because its tracks refer to its bones by name. Each object is
 * closed with finish, which reports keys that no read asked for.
 */
#include "engine/editor/ArmatureParser.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/editor/JsonFields.h"
#include "engine/editor/TrackReader.h"

namespace engine {

namespace {

constexpr int kFormatVersion = 1;

void readBone(JsonFields& bone, BoneDesc& out) {
  // Only the name is required. The other reads leave the field's default in place when the key is
  // absent.
  bone.readName(out.name, "a bone needs a name");
  bone.readString("image", out.image);
  bone.readVec2("position", out.position);
  bone.readInt("z", out.z, -1000000, 1000000);
  bone.finish();
}

void readMovement(JsonFields& movement, MovementDesc& out) {
  movement.readName(out.name, "a movement needs a name");
  // At least one frame is demanded because looping play takes a remainder by this length.
  movement.readInt("frames", out.frames, 1, 1000000, true);
  movement.readInt("blend", out.blend, 0, 1000000);
  movement.readBool("loop", out.loop);
  // The tracks are read against the frame count, so they are left alone when that or an earlier
  // field failed.
  if (movement.ok()) TrackReader::read(movement, "bone", out.frames, out.tracks);
  movement.finish();
}

void checkNames(const ArmatureDesc& armature, const std::string& at, ParseReport& report) {
  // The set is filled from all bones before any track is looked at, so tracks can be checked
  // against the complete list.
  std::set<std::string> bones;
  for (size_t i = 0; i < armature.bones.size(); ++i) {
    if (!bones.insert(armature.bones[i].name).second) {
      report.warnings.push_back(at + "/bones/" + std::to_string(i) + ": duplicate bone name \"" +
                                armature.bones[i].name + "\"; the first is used");
    }
  }
  std::set<std::string> movements;
  for (size_t i = 0; i < armature.movements.size(); ++i) {
    const MovementDesc& movement = armature.movements[i];
    std::string where = at + "/movements/" + std::to_string(i);
    // The duplicate stays in the description; playing by name finds the earlier one.
    if (!movements.insert(movement.name).second) {
      report.warnings.push_back(where + ": duplicate movement name \"" + movement.name +
                                "\"; the first is used");
    }
    for (size_t t = 0; t < movement.tracks.size(); ++t) {
      if (!bones.count(movement.tracks[t].target)) {
        report.warnings.push_back(where + "/tracks/" + std::to_string(t) + ": no bone named \"" +
                                  movement.tracks[t].target + "\"; the track is skipped");
      }
    }
  }
}

}  // namespace

std::unique_ptr<ArmatureFileDesc> ArmatureParser::parse(const std::string& text, const std::string& file,
                                                        ParseReport& report) {
  // Clears whatever a reused report still holds, since an old error would make every check below
  // fail.
  report = ParseReport();
  nlohmann::json document;
  if (!JsonFields::parseDocument(text, file, report, document)) return nullptr;

  auto result = std::make_unique<ArmatureFileDesc>();
  JsonFields top(document, "", file, report);
  top.readVersion(kFormatVersion);
  const nlohmann::json* armatures = top.array("armatures");
  // A missing list and an empty one are both refused. The ok test leaves the message of an earlier
  // failure, such as a wrong version, as the one reported.
  if (top.ok() && (!armatures || armatures->empty())) top.fail("/armatures", "needs at least one armature");
  std::set<std::string> names;
  for (size_t i = 0; armatures && i < armatures->size() && report.ok(); ++i) {
    std::string at = "/armatures/" + std::to_string(i);
    JsonFields fields((*armatures)[i], at, file, report);
    ArmatureDesc armature;
    fields.readName(armature.name, "an armature needs a name");
    std::optional<DescVec2> size;
    fields.readSize("size", size);
    if (size) armature.size = *size;
    fields.readVec2("anchor", armature.anchor);
    fields.readFloat("fps", armature.fps, 1, 1000);
    const nlohmann::json* bones = fields.array("bones");
    // An absent list gives null and the loop does not run, so an armature without bones is
    // accepted. The same holds for movements.
    for (size_t b = 0; bones && b < bones->size() && report.ok(); ++b) {
      JsonFields bone((*bones)[b], fields.childPointer("bones") + "/" + std::to_string(b), file, report);
      // The entry is added first and filled in place; the reference is used only before the next
      // entry is added, which could move the vector's storage.
      armature.bones.emplace_back();
      readBone(bone, armature.bones.back());
    }
    const nlohmann::json* movements = fields.array("movements");
    for (size_t m = 0; movements && m < movements->size() && report.ok(); ++m) {
      JsonFields movement((*movements)[m], fields.childPointer("movements") + "/" + std::to_string(m), file,
                          report);
      armature.movements.emplace_back();
      readMovement(movement, armature.movements.back());
    }
    fields.finish();
    // Leaves before the name checks, so a half-read armature yields no misleading warnings and is
    // not stored.
    if (!report.ok()) break;
    checkNames(armature, file + ": " + at, report);
    // A repeated name is still stored in the result; ArmatureDataManager passes over it when
    // registering.
    if (!names.insert(armature.name).second) {
      report.warnings.push_back(file + ": " + at + ": duplicate armature name \"" + armature.name +
                                "\"; the first is used");
    }
    result->armatures.push_back(std::move(armature));
  }
  top.finish();
  if (!report.ok()) return nullptr;
  return result;
}

}  // namespace engine
