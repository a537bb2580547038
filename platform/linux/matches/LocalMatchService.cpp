#include "matches/LocalMatchService.h"

#include "platform/FileUtils.h"
#include "wrapper/StandInSettings.h"

namespace dfplatform {

namespace {

std::unique_ptr<LocalMatchService>& sharedSlot() {
  static std::unique_ptr<LocalMatchService> slot;
  return slot;
}

}  // namespace

LocalMatchService& LocalMatchService::shared() {
  auto& slot = sharedSlot();
  if (!slot) {
    slot = std::make_unique<LocalMatchService>(cocos2d::FileUtils::getInstance()->getWritablePath() +
                                               "local_matches.txt");
  }
  return *slot;
}

void LocalMatchService::resetShared() { sharedSlot().reset(); }

LocalMatchService::LocalMatchService(std::string path) : store_(std::move(path)) {}

bool LocalMatchService::failing() { return StandInSettings::fails(StandInSettings::Service::Multiplayer); }

std::optional<LocalMatch> LocalMatchService::store(LocalMatch match) {
  if (!store_.put(match)) return std::nullopt;
  return match;
}

std::optional<LocalMatch> LocalMatchService::start(int variant) {
  if (failing()) return std::nullopt;
  LocalMatch match;
  match.id = store_.nextId();
  match.variant = variant;
  return store(match);
}

std::optional<LocalMatch> LocalMatchService::sendTurn(const std::string& id, const std::string& data) {
  std::optional<LocalMatch> match = find(id);
  if (failing() || !match || match->state != LocalMatch::kRunning) return std::nullopt;
  match->data = data;
  match->activeSeat = (match->activeSeat + 1) % LocalMatch::kSeats;
  return store(*match);
}

std::optional<LocalMatch> LocalMatchService::finish(const std::string& id, const std::string& data) {
  std::optional<LocalMatch> match = find(id);
  if (failing() || !match || match->state != LocalMatch::kRunning) return std::nullopt;
  match->data = data;
  match->state = LocalMatch::kFinished;
  return store(*match);
}

std::optional<LocalMatch> LocalMatchService::rematch(const std::string& id) {
  std::optional<LocalMatch> old = find(id);
  if (failing() || !old || old->state != LocalMatch::kFinished) return std::nullopt;
  return start(old->variant);
}

std::optional<LocalMatch> LocalMatchService::find(const std::string& id) const {
  const LocalMatch* match = store_.find(id);
  if (!match) return std::nullopt;
  return *match;
}

std::vector<LocalMatch> LocalMatchService::running() const {
  std::vector<LocalMatch> list;
  for (const LocalMatch& m : store_.matches()) {
    if (m.state == LocalMatch::kRunning) list.push_back(m);
  }
  return list;
}

std::string LocalMatchService::pending() const {
  const std::vector<LocalMatch> list = running();
  return list.empty() ? std::string() : list.back().id;
}

int LocalMatchService::localSeat() const {
  const std::optional<LocalMatch> match = find(pending());
  return match ? match->activeSeat : 0;
}

}  // namespace dfplatform
