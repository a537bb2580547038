#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace qzutil {

class SocialGamingPlayer;

// A game request between players as the backend built it; the framework hands its type and
// recipient states on without reading them.
class SocialGamingRequest : public cocos2d::Ref {
 public:
  using Type = int;
  // 0 stands for a recipient the request does not list.
  using RecipientStatus = int;

  struct RecipientData {
    std::string identifier;
    RecipientStatus status = 0;
    bool consumed = false;
  };

  // Autoreleased; the request takes over data (allocated with new[]) and retains the sender.
  static SocialGamingRequest* create(const std::string& identifier, SocialGamingPlayer* sender, Type type, char* data,
                                     uint64_t dataSize);
  ~SocialGamingRequest() override;
  SocialGamingRequest(const SocialGamingRequest&) = delete;
  SocialGamingRequest& operator=(const SocialGamingRequest&) = delete;

  std::string getIdentifier() const { return identifier_; }
  SocialGamingPlayer* getSender() const { return sender_; }
  Type getType() const { return type_; }
  const char* getData() const { return data_; }
  uint64_t getDataSize() const { return dataSize_; }

  void updateRecipient(const std::string& recipientId, RecipientStatus status, bool consumed);
  // In identifier order.
  std::vector<std::string> getRecipients() const;
  bool isConsumed(const std::string& recipientId) const;
  RecipientStatus getRecipientStatus(const std::string& recipientId) const;

 private:
  SocialGamingRequest(const std::string& identifier, SocialGamingPlayer* sender, Type type, char* data,
                      uint64_t dataSize);

  std::string identifier_;
  SocialGamingPlayer* sender_;
  Type type_;
  char* data_;
  uint64_t dataSize_;
  std::map<std::string, RecipientData> recipients_;
};

}  // namespace qzutil
