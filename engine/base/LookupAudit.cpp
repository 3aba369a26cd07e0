/*
 * Collects failed lookups in one process-wide list that grows while recording is on, until take()
 * or reset() empties it. describe() works only on the list it is given, so it can print misses
 * already taken.
 */
#include "engine/base/LookupAudit.h"

namespace engine {

namespace {
// A local static is built on first use, so recording does not depend on the order of static
// initialisation.
std::vector<LookupAudit::Miss>& misses() {
  static std::vector<LookupAudit::Miss> sMisses;
  return sMisses;
}

const char* kindName(LookupAudit::Kind kind) {
  switch (kind) {
    case LookupAudit::Kind::CHILD:
      return "child";
    case LookupAudit::Kind::TIMELINE:
      return "timeline";
    case LookupAudit::Kind::MOVEMENT:
      return "movement";
    case LookupAudit::Kind::IMAGE:
      return "image";
  }
  return "?";
}
}  // namespace

bool LookupAudit::sEnabled = false;

void LookupAudit::enable(bool on) {
  sEnabled = on;
}

void LookupAudit::record(Kind kind, const std::string& name, const std::string& where) {
  if (!sEnabled) return;
  misses().push_back({kind, name, where});
}

std::vector<LookupAudit::Miss> LookupAudit::take() {
  std::vector<Miss> taken;
  // The swap hands over the stored misses and leaves the store empty in one step.
  taken.swap(misses());
  return taken;
}

void LookupAudit::reset() {
  sEnabled = false;
  misses().clear();
}

std::string LookupAudit::describe(const std::vector<Miss>& list) {
  std::string text;
  for (const Miss& miss : list) {
    text += std::string(kindName(miss.kind)) + " \"" + miss.name + "\"";
    if (!miss.where.empty()) text += " in " + miss.where;
    text += "\n";
  }
  return text;
}

}  // namespace engine
