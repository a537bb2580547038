/*
 * Reads skeleton JSON with a loader that resolves attachments against the given atlas, then ties
 * the lifetimes of data, loader and atlas together in one autoreleased holder.
 */
#include "spine/CCSpineSkeletonData.h"

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "spine/CCSpineAtlas.h"
#include "spine/SkeletonJson.h"

namespace spine {

CCSpineSkeletonData* CCSpineSkeletonData::createFromFile(const std::string& path, CCSpineAtlas* atlas) {
  if (!atlas) {
    cocos2d::log("Error: %s", ("Error reading skeleton '" + path + "': no atlas").c_str());
    return nullptr;
  }
  const std::string fullPath = cocos2d::FileUtils::getInstance()->fullPathForFilename(path);
  spAttachmentLoader* loader = Cocos2dAttachmentLoader_create(atlas->getAtlas());
  spSkeletonJson* reader = spSkeletonJson_createWithLoader(loader);
  spSkeletonData* data = spSkeletonJson_readSkeletonDataFile(reader, fullPath.c_str());
  if (!data) {
    // The message belongs to the reader, so it has to be logged before the reader is disposed.
    cocos2d::log("Error: %s", ("Error reading skeleton '" + path + "': " + reader->error).c_str());
  }
  // A reader made with a caller's loader does not dispose that loader. It is freed below on
  // failure and handed to the holder on success.
  spSkeletonJson_dispose(reader);
  if (!data) {
    spAttachmentLoader_dispose(loader);
    return nullptr;
  }
  auto* holder = new CCSpineSkeletonData(atlas, data, loader);
  holder->autorelease();
  return holder;
}

CCSpineSkeletonData::CCSpineSkeletonData(CCSpineAtlas* a, spSkeletonData* data, spAttachmentLoader* loader)
    : atlas(a), skeletonData(data), attachmentLoader(loader) {
  atlas->retain();
}

CCSpineSkeletonData::~CCSpineSkeletonData() {
  // The data goes first: disposing its attachments goes through the loader that made them.
  spSkeletonData_dispose(skeletonData);
  atlas->release();
  spAttachmentLoader_dispose(attachmentLoader);
}

}  // namespace spine
