/*
 * Numbers the frames used by the level layers and serializes the contents as tagged chunks.
 * buildSheets has to run before toBytes on contents made from a source, because toBytes writes the
 * sheet tables as it finds them and hands them to the field writer. The has... flags decide which
 * chunks appear.
 */
#include "LevelFileWriter.h"

#include "BinaryFieldWriter.h"

namespace levelc {

using namespace dunefront;

namespace {

// The next index is the current size, which stays free because nothing is ever removed. Adding A,
// B, A, C gives 0: A, 1: B, 2: C; an empty name and "0" get no index.
void addFrame(std::map<int, std::string>& sheet, const std::string& frame) {
  if (frame.empty() || frame == "0") return;
  for (const auto& entry : sheet) {
    if (entry.second == frame) return;
  }
  sheet[static_cast<int>(sheet.size())] = frame;
}

}  // namespace

void LevelFileWriter::buildSheets(LevelFileContents& contents) {
  contents.sheets.clear();
  for (const CampaignData& campaign : contents.campaigns) {
    for (const LevelData& level : campaign.levels) {
      for (const std::unique_ptr<LevelLayer>& layer : level.layerData) {
        // Layers with the same name share one sheet across all levels and campaigns. The lookup
        // creates the sheet even if the layer turns out to hold no frames.
        std::map<int, std::string>& sheet = contents.sheets[layer->getName()];
        if (const auto* columns = layer->getTileData()) {
          for (const auto& column : *columns) {
            for (const std::string& frame : column) addFrame(sheet, frame);
          }
        } else {
          for (const SpriteObject& o : *layer->getSpriteData()) addFrame(sheet, o.frame);
        }
      }
    }
  }
  contents.hasSprites = !contents.sheets.empty();
}

std::string LevelFileWriter::toBytes(LevelFileContents& contents) {
  DataOutputStream* out = DataOutputStream::createInMemory();
  out->retain();
  BinaryFieldWriter fields(*out, contents.sheets);
  if (contents.hasSprites) {
    // The tag is written as exactly 4 bytes, without a terminating zero.
    out->write("SPRT", 4);
    out->writeInt32(static_cast<int>(contents.sheets.size()));
    for (const auto& sheet : contents.sheets) {
      out->write("SSHT", 4);
      out->writeSizedString(sheet.first);
      out->writeInt32(static_cast<int>(sheet.second.size()));
      for (const auto& frame : sheet.second) {
        // The name goes before its index, the reverse of the map's key and value.
        out->writeSizedString(frame.second);
        out->writeInt32(frame.first);
      }
    }
  }
  if (contents.hasAnimations) {
    out->write("ANIM", 4);
    fields.records("animations", contents.animations);
  }
  if (contents.hasTiles) {
    out->write("TILE", 4);
    fields.records("tiles", contents.tiles);
  }
  if (contents.hasUnits) {
    out->write("UNIT", 4);
    contents.units.fields(fields);
  }
  if (contents.hasFactions) {
    out->write("FACT", 4);
    fields.records("factions", contents.factions);
  }
  if (contents.hasCampaigns) {
    out->write("CAMP", 4);
    fields.records("campaigns", contents.campaigns);
  }
  if (contents.hasAbilities) {
    out->write("ABLY", 4);
    fields.records("abilities", contents.abilities);
  }
  // The bytes must be taken before release() gives up the stream.
  std::string bytes = out->getBytes();
  out->release();
  return bytes;
}

}  // namespace levelc
