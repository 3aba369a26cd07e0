#pragma once

#include <string>
#include <vector>

#include "game/util/XmlChildIndex.h"

class IFtinyxml;
class SaveData;
class SaveDataYokeijo;
namespace tinyxml2 {
class XMLElement;
}  // namespace tinyxml2

// How the store's fields map onto the save document: every key, group and "Ary<n>" list under "root".
// Between saves it keeps an index of the document's elements (rebuilt when the document is replaced) and
// the values each list entry was last written with, so a save finds each element once, sets only texts
// that changed and rebuilds only list entries whose records changed. The document must change only
// through this mapping while it is held.
class SaveDataDocument {
 public:
  SaveDataDocument();
  ~SaveDataDocument();
  SaveDataDocument(const SaveDataDocument&) = delete;
  SaveDataDocument& operator=(const SaveDataDocument&) = delete;

  // Writes every field of data under the document's "root"; nothing without a document or "root".
  void write(const SaveData& data, IFtinyxml& xml);
  // Applies the document to data, a store just reset to a new game; false without a document or "root".
  bool read(SaveData& data, IFtinyxml& xml);

 private:
  // A variable-length list under "root" as last written into the held document.
  struct KeptList {
    tinyxml2::XMLElement* element = nullptr;
    std::vector<std::string> entries;  // the values of each entry, in a form only compared
  };

  // The root of the held document, with the indexes reset when the document was replaced.
  tinyxml2::XMLElement* attach(IFtinyxml& xml);
  // The index of a group under "root" (created when missing and create is set), or null.
  XmlChildIndex* group(int id, bool create);
  // The index of record n of a character list, built for its current element.
  XmlChildIndex& mubboRecord(int list, int n);
  void writeMubbo(const SaveData& data, int list);
  void readMubbo(SaveData& data, int list);
  // Writes count entries into a list under "root", keeping the entries whose values did not change.
  template <typename WriteEntry>
  void writeList(int list, int count, WriteEntry writeEntry);
  void readYokeijo(SaveData& data, tinyxml2::XMLElement* list);

  unsigned mGeneration = 0;  // the document generation the indexes belong to
  XmlChildIndex mRoot;
  std::vector<XmlChildIndex> mGroups;
  XmlChildIndex mMubboLists[2];
  std::vector<XmlChildIndex> mMubboRecords[2];
  std::vector<KeptList> mLists;
  std::string mScratch;
};
