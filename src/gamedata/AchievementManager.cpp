/*
 * Builds the list of achievements from a fixed table, changes their unlocked state and counters,
 * and moves that state to and from the profile stream. The manager owns the entries through raw
 * pointers, so a pointer from a lookup dies with init(), purgeInstance() or the manager itself.
 * Stored records are matched to entries by id and not by position, so rows can be moved or added
 * without upsetting saved profiles. The constructor runs init(), and load() relies on that because
 * it only updates entries that already exist.
 */
#include "gamedata/AchievementManager.h"

#include <algorithm>

#include "base/Log.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "qzutil/FrameworkConstants.h"

namespace dunefront {

namespace fc = qzutil::FrameworkConstants;

std::unique_ptr<AchievementManager> AchievementManager::instance;

namespace {

struct TableEntry {
  const std::string* id;
  const char* constantName;
  int target;  // 0 for a plain achievement
  int order;
  const char* spriteFrame;
};

// Smallest stored record: a zero-length id, the type and the unlocked byte.
constexpr size_t kMinRecordBytes = 4 + 1 + 1;

// The order column does the main sorting for display. The position of a row decides only the order
// of the saved records and which of two entries with equal order values comes first.
std::vector<TableEntry> table() {
  return {
      {&fc::ACHIEVEMENT_ANTILANDAIR, "ACHIEVEMENT_ANTILANDAIR", 100, 20, "achievements_AntiLandAir"},
      {&fc::ACHIEVEMENT_BOMBCARPET, "ACHIEVEMENT_BOMBCARPET", 0, 5, "achievements_BombCarpet"},
      {&fc::ACHIEVEMENT_CAMPAIGN_L1, "ACHIEVEMENT_CAMPAIGN_L1", 0, 51, "achievements_L1Campaign"},
      {&fc::ACHIEVEMENT_CAMPAIGN_L2, "ACHIEVEMENT_CAMPAIGN_L2", 0, 52, "achievements_L2Campaign"},
      {&fc::ACHIEVEMENT_CAMPAIGN_L3, "ACHIEVEMENT_CAMPAIGN_L3", 0, 53, "achievements_L3Campaign"},
      {&fc::ACHIEVEMENT_CAMPAIGN_L4, "ACHIEVEMENT_CAMPAIGN_L4", 0, 54, "achievements_L4Campaign"},
      {&fc::ACHIEVEMENT_CAMPAIGN_X1, "ACHIEVEMENT_CAMPAIGN_X1", 0, 55, "achievements_X1Campaign"},
      {&fc::ACHIEVEMENT_CAMPAIGN_X2, "ACHIEVEMENT_CAMPAIGN_X2", 0, 56, "achievements_X2Campaign"},
      {&fc::ACHIEVEMENT_CAMPAIGN_X3, "ACHIEVEMENT_CAMPAIGN_X3", 0, 57, "achievements_X3Campaign"},
      {&fc::ACHIEVEMENT_CAMPAIGN_X4, "ACHIEVEMENT_CAMPAIGN_X4", 0, 58, "achievements_X4Campaign"},
      {&fc::ACHIEVEMENT_CLOUDSNJEEP, "ACHIEVEMENT_CLOUDSNJEEP", 20, 5, "achievements_Clouds&Jeep"},
      {&fc::ACHIEVEMENT_CONQUERER, "ACHIEVEMENT_CONQUERER", 500, 100, "achievements_Conquerer"},
      {&fc::ACHIEVEMENT_DEFMODE, "ACHIEVEMENT_DEFMODE", 250, 20, "achievements_DefenseMode"},
      {&fc::ACHIEVEMENT_DESERTFOX, "ACHIEVEMENT_DESERTFOX", 100, 100, "achievements_DesertFox"},
      {&fc::ACHIEVEMENT_DOGFIGHTER, "ACHIEVEMENT_DOGFIGHTER", 75, 20, "achievements_Dogfighter"},
      {&fc::ACHIEVEMENT_ENGINEERING, "ACHIEVEMENT_ENGINEERING", 200, 20, "achievements_ThePowerOfGermanEngineering"},
      {&fc::ACHIEVEMENT_ENTRENCHED, "ACHIEVEMENT_ENTRENCHED", 20, 5, "achievements_Entrenched"},
      {&fc::ACHIEVEMENT_EYESINTHESKY, "ACHIEVEMENT_EYESINTHESKY", 50, 5, "achievements_EyesInTheSky"},
      {&fc::ACHIEVEMENT_GENERAL, "ACHIEVEMENT_GENERAL", 0, 100, "achievements_General"},
      {&fc::ACHIEVEMENT_HEAVYIMPACT, "ACHIEVEMENT_HEAVYIMPACT", 200, 20, "achievements_HeavyImpact"},
      {&fc::ACHIEVEMENT_HUNTINGTROPHY, "ACHIEVEMENT_HUNTINGTROPHY", 50, 20, "achievements_HuntingTrophy"},
      {&fc::ACHIEVEMENT_INSPIRED, "ACHIEVEMENT_INSPIRED", 75, 20, "achievements_Inspired"},
      {&fc::ACHIEVEMENT_KINGSLAYER, "ACHIEVEMENT_KINGSLAYER", 0, 5, "achievements_KingSlayer"},
      {&fc::ACHIEVEMENT_KNOCKKNOCK, "ACHIEVEMENT_KNOCKKNOCK", 0, 5, "achievements_ImTheOneWhoKnocks"},
      {&fc::ACHIEVEMENT_LEADEXAMPLE, "ACHIEVEMENT_LEADEXAMPLE", 15, 5, "achievements_LeadByExample"},
      {&fc::ACHIEVEMENT_MOVE, "ACHIEVEMENT_MOVE", 1500, 20, "achievements_MoveMoveMove"},
      {&fc::ACHIEVEMENT_NOPLACETOHIDE, "ACHIEVEMENT_NOPLACETOHIDE", 30, 5, "achievements_NoPlaceToHide"},
      {&fc::ACHIEVEMENT_PARATROOPERS, "ACHIEVEMENT_PARATROOPERS", 15, 5, "achievements_ParatroopersForTheWin"},
      {&fc::ACHIEVEMENT_POINTBLANK, "ACHIEVEMENT_POINTBLANK", 0, 5, "achievements_PointBlank"},
      {&fc::ACHIEVEMENT_SHAPESNSIZES, "ACHIEVEMENT_SHAPESNSIZES", 0, 5, "achievements_7ShapedTankBow"},
      {&fc::ACHIEVEMENT_TACTICIAN, "ACHIEVEMENT_TACTICIAN", 10, 20, "achievements_Tactitian"},
  };
}

}  // namespace

AchievementManager::~AchievementManager() { clear(); }

AchievementManager* AchievementManager::sharedInstance() {
  if (!instance) instance = std::make_unique<AchievementManager>();
  return instance.get();
}

// The next sharedInstance() call builds a new table in its starting state, so progress has to be
// saved before this.
void AchievementManager::purgeInstance() { instance.reset(); }

void AchievementManager::clear() {
  for (BaseAchievementData* entry : achievements_) delete entry;
  achievements_.clear();
}

void AchievementManager::init() {
  clear();
  for (const TableEntry& row : table()) {
    BaseAchievementData* entry = nullptr;
    // The target picks the class: ACHIEVEMENT_MOVE with 1500 becomes a counting entry,
    // ACHIEVEMENT_GENERAL with 0 a plain one. The lookups by type and the saved format both depend
    // on this choice.
    if (row.target > 0) {
      auto* counting = new IncrementalAchievementData();
      counting->setMaxValue(row.target);
      entry = counting;
    } else {
      entry = new BaseAchievementData();
    }
    entry->setId(*row.id);
    // The text keys are built from the constant's name, not from the id: ACHIEVEMENT_MOVE gives
    // T_ACHIEVEMENT_MOVE_NAME and T_ACHIEVEMENT_MOVE_DESC.
    entry->setNameMacro(std::string("T_") + row.constantName + "_NAME");
    entry->setDescriptonMacro(std::string("T_") + row.constantName + "_DESC");
    entry->setSpriteFrameName(row.spriteFrame);
    entry->setOrderValue(row.order);
    achievements_.push_back(entry);
  }
}

void AchievementManager::unlockAchievement(const std::string& id) {
  BaseAchievementData* entry = getAchievementByID<BaseAchievementData>(id);
  // unlock() is skipped for an entry that is already unlocked, so a condition that is met again
  // does nothing more.
  if (entry && !entry->isUnlocked()) entry->unlock();
}

int AchievementManager::incrementAchievement(const std::string& id) {
  IncrementalAchievementData* entry = getAchievementByID<IncrementalAchievementData>(id);
  if (!entry) return -1;
  // An unlocked entry stops counting, but its value is still returned.
  if (!entry->isUnlocked()) entry->incrementValue();
  return entry->getCurrentValue();
}

int AchievementManager::achievementsUnlocked() const {
  return static_cast<int>(std::count_if(achievements_.begin(), achievements_.end(),
                                        [](const BaseAchievementData* entry) { return entry->isUnlocked(); }));
}

bool AchievementManager::compareBasicAchievementData(const BaseAchievementData* a, const BaseAchievementData* b) {
  return a->getOrderValue() < b->getOrderValue();
}

std::vector<BaseAchievementData*> AchievementManager::getFilteredAchievementData() const {
  std::vector<BaseAchievementData*> visible;
  for (BaseAchievementData* entry : achievements_)
    if (entry->isVisible()) visible.push_back(entry);
  // Many rows share an order value, and the stable sort keeps those in list order:
  // ACHIEVEMENT_BOMBCARPET and ACHIEVEMENT_CLOUDSNJEEP both have 5 and stay in that sequence.
  std::stable_sort(visible.begin(), visible.end(), compareBasicAchievementData);
  return visible;
}

void AchievementManager::addAchievement(BaseAchievementData* entry) {
  if (entry) achievements_.push_back(entry);
}

void AchievementManager::removeAchievement(BaseAchievementData* entry) {
  const auto found = std::find(achievements_.begin(), achievements_.end(), entry);
  if (found != achievements_.end()) achievements_.erase(found);
}

void AchievementManager::removeAchievement(const std::string& id) {
  // An unknown id gives null here, and null is never in the list, so nothing is removed.
  removeAchievement(getAchievementByID<BaseAchievementData>(id));
}

void AchievementManager::save(DataOutputStream* stream) const {
  // load() reads exactly this layout, so the two must change together. A record with a 5-byte id
  // takes 4 + 5 + 1 + 1 = 11 bytes, or 15 with the counter of type 1.
  stream->writeInt32(static_cast<int>(achievements_.size()));
  for (const BaseAchievementData* entry : achievements_) {
    stream->writeSizedString(entry->getId());
    stream->writeInt8(entry->getTyp());
    stream->writeInt8(entry->isUnlocked() ? 1 : 0);
    // The cast below is unchecked, so only IncrementalAchievementData or a class derived from it
    // may report type 1.
    if (entry->getTyp() == 1)
      stream->writeInt32(static_cast<const IncrementalAchievementData*>(entry)->getCurrentValue());
  }
}

AchievementManager::LoadResult AchievementManager::load(DataInputStream* stream, int) {
  const int count = stream->readInt32();
  // Dividing the remaining bytes avoids the overflow that multiplying the count could cause. With
  // 70 bytes left, 70 / 6 = 11 records are possible, so a count of 12 is refused before any entry
  // is touched. Longer ids can still exhaust the stream, which the check at the end of each pass
  // catches.
  if (count < 0 || static_cast<size_t>(count) > stream->getRemaining() / kMinRecordBytes) {
    cocos2d::log("Achievements: the profile promises %d records in %zu bytes", count, stream->getRemaining());
    return LoadResult::Damaged;
  }
  for (int i = 0; i < count; ++i) {
    const std::string id = stream->readSizedString();
    const int type = stream->readInt8();
    if (type == 1) {
      // The whole record is read before the lookup, so a record with an unknown id is skipped and
      // the stream still stands at the start of the next one.
      const bool unlocked = stream->readInt8() == 1;
      const int value = stream->readInt32();
      if (auto* entry = getAchievementByID<IncrementalAchievementData>(id)) {
        entry->setUnlocked(unlocked);
        entry->setCurrentValue(value);
      }
    } else if (type == 0) {
      const bool unlocked = stream->readInt8() == 1;
      // Looking up the base type also finds a counting entry, whose flag is then set while its
      // counter stays as it is. The reverse does not hold: a type 1 record for a plain entry is
      // read and dropped.
      if (auto* entry = getAchievementByID<BaseAchievementData>(id)) entry->setUnlocked(unlocked);
    } else {
      cocos2d::log("Undefined Achievement Type");
      return LoadResult::StoppedAtUnknownType;
    }
    // Nothing is rolled back; entries updated from earlier records keep the loaded values.
    if (stream->hasFailed()) return LoadResult::Damaged;
  }
  return LoadResult::Complete;
}

}  // namespace dunefront
