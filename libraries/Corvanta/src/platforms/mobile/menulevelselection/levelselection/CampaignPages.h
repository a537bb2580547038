#pragma once

#include <vector>

namespace dunefront {
struct CampaignData;
}

namespace levelselection {

// The active campaigns of the table, in table order, that can be told apart by their first
// level; a campaign without levels, or whose first level is missing, is left out with a log line.
std::vector<const dunefront::CampaignData*> classifiableCampaigns(bool multiplayer);

// Single-player campaigns of a side, or the tutorials for faction id -1.
std::vector<const dunefront::CampaignData*> singleplayerCampaigns(int factionId);

}  // namespace levelselection
