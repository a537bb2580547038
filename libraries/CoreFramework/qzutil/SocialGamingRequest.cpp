/*
 * Stores one request: its sender, its raw data and a map of recipient states keyed by recipient
 * id. The object owns the data buffer and one reference to the sender until it is destroyed, while
 * updateRecipient fills the map that the lookups read.
 */
#include "qzutil/SocialGamingRequest.h"

#include <new>

#include "qzutil/SocialGamingPlayer.h"

namespace qzutil {

SocialGamingRequest* SocialGamingRequest::create(const std::string& identifier, SocialGamingPlayer* sender, Type type,
                                                 char* data, uint64_t dataSize) {
  auto* request = new (std::nothrow) SocialGamingRequest(identifier, sender, type, data, dataSize);
  // Ownership of data passed over with the call, so it is freed here when there is no request to
  // do it later.
  if (!request) {
    delete[] data;
    return nullptr;
  }
  request->autorelease();
  return request;
}

SocialGamingRequest::SocialGamingRequest(const std::string& identifier, SocialGamingPlayer* sender, Type type,
                                         char* data, uint64_t dataSize)
    : identifier_(identifier), sender_(sender), type_(type), data_(data), dataSize_(dataSize) {
  if (sender_) sender_->retain();
}

SocialGamingRequest::~SocialGamingRequest() {
  if (sender_) sender_->release();
  delete[] data_;
}

void SocialGamingRequest::updateRecipient(const std::string& recipientId, RecipientStatus status, bool consumed) {
  // The lookup adds a missing recipient; a repeated id overwrites status and consumed, so an id is
  // listed once.
  RecipientData& entry = recipients_[recipientId];
  entry.identifier = recipientId;
  entry.status = status;
  entry.consumed = consumed;
}

std::vector<std::string> SocialGamingRequest::getRecipients() const {
  std::vector<std::string> ids;
  for (const auto& entry : recipients_) ids.push_back(entry.first);
  return ids;
}

bool SocialGamingRequest::isConsumed(const std::string& recipientId) const {
  auto found = recipients_.find(recipientId);
  return found != recipients_.end() && found->second.consumed;
}

SocialGamingRequest::RecipientStatus SocialGamingRequest::getRecipientStatus(const std::string& recipientId) const {
  auto found = recipients_.find(recipientId);
  // A listed recipient whose status is 0 gives the same answer; getRecipients tells the two apart.
  return found == recipients_.end() ? 0 : found->second.status;
}

}  // namespace qzutil
