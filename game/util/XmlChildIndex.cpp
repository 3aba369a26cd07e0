/*
 * Maps key positions or list numbers to child elements, so that later lookups by position need no
 * search through the XML. A build replaces the previous index; the stored pointers belong to the
 * document, and the key array must outlive the index because need reads names from it.
 */
#include "game/util/XmlChildIndex.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstring>

#include "game/util/XmlValue.h"

using tinyxml2::XMLElement;

void XmlChildIndex::build(XMLElement* parent, const char* const* keys, int count) {
  mParent = parent;
  mKeys = keys;
  mKeyCount = std::max(count, 0);
  mChildren.assign(static_cast<size_t>(mKeyCount), nullptr);
  if (!parent) return;
  // With keys A, B, C and children B, C, the scan finds B at 1 and sets next to 2, so C matches at
  // once.
  int next = 0;  // the key expected after the last match
  for (XMLElement* child = parent->FirstChildElement(); child; child = child->NextSiblingElement()) {
    const char* name = child->Name();
    int k = next < count && std::strcmp(name, keys[next]) == 0 ? next : -1;
    for (int i = 0; k < 0 && i < count; ++i) {
      if (std::strcmp(name, keys[i]) == 0) k = i;
    }
    if (k < 0) continue;
    // A later child of the same name does not displace the first.
    if (!mChildren[static_cast<size_t>(k)]) mChildren[static_cast<size_t>(k)] = child;
    next = k + 1;
  }
}

void XmlChildIndex::buildAry(XMLElement* parent, int count) {
  mParent = parent;
  mKeys = nullptr;
  mKeyCount = 0;
  mChildren.assign(static_cast<size_t>(std::max(count, 0)), nullptr);
  if (!parent) return;
  for (XMLElement* child = parent->FirstChildElement(); child; child = child->NextSiblingElement()) {
    const int n = XmlValue::aryIndex(child->Name());
    if (n >= 0 && n < size() && !mChildren[static_cast<size_t>(n)]) mChildren[static_cast<size_t>(n)] = child;
  }
}

int XmlChildIndex::countChildren(const XMLElement* parent) {
  int n = 0;
  for (const XMLElement* child = parent ? parent->FirstChildElement() : nullptr; child;
       child = child->NextSiblingElement()) {
    ++n;
  }
  return n;
}

void XmlChildIndex::clear() {
  mParent = nullptr;
  mKeys = nullptr;
  mKeyCount = 0;
  mChildren.clear();
}

XMLElement* XmlChildIndex::at(int k) const {
  return k >= 0 && k < size() ? mChildren[static_cast<size_t>(k)] : nullptr;
}

XMLElement* XmlChildIndex::need(int k) {
  // A keyed index has a fixed range, since no name exists past the last key; a list may grow.
  if (!mParent || k < 0 || (mKeys && k >= mKeyCount)) return nullptr;
  if (k >= size()) mChildren.resize(static_cast<size_t>(k) + 1, nullptr);
  // The reference is taken after the resize, which may move the storage.
  XMLElement*& child = mChildren[static_cast<size_t>(k)];
  if (!child) {
    char name[XmlValue::kTextSize];
    child = mParent->InsertNewChildElement(mKeys ? mKeys[k] : XmlValue::aryName(k, name));
  }
  return child;
}

void XmlChildIndex::set(int k, XMLElement* child) {
  if (k >= 0 && k < size()) mChildren[static_cast<size_t>(k)] = child;
}
