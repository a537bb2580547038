/*
 * Parses a text atlas into linked lists of pages and regions, then ties them to textures. Both
 * spAtlas_createFromFile and spAtlas_create hand their text to a temporary AtlasTextReader, whose
 * read runs three passes in a fixed order: parse the lines, load a texture for each page, and turn
 * region pixels into texture coordinates. The last pass divides by page sizes that the second may
 * have filled in. A failing pass stops the rest, logs its reason and frees the partly built atlas.
 */
#include "spine/Atlas.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "base/Director.h"
#include "base/Log.h"
#include "base/TextLineReader.h"
#include "platform/FileUtils.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace {

using cocos2d::TextLineReader;

// The whole trimmed text has to be one number: "12" gives 12, while "12px" stops at the 'p' and is
// refused, as is a value too large for int. out may have been written even when the result is
// false, so go by the return value.
bool readInt(std::string_view text, int& out) {
  text = TextLineReader::trim(text);
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, out);
  return result.ec == std::errc() && result.ptr == end;
}

// "a, b" as two integers.
bool readPair(std::string_view value, int& a, int& b) {
  const size_t comma = value.find(',');
  if (comma == std::string_view::npos) return false;
  // Splitting at the first comma leaves "2, 3" as the second half of "1, 2, 3", which readInt
  // refuses, so extra numbers are an error. a may already be set when b fails.
  return readInt(value.substr(0, comma), a) && readInt(value.substr(comma + 1), b);
}

spAtlasFormat formatNamed(std::string_view name) {
  static const struct {
    const char* name;
    spAtlasFormat format;
  } kFormats[] = {
      {"Alpha", SP_ATLAS_ALPHA},      {"Intensity", SP_ATLAS_INTENSITY}, {"LuminanceAlpha", SP_ATLAS_LUMINANCE_ALPHA},
      {"RGB565", SP_ATLAS_RGB565},    {"RGBA4444", SP_ATLAS_RGBA4444},   {"RGB888", SP_ATLAS_RGB888},
      {"RGBA8888", SP_ATLAS_RGBA8888}};
  for (const auto& known : kFormats) {
    if (name == known.name) return known.format;
  }
  // An unfamiliar name does not fail the load. The match is exact, so "rgb565" ends up here too.
  return SP_ATLAS_UNKNOWN_FORMAT;
}

spAtlasFilter filterNamed(std::string_view name) {
  static const struct {
    const char* name;
    spAtlasFilter filter;
  } kFilters[] = {{"Nearest", SP_ATLAS_NEAREST},
                  {"Linear", SP_ATLAS_LINEAR},
                  {"MipMap", SP_ATLAS_MIPMAP},
                  {"MipMapNearestNearest", SP_ATLAS_MIPMAP_NEAREST_NEAREST},
                  {"MipMapLinearNearest", SP_ATLAS_MIPMAP_LINEAR_NEAREST},
                  {"MipMapNearestLinear", SP_ATLAS_MIPMAP_NEAREST_LINEAR},
                  {"MipMapLinearLinear", SP_ATLAS_MIPMAP_LINEAR_LINEAR}};
  for (const auto& known : kFilters) {
    if (name == known.name) return known.filter;
  }
  return SP_ATLAS_UNKNOWN_FILTER;
}

// Good for one atlas: the lines are consumed once, and _error carries the reason from the failing
// pass to the log in read.
class AtlasTextReader {
 public:
  AtlasTextReader(std::string_view text, std::string dir, std::string source)
      : _lines(text), _dir(std::move(dir)), _source(std::move(source)) {}

  spAtlas* read(void* rendererObject) {
    auto* atlas = new spAtlas();
    atlas->rendererObject = rendererObject;
    if (!readAll(atlas) || !loadPages(atlas) || !placeRegions(atlas)) {
      cocos2d::log("Spine atlas '%s': %s", _source.c_str(), _error.c_str());
      // Pages and regions are linked in as soon as they are created, so this also frees those of
      // an unfinished parse and releases the textures retained so far.
      spAtlas_dispose(atlas);
      return nullptr;
    }
    return atlas;
  }

 private:
  bool fail(const std::string& why) {
    _error = "line " + std::to_string(_lines.lineNumber()) + ": " + why;
    return false;
  }

