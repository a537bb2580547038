/*
 * Turns the bytes of a level data file into a LevelFileContents and then moves that into the
 * global tables. read() walks the chunks by tag, and readChunk() hands each body to the field
 * reader together with limits that grow as chunks arrive: tiles and units found earlier in the
 * file bound the references of later ones. Nothing global changes until apply() runs, which
 * expects contents that read() accepted.
 */
#include "gamedata/LevelFileReader.h"

#include <cstring>

#include "gamedata/BinaryFieldReader.h"

namespace dunefront {

namespace {

// The position of a tag is its chunk number, which the switch in readChunk() and the order test in
// read() rely on.
const char* const kChunkOrder[] = {"SPRT", "ANIM", "TILE", "UNIT", "FACT", "CAMP", "ABLY"};
constexpr int kChunkCount = 7;

int chunkIndex(const std::string& tag) {
  for (int i = 0; i < kChunkCount; ++i) {
    if (tag == kChunkOrder[i]) return i;
  }
  return -1;
}

// Each entry is a sheet name followed by frame names with their indexes. An entry with another tag
// loses just its four tag bytes and still uses up one of the n turns. A repeated sheet name or
// frame index replaces the earlier one.
void readSheets(DataInputStream& in, BinaryFieldReader& fields, SpriteSheetTable& sheets) {
  const int n = fields.count("sheets", 4);
  for (int i = 0; i < n && fields.checkStream(); ++i) {
    char tag[4] = {0, 0, 0, 0};
    in.read(tag, 4);
    if (std::memcmp(tag, "SSHT", 4) != 0) continue;
    std::string name;
    fields.str("sheetName", name);
    const int m = fields.count("frames", 8);
    std::map<int, std::string> frames;
    for (int f = 0; f < m && fields.checkStream(); ++f) {
      std::string frame = in.readSizedString();
      const int index = in.readInt32();
      frames[index] = std::move(frame);
    }
    sheets[name] = std::move(frames);
  }
}

std::vector<int> defaultCosts(const std::vector<TileCategoryData>& tiles) {
  std::vector<int> costs;
  for (const TileCategoryData& t : tiles) costs.push_back(t.moveCost);
  return costs;
}

bool readChunk(int chunk, DataInputStream& in, BinaryFieldReader::Limits& limits, LevelFileContents& out,
               BinaryFieldReader& fields) {
  switch (chunk) {
    case 0:
      out.hasSprites = true;
      readSheets(in, fields, out.sheets);
      break;
    case 1:
      out.hasAnimations = true;
      fields.records("animations", out.animations);
      break;
    case 2:
      out.hasTiles = true;
      fields.records("tiles", out.tiles);
      break;
    case 3: {
      // Tiles from this file are not in the global table until apply(), so they are taken from out
      // when present; a file without a TILE chunk is checked against the tiles already loaded.
      const std::vector<TileCategoryData>& tiles = out.hasTiles ? out.tiles : sTileCategoryData;
      limits.tileCategoryCount = static_cast<int>(tiles.size());
      limits.defaultMoveCosts = defaultCosts(tiles);
      // Starts at the categories already loaded, as apply() appends this file's categories after
      // them; UnitChunk::fields() reports the new ones while it reads.
      limits.unitCategoryCount = static_cast<int>(sUnitCategories.size());
      out.hasUnits = true;
      out.units.fields(fields);
      break;
    }
    case 4:
      out.hasFactions = true;
      fields.records("factions", out.factions);
      break;
    case 5:
      out.hasCampaigns = true;
      fields.records("campaigns", out.campaigns);
      break;
    default:
      out.hasAbilities = true;
      fields.records("abilities", out.abilities);
      break;
  }
  return fields.checkStream();
}

}  // namespace

bool LevelFileReader::read(const std::string& bytes, LevelFileContents& out, std::string& error) {
  if (bytes.empty()) {
    error = "the file is empty or missing";
    return false;
  }
  DataInputStream* in = DataInputStream::createWithData(bytes.data(), bytes.size());
  in->retain();
  BinaryFieldReader::Limits limits;
  // A pointer, so the sheets read from a SPRT chunk are visible to the level layers read later.
  limits.sheets = &out.sheets;
  if (!sUnitData.empty()) limits.templateCount = static_cast<int>(sUnitData.size());
  BinaryFieldReader fields(*in, limits);
  bool ok = true;
  int next = 0;
  while (ok && next < kChunkCount && in->getRemaining() > 0) {
    char raw[4] = {0, 0, 0, 0};
    const int got = in->read(raw, 4);
    const std::string tag(raw, 4);
    const int chunk = chunkIndex(tag);
    if (got < 4 || chunk < 0) {
      // The tag is already consumed here, so got is subtracted as well to name the byte where it
      // began.
      error = "unknown chunk tag at byte " + std::to_string(bytes.size() - in->getRemaining() - got);
      ok = false;
      break;
    }
    // A known chunk out of order ends the file, as a later chunk would never be looked for.
    if (chunk < next) break;
    // Factions, campaigns and abilities are checked against this file's own templates if it has
    // any, as those replace the loaded ones in apply().
    if (chunk == 4 || chunk == 5 || chunk == 6) {
      if (out.hasUnits) limits.templateCount = static_cast<int>(out.units.templates.size());
    }
    if (!readChunk(chunk, *in, limits, out, fields)) {
      error = "chunk " + tag + ": " + fields.error();
      ok = false;
    }
    // Chunks may be left out but not repeated: after TILE (2) next is 3, so CAMP (5) is accepted
    // and a second TILE ends the reading.
    next = chunk + 1;
  }
  in->release();
  return ok;
}

void LevelFileReader::apply(LevelFileContents& contents) {
  if (contents.hasAnimations) {
    for (const AnimationRecord& a : contents.animations) a.addToCache();
  }
  if (contents.hasTiles) sTileCategoryData = std::move(contents.tiles);
  if (contents.hasUnits) {
    UnitChunk& u = contents.units;
    // Categories and their movement rows are appended, while the damage values and templates below
    // replace the old ones.
    sUnitCategories.insert(sUnitCategories.end(), u.categories.begin(), u.categories.end());
    sUnitBlockMovementData.insert(sUnitBlockMovementData.end(), u.blockMovement.begin(), u.blockMovement.end());
    sUnitMinRandomDmg = u.minRandomDmg;
    sUnitMaxRandomDmg = u.maxRandomDmg;
    sUnitDestroiedSpriteSheet = u.destroyedSpriteSheet;
    sUnitMaxRangeDmg = u.maxRangeDmg;
    sUnitData = std::move(u.templates);
  }
  if (contents.hasFactions) {
    for (FactionData& f : contents.factions) {
      // The faction loaded first keeps its id; a later one with the same id is dropped.
      if (factionMap.count(f.id)) continue;
      f.name = FactionData::lookUpText(f.nameKey);
      factionMap[f.id] = std::make_unique<FactionData>(std::move(f));
    }
  }
  if (contents.hasCampaigns) {
    for (CampaignData& c : contents.campaigns) {
      // Levels move to the registry, which owns them from here, before the campaigns themselves
      // are stored without them.
      for (LevelData& level : c.levels) LevelData::levelData.push_back(std::make_unique<LevelData>(std::move(level)));
      c.levels.clear();
    }
    sCampaignData = std::move(contents.campaigns);
  }
  if (contents.hasAbilities) sAbilityData = std::move(contents.abilities);
}

}  // namespace dunefront
