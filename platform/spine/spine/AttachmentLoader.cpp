/*
 * Makes region attachments from atlas regions and computes the quad they draw. The loader resolves
 * a path to a region and stores the pointer; spRegionAttachment_updateOffset and
 * spRegionAttachment_setUVs fill in corners and texture coordinates as separate steps.
 * spRegionAttachment_computeWorldVertices then carries the stored corners through a bone's world
 * transform. Corners and coordinates share one order, so entries match by position.
 */
#include "spine/AttachmentLoader.h"

#include <cmath>

#include "spine/Atlas.h"
#include "spine/Skeleton.h"

namespace {

class AtlasAttachmentLoader : public spAttachmentLoader {
 public:
  explicit AtlasAttachmentLoader(spAtlas* atlas) : _atlas(atlas) {}

  spRegionAttachment* createRegionAttachment(const std::string& name, const std::string& path,
                                             std::string& error) override {
    // The atlas is searched by path and name is just stored, so attachments with different names
    // can share a region.
    spAtlasRegion* region = spAtlas_findRegion(_atlas, path.c_str());
    if (!region) {
      error = "region '" + path + "' is not in the atlas";
      return nullptr;
    }
    auto* attachment = new spRegionAttachment();
    attachment->name = name;
    attachment->path = path;
    attachment->region = region;
    return attachment;
  }

 private:
  spAtlas* _atlas;
};

}  // namespace

spAttachmentLoader* Cocos2dAttachmentLoader_create(spAtlas* atlas) { return new AtlasAttachmentLoader(atlas); }

void spAttachmentLoader_dispose(spAttachmentLoader* loader) { delete loader; }

// For a 100 by 80 original trimmed to 60 by 40 at offset 20, 10, drawn at size 100 by 80 and scale
// 1, left is -50 + 20 = -30, bottom is -40 + 10 = -30, right is 30 and top is 10. Those corners
// are then rotated about the attachment's origin and moved by x, y. Run it again after changing
// any of these inputs.
void spRegionAttachment_updateOffset(spRegionAttachment* a) {
  const spAtlasRegion* region = a->region;
  // A trimmed region covers part of its original rectangle; place that part inside the size.
  const float originalW = region && region->originalWidth > 0 ? static_cast<float>(region->originalWidth) : a->width;
  const float originalH = region && region->originalHeight > 0 ? static_cast<float>(region->originalHeight) : a->height;
  const float regionW = region ? static_cast<float>(region->width) : a->width;
  const float regionH = region ? static_cast<float>(region->height) : a->height;
  const float offX = region ? static_cast<float>(region->offsetX) : 0.0f;
  const float offY = region ? static_cast<float>(region->offsetY) : 0.0f;
  // Skeleton units per original pixel. An empty size gives 0 and so avoids a division by zero.
  const float sx = originalW > 0 ? a->width / originalW * a->scaleX : 0.0f;
  const float sy = originalH > 0 ? a->height / originalH * a->scaleY : 0.0f;
  const float left = -a->width / 2 * a->scaleX + offX * sx;
  const float bottom = -a->height / 2 * a->scaleY + offY * sy;
  const float right = left + regionW * sx;
  const float top = bottom + regionH * sy;
  const float r = a->rotation * 3.14159265358979323846f / 180.0f;
  const float cosR = std::cos(r);
  const float sinR = std::sin(r);
  const float corners[8] = {left, bottom, left, top, right, top, right, bottom};
  for (int i = 0; i < 8; i += 2) {
    a->offset[i] = corners[i] * cosR - corners[i + 1] * sinR + a->x;
    a->offset[i + 1] = corners[i] * sinR + corners[i + 1] * cosR + a->y;
  }
}

void spRegionAttachment_setUVs(spRegionAttachment* a, const spAtlasRegion* region) {
  if (!region) return;
  // v grows downwards on the page, y upwards in the skeleton.
  if (region->rotate) {
    // The region lies on its side, turned a quarter clockwise: its top edge runs down the page's
    // right side.
    const float uv[8] = {region->u, region->v, region->u2, region->v, region->u2, region->v2, region->u, region->v2};
    for (int i = 0; i < 8; ++i) a->uvs[i] = uv[i];
    return;
  }
  const float uv[8] = {region->u, region->v2, region->u, region->v, region->u2, region->v, region->u2, region->v2};
  for (int i = 0; i < 8; ++i) a->uvs[i] = uv[i];
}

// Needs offset filled in and the bone's world transform up to date; out takes eight floats. With a
// = 0, b = -1, c = 1, d = 0 and the bone at 10, 20, the corner 3, 2 lands at 8, 23.
void spRegionAttachment_computeWorldVertices(const spRegionAttachment* a, const spBone* bone, float* out) {
  for (int i = 0; i < 8; i += 2) {
    const float x = a->offset[i];
    const float y = a->offset[i + 1];
    out[i] = bone->a * x + bone->b * y + bone->worldX;
    out[i + 1] = bone->c * x + bone->d * y + bone->worldY;
  }
}
