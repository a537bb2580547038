#include "qzutil/CloudStorageSnapshot.h"

#include <algorithm>
#include <cstdio>

#include "2d/Node.h"
#include "2d/RenderTexture.h"
#include "2d/Sprite.h"
#include "base/Director.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/GLView.h"
#include "qzutil/CCData.h"
#include "qzutil/CloudStorageConflictData.h"
#include "qzutil/CloudStorageManager.h"
#include "qzutil/SocialGamingPicture.h"
#include "renderer/Renderer.h"
#include "renderer/Texture2D.h"

namespace qzutil {

CloudStorageSnapshot::CloudStorageSnapshot(const std::string& moduleId, const std::string& snapshotId,
                                           const std::string& description, int64_t playtime, int64_t timestamp)
    : moduleId_(moduleId), snapshotId_(snapshotId), description_(description), playtime_(playtime),
      timestamp_(timestamp) {
  setData(CCData::create(0, nullptr, false));
}

CloudStorageSnapshot::~CloudStorageSnapshot() {
  std::remove((cocos2d::FileUtils::getInstance()->getWritablePath() + "/" + getOutputFilename()).c_str());
  for (cocos2d::Node* node : waiting_) node->release();
  if (cover_) cover_->release();
  if (data_) data_->release();
  if (conflictData_) conflictData_->release();
}

void CloudStorageSnapshot::updateSnapshot(const std::string& description, int64_t playtime, int64_t timestamp) {
  description_ = description;
  playtime_ = playtime;
  timestamp_ = timestamp;
}

void CloudStorageSnapshot::setConflictData(CloudStorageConflictData* conflictData) {
  if (conflictData) conflictData->retain();
  if (conflictData_) conflictData_->release();
  conflictData_ = conflictData;
}

void CloudStorageSnapshot::setData(CCData* data) {
  if (data) data->retain();
  if (data_) data_->release();
  data_ = data;
}

void CloudStorageSnapshot::setData(unsigned long size, char* bytes, bool copy) {
  setData(CCData::create(size, bytes, copy));
}

std::string CloudStorageSnapshot::getOutputFilename() const {
  std::string name = "_snapshot_" + snapshotId_ + ".png";
  std::replace(name.begin(), name.end(), '\\', '_');
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

void CloudStorageSnapshot::setImage(cocos2d::Node* node, float width, float height) {
  if (!node) return;
  cocos2d::Director* director = cocos2d::Director::getInstance();
  cocos2d::GLView* view = director->getOpenGLView();
  if (!view || !view->isOpenGLReady() || !director->getRenderer()) {
    // Without a renderer the texture would stay empty and a blank cover would be saved.
    static bool told = false;
    if (!told) cocos2d::log("Cloud storage: no renderer, the snapshot cover is not drawn");
    told = true;
    return;
  }
  if (width == -1) width = node->getContentSize().width;
  if (height == -1) height = node->getContentSize().height;
  const bool ignored = node->isIgnoreAnchorPointForPosition();
  node->setIgnoreAnchorPointForPosition(true);
  cocos2d::RenderTexture* target = cocos2d::RenderTexture::create(static_cast<int>(width), static_cast<int>(height),
                                                                  cocos2d::Texture2D::PixelFormat::RGBA8888, 0);
  if (target) {
    target->beginWithClear(0, 0, 0, 0);
    node->visit();
    target->end();
    director->getRenderer()->render();
    target->saveToFile(getOutputFilename(), cocos2d::Image::Format::PNG, true);
  }
  node->setIgnoreAnchorPointForPosition(ignored);
}

cocos2d::Node* CloudStorageSnapshot::loadImage(cocos2d::Sprite* placeholder, cocos2d::Sprite* indicator) {
  cocos2d::Node* node = SocialGamingPicture::createNode(placeholder);
  if (!node) return nullptr;
  if (cover_) {
    SocialGamingPicture::show(node, cover_);
    return node;
  }
  node->retain();
  waiting_.push_back(node);
  SocialGamingPicture::addIndicator(node, indicator);
  if (waiting_.size() == 1) CloudStorageManager::sharedInstance()->requestCoverImage(this, moduleId_);
  return node;
}

void CloudStorageSnapshot::onImageDataReceived(cocos2d::Texture2D* texture) {
  if (texture) {
    texture->retain();
    if (cover_) cover_->release();
    cover_ = texture;
  }
  std::vector<cocos2d::Node*> nodes;
  nodes.swap(waiting_);
  for (cocos2d::Node* node : nodes) {
    if (texture) {
      SocialGamingPicture::show(node, texture);
    } else {
      SocialGamingPicture::removeIndicator(node);
    }
    node->release();
  }
}

}  // namespace qzutil
