/*
 * Holds one request with its recipients and replays it to the manager as a series of records. A
 * backend creates the request, adds the recipients, then has createNativeRequest send everything;
 * a recipient added after that is not sent until the next call.
 */
#include "qzinternal/manager/SocialGamingManager/SocialGamingRequest.h"

#include <utility>

#include "qzinternal/manager/SocialGamingManager/SocialGamingManager.h"

namespace qzbridge {

SocialGamingRequest SocialGamingRequest::createWithData(const std::string& moduleIdentifier,
                                                        const std::string& requestIdentifier, const std::string& sender,
                                                        uint64_t requestType, std::optional<Data> requestData) {
  return SocialGamingRequest(moduleIdentifier, requestIdentifier, sender, requestType, std::move(requestData));
}

SocialGamingRequest::SocialGamingRequest(std::string moduleIdentifier, std::string requestIdentifier,
                                         std::string sender, uint64_t requestType, std::optional<Data> requestData)
    : mModuleIdentifier(std::move(moduleIdentifier)),
      mRequestIdentifier(std::move(requestIdentifier)),
      mSender(std::move(sender)),
      mRequestType(requestType),
      mRequestData(std::move(requestData)) {}

void SocialGamingRequest::addRecipient(const std::string& recipientId, uint64_t status, bool consumed) {
  // The subscript creates a default entry for an unknown id, so adding the same id with status 1
  // and then 2 leaves one recipient with status 2.
  RecipientData& recipient = mReceiverData[recipientId];
  recipient.recipientId = recipientId;
  recipient.status = status;
  recipient.consumed = consumed;
}

// Changes nothing in the object, so a second call sends the same records again.
void SocialGamingRequest::createNativeRequest() const {
  SocialGamingManager::fireOnCreateNativeRequest(mModuleIdentifier, mRequestIdentifier, mSender,
                                                 static_cast<int32_t>(mRequestType),
                                                 mRequestData ? &*mRequestData : nullptr);
  // Map order decides the sequence: recipients added as "b" then "a" go out as "a", "b".
  for (const auto& entry : mReceiverData) {
    const RecipientData& recipient = entry.second;
    SocialGamingManager::fireOnAddNativeRequestRecipient(mModuleIdentifier, mRequestIdentifier, recipient.recipientId,
                                                         static_cast<int32_t>(recipient.status), recipient.consumed);
  }
}

}  // namespace qzbridge
