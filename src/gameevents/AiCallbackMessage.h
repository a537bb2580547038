#pragma once

#include <vector>

#include "gameevents/Message.h"

class OrderMessageData;

// A computer squad's orders, handed to the mission script; sent synchronously only, and the
// order summaries belong to the sender.
class AiCallbackMessage : public Message {
 public:
  AiCallbackMessage(GameEvent event, int squadId, OrderMessageData* mainOrderData,
                    const std::vector<OrderMessageData*>& mainOrdersData, int argument1 = 0, int argument2 = 0)
      : Message(event, argument1, argument2),
        squadId_(squadId),
        mainOrderData_(mainOrderData),
        mainOrdersData_(mainOrdersData) {}

  int getSquadId() const { return squadId_; }
  OrderMessageData* getMainOrderData() const { return mainOrderData_; }
  std::vector<OrderMessageData*> getMainOrdersData() const { return mainOrdersData_; }

 private:
  int squadId_;
  OrderMessageData* mainOrderData_;
  std::vector<OrderMessageData*> mainOrdersData_;
};
