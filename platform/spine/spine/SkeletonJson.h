#pragma once

#include <string>

#include "spine/SkeletonData.h"

struct spAttachmentLoader;

// Reads skeleton JSON: bones, slots, the skins' region and bounding-box attachments, events and
// animations with translate, rotate, scale, colour, attachment, draw-order and event keys (linear
// or "stepped"). Keys it does not know are ignored; an attachment type, timeline or constraint it
// cannot play refuses the file, and error names it.
struct spSkeletonJson {
  float scale = 1;
  spAttachmentLoader* attachmentLoader = nullptr;
  std::string error;
};

// The loader must outlive the reader and the data it reads.
spSkeletonJson* spSkeletonJson_createWithLoader(spAttachmentLoader* loader);
void spSkeletonJson_dispose(spSkeletonJson* json);
// Null with error set on failure; nothing of the attempt remains.
spSkeletonData* spSkeletonJson_readSkeletonData(spSkeletonJson* json, const char* text);
spSkeletonData* spSkeletonJson_readSkeletonDataFile(spSkeletonJson* json, const char* path);
