#pragma once

#include <map>
#include <string>
#include <vector>

class Unit;

// One switch link: a unit that switched from one template into another, remembered so that the
// switched unit can be given the way back and its values restored per template.
struct SwitchUnit {
  int playerIndex = -1;
  int squadId = 0;
  int unitId = -1;
  // The template the unit had when it switched.
  int templateId = -1;
  // The template it switched into.
  int targetTemplateId = -1;
  int buttonId = -1;
  int x = -1;
  int y = -1;
  int carryMode = -1;
  int reserved = -1;
  std::map<int, int> ammunitionByTemplate;
  std::map<int, int> fuelByTemplate;
  std::map<int, int> healthByTemplate;
  std::map<int, int> supplyByTemplate;
  std::string unitName;
  std::string buttonIconKey;
  std::string switchName;
  std::string backIconKey;
  std::string backName;
  std::vector<int> reservedList;
  int switchIndex = -1;
  // Not retained, not saved.
  Unit* unit = nullptr;
};
