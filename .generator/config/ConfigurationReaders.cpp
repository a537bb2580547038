#include "qzinternal/ManagerConfiguration.h"
#include "qzutil/AnalyticsManager.h"
#include "qzutil/ExpansionFileManager.h"
#include "qzutil/MoreGamesManager.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/SocialGamingManager.h"

namespace qzinternal {

void readSocialGamingManagerConfiguration(qzutil::SocialGamingManager* manager) {
  applyDeclarations(manager, socialGamingManagerDeclarations());
}

void readAnalyticsManagerConfiguration(qzutil::AnalyticsManager* manager) {
  applyDeclarations(manager, analyticsManagerDeclarations());
}

void readMultiplayerManagerConfiguration(qzutil::MultiplayerManager* manager) {
  applyDeclarations(manager, multiplayerManagerDeclarations());
}

void readMoreGamesManagerConfiguration(qzutil::MoreGamesManager* manager) {
  applyDeclarations(manager, moreGamesManagerDeclarations());
}

void readExpansionFileManagerConfiguration(qzutil::ExpansionFileManager* manager) {
  applyDeclarations(manager, expansionFileManagerDeclarations());
}

}  // namespace qzinternal
