#pragma once

namespace PlatformIF {

// Storage of the save file's bytes on the application's Java side.
class SaveDataIF {
 public:
  // True when the Java side holds a stored save.
  static bool existSaveData();
  // Hands length bytes of save text to the Java side; true when it reports them stored.
  static bool writeSaveData(const char* bytes, int length);
  // A zero-terminated, malloc'd copy of the stored bytes ("" when the stored save is empty), or null
  // when it could not be read; the caller frees it with free().
  static char* readSaveData();

  // Where the bytes go. The default reaches the Java side; tests install an in-memory one.
  class Storage {
   public:
    virtual ~Storage() = default;
    virtual bool exist() = 0;
    virtual bool write(const char* bytes, int length) = 0;
    virtual char* read() = 0;
  };
  // Replaces the storage (not owned); null restores the Java side.
  static void setStorageForTest(Storage* storage);
};

}  // namespace PlatformIF
