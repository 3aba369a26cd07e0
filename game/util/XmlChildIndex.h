#pragma once

#include <vector>

namespace tinyxml2 {
class XMLElement;
}  // namespace tinyxml2

// The first child element of each wanted name under one element, found in one pass over its children.
// It stays right while no indexed child is removed; need() records the children it adds.
class XmlChildIndex {
 public:
  // Indexes the children of parent called keys[0] .. keys[count - 1]. Children stored in the order of the
  // keys are matched in one comparison each.
  void build(tinyxml2::XMLElement* parent, const char* const* keys, int count);
  // Indexes the list entries "Ary0" .. "Ary<count - 1>" of parent.
  void buildAry(tinyxml2::XMLElement* parent, int count);
  // The number of child elements of parent (0 for null): no run of entries from "Ary0" is longer.
  static int countChildren(const tinyxml2::XMLElement* parent);
  // Forgets the parent and its children.
  void clear();

  // The element indexed, or null.
  tinyxml2::XMLElement* parent() const { return mParent; }
  // The number of entries indexed.
  int size() const { return static_cast<int>(mChildren.size()); }
  // The first child of entry k, or null (also for k out of range).
  tinyxml2::XMLElement* at(int k) const;
  // The first child of entry k, created (named by its key or as list entry k) and appended when missing;
  // null without a parent or for k out of range (list entries may go past the count indexed).
  tinyxml2::XMLElement* need(int k);
  // Makes child the element of entry k (k in range), for a child that replaced the one indexed.
  void set(int k, tinyxml2::XMLElement* child);

 private:
  tinyxml2::XMLElement* mParent = nullptr;
  const char* const* mKeys = nullptr;  // null for list entries
  int mKeyCount = 0;
  std::vector<tinyxml2::XMLElement*> mChildren;
};