  // page doubles as the parser's state: while it is null the next non-blank line names a page,
  // otherwise it names a region of that page. "hero.png", its properties, "head", "arm", a blank
  // line and "hero2.png" give two pages, with both regions on the first.
  bool readAll(spAtlas* atlas) {
    spAtlasPage* page = nullptr;
    // Each tail points at the link to fill next, at first the list head and later the last node's
    // next, so appending keeps file order and needs no special case for an empty list.
    spAtlasPage** pageTail = &atlas->pages;
    spAtlasRegion** regionTail = &atlas->regions;
    std::string_view line;
    while (_lines.next(line)) {
      const std::string_view name = TextLineReader::trim(line);
      if (name.empty()) {
        page = nullptr;
        continue;
      }
      if (!page) {
        page = spAtlasPage_create(atlas, std::string(name).c_str());
        *pageTail = page;
        pageTail = &page->next;
        if (!readPageProperties(page)) return false;
        continue;
      }
      spAtlasRegion* region = spAtlasRegion_create();
      region->name = std::string(name);
      region->page = page;
      *regionTail = region;
      regionTail = &region->next;
      if (!readRegionProperties(region)) return false;
    }
    return true;
  }

  // Takes key and value lines until one does not split, which is handed back for readAll to treat
  // as a name or a blank. Keys not matched below are skipped without an error.
  bool readPageProperties(spAtlasPage* page) {
    std::string_view line, key, value;
    while (_lines.next(line)) {
      if (!TextLineReader::splitKeyValue(line, key, value)) {
        _lines.unread();
        break;
      }
      value = TextLineReader::trim(value);
      if (key == "size") {
        // Zero is refused as well, because loadPages takes a zero size to mean that no size was
        // given.
        if (!readPair(value, page->width, page->height) || page->width <= 0 || page->height <= 0) {
          return fail("bad page size '" + std::string(value) + "'");
        }
      } else if (key == "format") {
        page->format = formatNamed(value);
      } else if (key == "filter") {
        const size_t comma = value.find(',');
        // Without a comma, substr(0, npos) is the whole value and the one filter serves both uses.
        // "Linear,Nearest" gives Linear for minFilter and Nearest for magFilter.
        page->minFilter = filterNamed(TextLineReader::trim(value.substr(0, comma)));
        page->magFilter = comma == std::string_view::npos ? page->minFilter
                                                          : filterNamed(TextLineReader::trim(value.substr(comma + 1)));
      } else if (key == "repeat") {
        // The axes are found by letter: "x" repeats u and clamps v, "xy" repeats both, and "none"
        // contains neither letter and clamps both.
        page->uWrap = value.find('x') != std::string_view::npos ? SP_ATLAS_REPEAT : SP_ATLAS_CLAMPTOEDGE;
        page->vWrap = value.find('y') != std::string_view::npos ? SP_ATLAS_REPEAT : SP_ATLAS_CLAMPTOEDGE;
      }
    }
    return true;
  }

  bool readRegionProperties(spAtlasRegion* region) {
    bool hasOrig = false;
    std::string_view line, key, value;
    while (_lines.next(line)) {
      if (!TextLineReader::splitKeyValue(line, key, value)) {
        _lines.unread();
        break;
      }
      value = TextLineReader::trim(value);
      bool ok = true;
      if (key == "rotate") {
        ok = value == "true" || value == "false";
        region->rotate = value == "true";
      } else if (key == "xy") {
        ok = readPair(value, region->x, region->y);
      } else if (key == "size") {
        ok = readPair(value, region->width, region->height);
      } else if (key == "orig") {
        ok = hasOrig = readPair(value, region->originalWidth, region->originalHeight);
      } else if (key == "offset") {
        ok = readPair(value, region->offsetX, region->offsetY);
      } else if (key == "index") {
        ok = readInt(value, region->index);
      }
      if (!ok) return fail(region->name + ": bad " + std::string(key) + " '" + std::string(value) + "'");
    }
    // This waits for the end of the loop because the keys may come in any order, so size is not
    // known earlier. Equal sizes describe a region that was not trimmed.
    if (!hasOrig) {
      region->originalWidth = region->width;
      region->originalHeight = region->height;
    }
    return true;
  }

  bool loadPages(spAtlas* atlas) {
    cocos2d::TextureCache* cache = cocos2d::Director::getInstance()->getTextureCache();
    for (spAtlasPage* page = atlas->pages; page; page = page->next) {
      const std::string path = _dir.empty() ? page->name : _dir + "/" + page->name;
      cocos2d::Texture2D* texture = cache ? cache->addImage(path) : nullptr;
      if (!texture) {
        _error = "page image '" + path + "' cannot be loaded";
        return false;
      }
      // The page holds its own reference, so the texture stays alive even if the cache lets go of
      // it. rendererObject is set together with that reference, which leaves a page that failed to
      // load with nothing to release.
      texture->retain();
      page->rendererObject = texture;
      if (page->width == 0 || page->height == 0) {
        page->width = texture->getPixelsWide();
        page->height = texture->getPixelsHigh();
      }
    }
    return true;
  }

