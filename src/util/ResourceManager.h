#pragma once

#include <map>
#include <string>

#include "base/Ref.h"

namespace cocos2d {
class GLProgram;
}

namespace spine {
class CCSpineSkeletonData;
}

namespace velmora {

// The process-wide cache of skeleton data and shader programs: each is loaded once under its key
// and handed to every later caller; a purge drops what nobody else holds.
//
// A shader key is a shader name, optionally followed by "#" and definitions separated by ";"
// (NAME or NAME=VALUE); the whole key names the program.
class ResourceManager : public cocos2d::Ref {
 public:
  template <typename T>
  struct ResourceEntry {
    T resource = nullptr;  // one reference held while set; null once purged
    bool required = false;
  };

  static ResourceManager* sharedInstance();
  static void purgeInstance();

  ~ResourceManager() override;

  // Releases every resource that is not required and, unless force, that only the cache holds.
  // Keys stay, so the next find loads the resource again.
  void clearNonRequiredResources(bool force);
  void cleanup();

  void addSpineSkeleton(const std::string& key, spine::CCSpineSkeletonData* data);
  void removeSpineSkeleton(const std::string& key);
  // From "gfx/": the atlas file (or the skeleton's base name + ".txt"), then the base name + "1.txt".
  // Not retained for the caller; null when nothing could be loaded.
  spine::CCSpineSkeletonData* findSpineSkeleton(const std::string& skeletonFile, const std::string& atlasFile);
  spine::CCSpineSkeletonData* loadSpineSkeleton(const std::string& key, const std::string& skeletonPath,
                                                const std::string& atlasPath);

  void addShader(const std::string& key, cocos2d::GLProgram* program);
  void removeShader(const std::string& key);
  // "shaders/<name>.vert" and ".frag" with the key's definitions. Not retained for the caller.
  cocos2d::GLProgram* findShader(const std::string& key);
  cocos2d::GLProgram* loadShader(const std::string& key, const std::string& vertexPath, const std::string& fragmentPath,
                                 const std::string& definitions);

  // The "#define" lines for a list of definitions, then "#line 1".
  static std::string definitionBlock(const std::string& definitions);

 private:
  ResourceManager() = default;

  std::map<std::string, ResourceEntry<spine::CCSpineSkeletonData*>> _skeletons;
  std::map<std::string, ResourceEntry<cocos2d::GLProgram*>> _shaders;
};

}  // namespace velmora
