#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace cocos2d {
class Node;
class Sprite;
class Texture2D;
}  // namespace cocos2d

namespace qzutil {

class CCData;
class CloudStorageConflictData;

// One save game in the cloud: its bytes, description, play time, change time and a cover image
// kept as a PNG in the writable directory.
class CloudStorageSnapshot : public cocos2d::Ref {
 public:
  CloudStorageSnapshot(const std::string& moduleId, const std::string& snapshotId, const std::string& description,
                       int64_t playtime, int64_t timestamp);
  ~CloudStorageSnapshot() override;
  CloudStorageSnapshot(const CloudStorageSnapshot&) = delete;
  CloudStorageSnapshot& operator=(const CloudStorageSnapshot&) = delete;

  const std::string& getModuleIdentifier() const { return moduleId_; }
  const std::string& getSnapshotIdentifier() const { return snapshotId_; }
  void setSnapshotIdentifier(const std::string& id) { snapshotId_ = id; }
  const std::string& getDescription() const { return description_; }
  void setDescription(const std::string& description) { description_ = description; }
  int64_t getPlaytime() const { return playtime_; }
  void setPlaytime(int64_t playtime) { playtime_ = playtime; }
  int64_t getLastModificationTimestamp() const { return timestamp_; }
  void updateSnapshot(const std::string& description, int64_t playtime, int64_t timestamp);

  CloudStorageConflictData* getConflictData() const { return conflictData_; }
  void setConflictData(CloudStorageConflictData* conflictData);

  CCData* getDataObject() const { return data_; }
  void setData(CCData* data);
  // Without copy the data object takes bytes (new[]).
  void setData(unsigned long size, char* bytes, bool copy);

  // "_snapshot_<id>.png" with every backslash and slash turned into "_", so an id can never
  // reach outside the writable directory.
  std::string getOutputFilename() const;
  // Draws node (width or height -1: the node's own) into the cover file. Without a renderer
  // nothing is written.
  void setImage(cocos2d::Node* node, float width, float height);
  // A node showing the cover now or once it arrives; the cover is asked for once for every
  // node waiting meanwhile.
  cocos2d::Node* loadImage(cocos2d::Sprite* placeholder, cocos2d::Sprite* indicator);
  // The cover arrived (null: it could not be had).
  void onImageDataReceived(cocos2d::Texture2D* texture);

  static constexpr int kIndicatorTag = 1;

 private:
  std::string moduleId_;
  std::string snapshotId_;
  std::string description_;
  int64_t playtime_ = 0;
  int64_t timestamp_ = 0;
  CloudStorageConflictData* conflictData_ = nullptr;
  CCData* data_ = nullptr;
  cocos2d::Texture2D* cover_ = nullptr;
  std::vector<cocos2d::Node*> waiting_;
};

}  // namespace qzutil
