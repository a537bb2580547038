/*
 * Turns property-list sheets into SpriteFrame objects kept by name, and remembers which sheets
 * were loaded. The file overloads resolve the plist path, get a texture and pass both to
 * addSpriteFramesWithDictionary, which checks the format and hands new entries to
 * addFrameFromDictionary for parsing. Two members must stay in step: _frames holds the frames, and
 * _loadedFiles holds the full paths of sheets that are not to be read again. Code that drops
 * frames therefore drops loaded marks too, or a later load would be skipped and the frames would
 * stay missing.
 */
#include "2d/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "2d/SpriteFrame.h"
#include "base/Director.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace cocos2d {

namespace {

SpriteFrameCache* g_instance = nullptr;
constexpr size_t kMaxMeshVertices = 65536;

// The result points into the map itself, so it is valid only while the map lives unchanged. Null
// tells a missing key from a stored zero; number, text and flag fold that null into 0, an empty
// string and false.
const Value* find(const ValueMap& map, const char* key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

float number(const ValueMap& map, const char* key) {
  const Value* v = find(map, key);
  return v ? v->asFloat() : 0.0f;
}

std::string text(const ValueMap& map, const char* key) {
  const Value* v = find(map, key);
  return v ? v->asString() : std::string();
}

// A whole number in [0, limit), checked as a float before any conversion: a hostile sheet can
// hold 1e30 or nan, whose conversion to an integer is undefined.
bool wholeBelow(float value, size_t limit, size_t* out) {
  // The comparison is done in double, which holds the float and the limits used here exactly. With
  // a limit of 4, the value 3 passes while 4, 2.5 and -1 fail.
  if (!std::isfinite(value) || value < 0.0f || static_cast<double>(value) >= static_cast<double>(limit) ||
      std::floor(value) != value)
    return false;
  *out = static_cast<size_t>(value);
  return true;
}

bool flag(const ValueMap& map, const char* key) {
  const Value* v = find(map, key);
  return v && v->asBool();
}

// The numbers of "{{1,2},{3,4}}", "{1,2}" and the like, in order.
std::vector<float> numbersIn(const std::string& s) {
  std::vector<float> out;
  const char* p = s.c_str();
  while (*p) {
    if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
      char* end = nullptr;
      const float value = std::strtof(p, &end);
      // A lone sign or dot starts no number, and strtof then consumes nothing. Stepping over it by
      // hand keeps the loop from standing still.
      if (end == p) {
        ++p;
        continue;
      }
      out.push_back(value);
      p = end;
    } else {
      ++p;
    }
  }
  return out;
}

bool parseRect(const std::string& s, Rect* out) {
  const std::vector<float> n = numbersIn(s);
  // The count must match exactly, and nothing is written on failure, so a caller's default
  // survives a malformed string. parsePair keeps the same rule.
  if (n.size() != 4) return false;
  *out = Rect(n[0], n[1], n[2], n[3]);
  return true;
}

bool parsePair(const std::string& s, float* a, float* b) {
  const std::vector<float> n = numbersIn(s);
  if (n.size() != 2) return false;
  *a = n[0];
  *b = n[1];
  return true;
}

// Whitespace-separated numbers ("1 2 3").
std::vector<float> spaceList(const std::string& s) { return numbersIn(s); }

std::string directoryOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withExtension(const std::string& path, const std::string& extension) {
  const size_t dot = path.find_last_of('.');
  const size_t slash = path.find_last_of('/');
  // A dot before the last slash belongs to a directory, not to an extension: "v1.2/hero" becomes
  // "v1.2/hero.png", while "ui/hero.plist" becomes "ui/hero.png".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + extension;
  return path.substr(0, dot) + extension;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  if (!g_instance) g_instance = new SpriteFrameCache();
  return g_instance;
}

void SpriteFrameCache::destroyInstance() {
  // Releasing drops only the singleton's own reference, so whoever retained the cache keeps it.
  // The next getInstance call starts a new, empty one.
  if (g_instance) g_instance->release();
  g_instance = nullptr;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
  // Marks are keyed by resolved path, so two spellings that resolve to one file count as the same
  // sheet. An empty path is never inserted, so a sheet that is not found reads as not loaded.
  return _loadedFiles.count(FileUtils::getInstance()->fullPathForFilename(plist)) > 0;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  FileUtils* files = FileUtils::getInstance();
  const std::string fullPath = files->fullPathForFilename(plist);
  if (fullPath.empty()) {
    log("SpriteFrameCache: sheet not found: %s", plist.c_str());
    return;
  }
  if (_loadedFiles.count(fullPath)) return;
  const ValueMap dictionary = files->getValueMapFromFile(fullPath);
  if (dictionary.empty()) {
    log("SpriteFrameCache: cannot read sheet %s", plist.c_str());
    return;
  }
  std::string texturePath;
  if (const Value* meta = find(dictionary, "metadata")) {
    if (meta->getType() == Value::Type::MAP) texturePath = text(meta->asValueMap(), "textureFileName");
  }
  // A name from the metadata is taken relative to the directory of the resolved sheet. The
  // fallback is built from the plist name as the caller gave it, and is left to the texture cache
  // to locate.
  texturePath = texturePath.empty() ? withExtension(plist, ".png") : directoryOf(fullPath) + texturePath;
  Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(texturePath);
  if (!texture) {
    log("SpriteFrameCache: texture %s of sheet %s cannot be loaded", texturePath.c_str(), plist.c_str());
    return;
  }
  // The mark is set only on success, so a sheet that failed can be tried again. Single malformed
  // frames do not count as failure: they are skipped and the sheet is still marked.
  if (addSpriteFramesWithDictionary(dictionary, texture)) _loadedFiles.insert(fullPath);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
  FileUtils* files = FileUtils::getInstance();
  const std::string fullPath = files->fullPathForFilename(plist);
  if (fullPath.empty() || !texture) {
    log("SpriteFrameCache: sheet %s or its texture is missing", plist.c_str());
    return;
  }
  if (_loadedFiles.count(fullPath)) return;
  if (addSpriteFramesWithDictionary(files->getValueMapFromFile(fullPath), texture)) _loadedFiles.insert(fullPath);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
  Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(textureFile);
  if (!texture) {
    log("SpriteFrameCache: texture %s for sheet %s cannot be loaded", textureFile.c_str(), plist.c_str());
    return;
  }
  addSpriteFramesWithFile(plist, texture);
}

bool SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture) {
  const Value* frames = find(dictionary, "frames");
  if (!frames || frames->getType() != Value::Type::MAP || !texture) {
    log("SpriteFrameCache: sheet has no frames dictionary");
    return false;
  }
  // A sheet without a metadata dictionary or a format entry is read as format 0.
  float formatNumber = 0.0f;
  if (const Value* meta = find(dictionary, "metadata")) {
    if (meta->getType() == Value::Type::MAP) formatNumber = number(meta->asValueMap(), "format");
  }
  size_t knownFormat = 0;
  if (!wholeBelow(formatNumber, 4, &knownFormat)) {
    log("SpriteFrameCache: unsupported sheet format %g", static_cast<double>(formatNumber));
    return false;
  }
  const int format = static_cast<int>(knownFormat);
  for (const auto& entry : frames->asValueMap()) {
    if (entry.second.getType() != Value::Type::MAP) {
      log("SpriteFrameCache: frame %s is not a dictionary, skipped", entry.first.c_str());
      continue;
    }
    // A frame already known keeps its first definition.
    if (_frames.at(entry.first)) continue;
    if (!addFrameFromDictionary(entry.first, entry.second.asValueMap(), format, texture))
      log("SpriteFrameCache: frame %s has malformed fields, skipped", entry.first.c_str());
  }
  return true;
}

