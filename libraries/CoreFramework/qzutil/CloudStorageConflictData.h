#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "qzutil/CCData.h"

namespace qzutil {

// The two versions of a snapshot that the cloud service reports as conflicting: what this
// device holds and what the service holds.
class CloudStorageConflictData : public cocos2d::Ref {
 public:
  // Autoreleased.
  static CloudStorageConflictData* create(const std::string& conflictId);
  bool init(const std::string& conflictId);
  ~CloudStorageConflictData() override;

  // The record takes bytes (new[]) when size is above 0; otherwise the data stays null.
  void setLocalData(const std::string& description, int64_t playtime, int64_t timestamp, unsigned long size,
                    char* bytes);
  void setRemoteData(const std::string& description, int64_t playtime, int64_t timestamp, unsigned long size,
                     char* bytes);

  const std::string& getConflictIdentifier() const { return conflictId_; }
  const std::string& getLocalDescription() const { return local_.description; }
  int64_t getLocalPlaytime() const { return local_.playtime; }
  int64_t getLocalTimestamp() const { return local_.timestamp; }
  CCData* getLocalData() const { return local_.data; }
  const std::string& getRemoteDescription() const { return remote_.description; }
  int64_t getRemotePlaytime() const { return remote_.playtime; }
  int64_t getRemoteTimestamp() const { return remote_.timestamp; }
  CCData* getRemoteData() const { return remote_.data; }

 private:
  struct Version {
    std::string description;
    int64_t playtime = 0;
    int64_t timestamp = 0;
    CCData* data = nullptr;
  };
  static void set(Version& version, const std::string& description, int64_t playtime, int64_t timestamp,
                  unsigned long size, char* bytes);

  std::string conflictId_;
  Version local_;
  Version remote_;
};

}  // namespace qzutil