  // On a 256 by 128 page, a rotated 20 by 40 region at 64, 32 covers 40 by 20 pixels: u is 64 /
  // 256 = 0.25, u2 is 104 / 256 = 0.40625, v is 32 / 128 = 0.25 and v2 is 52 / 128 = 0.40625.
  bool placeRegions(spAtlas* atlas) {
    for (spAtlasRegion* r = atlas->regions; r; r = r->next) {
      const spAtlasPage* page = r->page;
      // A rotated region lies on its side on the page.
      const int footprintW = r->rotate ? r->height : r->width;
      const int footprintH = r->rotate ? r->width : r->height;
      // Negative x and y are caught first, so page->width - r->x cannot overflow, whereas r->x +
      // footprintW could with large numbers from the file. Past this test the sums below stay
      // within the page.
      if (r->x < 0 || r->y < 0 || r->width < 0 || r->height < 0 || r->originalWidth < 0 || r->originalHeight < 0 ||
          footprintW > page->width - r->x || footprintH > page->height - r->y) {
        _error = "region '" + r->name + "' lies outside its page";
        return false;
      }
      const float pw = static_cast<float>(page->width);
      const float ph = static_cast<float>(page->height);
      r->u = static_cast<float>(r->x) / pw;
      r->v = static_cast<float>(r->y) / ph;
      r->u2 = static_cast<float>(r->x + footprintW) / pw;
      r->v2 = static_cast<float>(r->y + footprintH) / ph;
    }
    return true;
  }

  TextLineReader _lines;
  std::string _dir;
  std::string _source;
  std::string _error;
};

}  // namespace

spAtlas* spAtlas_createFromFile(const char* path, void* rendererObject) {
  if (!path || !*path) return nullptr;
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  const std::string fullPath = files->fullPathForFilename(path);
  // A path that does not resolve becomes empty Data, so it shares the log message below with a
  // file that fails to read.
  cocos2d::Data data = fullPath.empty() ? cocos2d::Data() : files->getDataFromFile(fullPath);
  if (data.isNull()) {
    cocos2d::log("Spine atlas '%s': the file cannot be read", path);
    return nullptr;
  }
  const std::string text(reinterpret_cast<const char*>(data.getBytes()), static_cast<size_t>(data.getSize()));
  const size_t slash = fullPath.find_last_of('/');
  // For "res/spine/hero.atlas" this is "res/spine", and a page named "hero.png" is then loaded
  // from "res/spine/hero.png".
  const std::string dir = slash == std::string::npos ? std::string() : fullPath.substr(0, slash);
  return AtlasTextReader(text, dir, path).read(rendererObject);
}

spAtlas* spAtlas_create(const char* data, int length, const char* dir, void* rendererObject) {
  if (!data || length < 0) return nullptr;
  const std::string_view text(data, static_cast<size_t>(length));
  return AtlasTextReader(text, dir ? dir : "", "<memory>").read(rendererObject);
}

void spAtlas_dispose(spAtlas* atlas) {
  if (!atlas) return;
  for (spAtlasPage* page = atlas->pages; page;) {
    // next is read before the node is deleted. Attachments made by the atlas loader keep plain
    // pointers to the regions freed below, so they must not be used after this.
    spAtlasPage* next = page->next;
    spAtlasPage_dispose(page);
    page = next;
  }
  for (spAtlasRegion* region = atlas->regions; region;) {
    spAtlasRegion* next = region->next;
    spAtlasRegion_dispose(region);
    region = next;
  }
  delete atlas;
}

spAtlasRegion* spAtlas_findRegion(const spAtlas* atlas, const char* name) {
  if (!atlas || !name) return nullptr;
  // A linear search in file order: when names repeat, the first region wins, whatever its index.
  for (spAtlasRegion* region = atlas->regions; region; region = region->next) {
    if (region->name == name) return region;
  }
  return nullptr;
}

spAtlasPage* spAtlasPage_create(spAtlas* atlas, const char* name) {
  auto* page = new spAtlasPage();
  page->atlas = atlas;
  page->name = name ? name : "";
  return page;
}

void spAtlasPage_dispose(spAtlasPage* page) {
  if (!page) return;
  if (page->rendererObject) static_cast<cocos2d::Texture2D*>(page->rendererObject)->release();
  delete page;
}

spAtlasRegion* spAtlasRegion_create() { return new spAtlasRegion(); }

void spAtlasRegion_dispose(spAtlasRegion* region) { delete region; }
