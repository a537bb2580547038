#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "qzinternal/manager/Backend.h"

namespace qzbridge {

// One recipient of a request between players.
struct RecipientData {
  std::string recipientId;
  uint64_t status = 0;
  bool consumed = false;
};

// A request between players as a backend received it. createNativeRequest hands it to the
// manager as records: the request (15), then each recipient (16).
class SocialGamingRequest {
 public:
  static SocialGamingRequest createWithData(const std::string& moduleIdentifier, const std::string& requestIdentifier,
                                            const std::string& sender, uint64_t requestType,
                                            std::optional<Data> requestData);
  SocialGamingRequest(std::string moduleIdentifier, std::string requestIdentifier, std::string sender,
                      uint64_t requestType, std::optional<Data> requestData);

  // Sets the recipient's fields, adding it when it is new.
  void addRecipient(const std::string& recipientId, uint64_t status, bool consumed);
  void createNativeRequest() const;

  const std::string& requestIdentifier() const { return mRequestIdentifier; }
  const std::map<std::string, RecipientData>& receiverData() const { return mReceiverData; }

 private:
  std::string mModuleIdentifier;
  std::string mRequestIdentifier;
  std::string mSender;
  uint64_t mRequestType;
  std::optional<Data> mRequestData;
  std::map<std::string, RecipientData> mReceiverData;
};

}  // namespace qzbridge
