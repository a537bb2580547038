#pragma once

#include "gameevents/Message.h"

class Unit;

// A unit building another (or laying a mine), both kept alive until the message is gone.
class BuildMessage : public Message {
 public:
  BuildMessage(GameEvent event, Unit* creater, Unit* created, bool useAmmo, int price);
  ~BuildMessage() override;

  Unit* getCreater() const { return creater_; }
  Unit* getCreated() const { return created_; }
  bool getUseAmmo() const { return useAmmo_; }
  int getPrice() const { return price_; }

 private:
  Unit* creater_;
  Unit* created_;
  bool useAmmo_;
  int price_;
};