bool SpriteFrameCache::addFrameFromDictionary(const std::string& name, const ValueMap& d, int format,
                                              Texture2D* texture) {
  Rect rect;
  bool rotated = false;
  Vec2 offset;
  Size original;
  PolygonInfo polygon;

  if (format == 0) {
    rect = Rect(number(d, "x"), number(d, "y"), number(d, "width"), number(d, "height"));
    offset = Vec2(number(d, "offsetX"), number(d, "offsetY"));
    // A negative original size is taken by its magnitude, while the offsets above keep their sign.
    // Missing fields read as 0.
    original = Size(std::abs(number(d, "originalWidth")), std::abs(number(d, "originalHeight")));
  } else if (format == 1 || format == 2) {
    // Only the frame rect is required in these formats. An unreadable offset becomes zero and an
    // unreadable source size becomes the rect's size, which means untrimmed.
    if (!parseRect(text(d, "frame"), &rect)) return false;
    rotated = format == 2 && flag(d, "rotated");
    if (!parsePair(text(d, "offset"), &offset.x, &offset.y)) offset = Vec2::ZERO;
    if (!parsePair(text(d, "sourceSize"), &original.width, &original.height)) original = rect.size;
  } else {
    Size spriteSize;
    Rect textureRect;
    if (!parsePair(text(d, "spriteSize"), &spriteSize.width, &spriteSize.height) ||
        !parseRect(text(d, "textureRect"), &textureRect))
      return false;
    // Only the origin comes from textureRect; the size comes from spriteSize. With textureRect
    // {{10,20},{30,40}} and spriteSize {40,30} the rect is 10, 20, 40, 30.
    rect = Rect(textureRect.origin.x, textureRect.origin.y, spriteSize.width, spriteSize.height);
    rotated = flag(d, "textureRotated");
    if (!parsePair(text(d, "spriteOffset"), &offset.x, &offset.y)) offset = Vec2::ZERO;
    if (!parsePair(text(d, "spriteSourceSize"), &original.width, &original.height)) original = spriteSize;

    const std::vector<float> vertices = spaceList(text(d, "vertices"));
    const std::vector<float> uvs = spaceList(text(d, "verticesUV"));
    const std::vector<float> triangles = spaceList(text(d, "triangles"));
    // The mesh is optional: if one of the three lists is missing or empty, the frame is kept as a
    // plain rectangle.
    if (!vertices.empty() && !uvs.empty() && !triangles.empty()) {
      const float scale = Director::getInstance()->getContentScaleFactor() > 0.0f
                              ? Director::getInstance()->getContentScaleFactor()
                              : 1.0f;
      // Surplus numbers are ignored: 9 vertex numbers and 8 texture numbers give min(9, 8) / 2 = 4
      // vertices.
      const size_t pairs = std::min(vertices.size(), uvs.size()) / 2;
      // Indices are 16 bits wide: a mesh with more vertices cannot be addressed.
      if (pairs > kMaxMeshVertices) return false;
      std::vector<V3F_C4B_T2F> verts(pairs);
      for (size_t i = 0; i < pairs; ++i) {
        // Sheet positions are pixels with y measured down from the top of the original image; the
        // mesh wants points with y up. For an original height of 100, y = 30 and scale 2, the
        // result is (100 - 30) / 2 = 35.
        verts[i].vertices = Vec3(vertices[2 * i] / scale, (original.height - vertices[2 * i + 1]) / scale, 0.0f);
        verts[i].colors = Color4B::WHITE;
        // Texture positions are pixels too and become fractions of the texture size: 64 on a
        // texture 256 pixels wide gives 0.25.
        verts[i].texCoords = Tex2F(uvs[2 * i] / static_cast<float>(texture->getPixelsWide()),
                                   uvs[2 * i + 1] / static_cast<float>(texture->getPixelsHigh()));
      }
      std::vector<unsigned short> indices;
      indices.reserve(triangles.size());
      for (float index : triangles) {
        size_t vertex = 0;
        // An index that names no vertex rejects the whole frame. Nothing has been put in _frames
        // yet, so no half-built frame is left behind. The check also makes the narrowing below
        // lossless, since pairs is at most 65536 and the index is therefore at most 65535.
        if (!wholeBelow(index, pairs, &vertex)) return false;
        indices.push_back(static_cast<unsigned short>(vertex));
      }
      polygon.setTriangles(std::move(verts), std::move(indices));
      polygon.rect = Rect(0.0f, 0.0f, original.width / scale, original.height / scale);
    }
  }
  // Applies to each format; a width or height of zero is let through.
  if (rect.size.width < 0.0f || rect.size.height < 0.0f) return false;

  SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
  if (!frame) return false;
  if (!polygon.isEmpty()) frame->setPolygonInfo(polygon);
  _frames.insert(name, frame);
  if (format == 3) {
    if (const Value* aliases = find(d, "aliases")) {
      if (aliases->getType() == Value::Type::VECTOR) {
        // An alias stores the same frame object under another name, so a change made through one
        // name shows through the others.
        for (const Value& alias : aliases->asValueVector()) _frames.insert(alias.asString(), frame);
      }
    }
  }
  return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) return;
  _frames.insert(name, frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const { return _frames.at(name); }

void SpriteFrameCache::removeSpriteFrames() {
  // Both go together: with the marks left in place, the sheets would count as loaded and could not
  // refill the cache.
  _frames.clear();
  _loadedFiles.clear();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
  if (name.empty()) return;
  _frames.erase(name);
  // The sheet may be loaded again to bring the frame back.
  _loadedFiles.clear();
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
  // Names are collected first and erased afterwards, since erasing while walking the map would
  // disturb the iteration.
  std::vector<std::string> doomed;
  for (const auto& entry : _frames) {
    if (entry.second->getTexture() == texture) doomed.push_back(entry.first);
  }
  _frames.erase(doomed);
  if (!doomed.empty()) _loadedFiles.clear();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
  FileUtils* files = FileUtils::getInstance();
  const std::string fullPath = files->fullPathForFilename(plist);
  // The sheet is read again to learn its frame names, so it must still be readable; otherwise the
  // frames and the mark both stay.
  const ValueMap dictionary = files->getValueMapFromFile(fullPath);
  const Value* frames = find(dictionary, "frames");
  if (!frames || frames->getType() != Value::Type::MAP) return;
  for (const auto& entry : frames->asValueMap()) _frames.erase(entry.first);
  _loadedFiles.erase(fullPath);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
  std::vector<std::string> doomed;
  for (const auto& entry : _frames) {
    // The cache's own reference accounts for a count of 1, so such a frame has no other holder.
    if (entry.second->getReferenceCount() == 1) doomed.push_back(entry.first);
  }
  _frames.erase(doomed);
  if (!doomed.empty()) _loadedFiles.clear();
}

}  // namespace cocos2d
