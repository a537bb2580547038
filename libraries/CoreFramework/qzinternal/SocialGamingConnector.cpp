/*
 * Keeps one retained quest object per quest id. createQuest() adds or updates entries, getQuest()
 * and getKnownQuests() lend out pointers without an extra retain, and the destructor gives the
 * retains back.
 */
#include "qzinternal/SocialGamingConnector.h"

#include "qzutil/SocialGamingManager.h"

namespace qzinternal {

SocialGamingConnector::SocialGamingConnector(const std::string& moduleId, const std::string& backendType,
                                             const std::string& backendClassName, const PlatformData& platformData)
    : AbstractBackendConnector(moduleId, backendType, backendClassName, platformData) {}

SocialGamingConnector::~SocialGamingConnector() {
  // These are unretained copies of the pointers in quests_, so they go before the releases that
  // may destroy the quests.
  knownQuests_.clear();
  for (auto& entry : quests_) entry.second->release();
  quests_.clear();
}

qzutil::SocialGamingQuest* SocialGamingConnector::getQuest(const std::string& questId) const {
  auto found = quests_.find(questId);
  return found == quests_.end() ? nullptr : found->second;
}

const std::vector<qzutil::SocialGamingQuest*>& SocialGamingConnector::getKnownQuests() {
  knownQuests_.clear();
  for (const auto& entry : quests_) knownQuests_.push_back(entry.second);
  return knownQuests_;
}

void SocialGamingConnector::createQuest(const std::string& questId, const qzutil::SocialGamingQuest::Fields& fields,
                                        const std::string& iconImageReference, const std::string& bannerImageReference,
                                        uint64_t payloadSize, char* payload) {
  if (qzutil::SocialGamingQuest* known = getQuest(questId)) {
    // The object is updated in place, so pointers handed out earlier stay valid and show the new
    // data. Both image references are ignored on this path.
    known->updateQuest(fields, payloadSize, payload);
    return;
  }
  qzutil::SocialGamingQuest* quest = qzutil::SocialGamingQuest::create(
      getModuleIdentifier(), questId, fields, iconImageReference, bannerImageReference, payloadSize, payload);
  // Nothing is stored on failure, so the next report of this id tries to create the quest again.
  if (!quest) return;
  // This retain belongs to the map and is paired with the release in the destructor.
  quest->retain();
  quests_[questId] = quest;
}

}  // namespace qzinternal
