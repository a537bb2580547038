/*
 * Keeps an achievement's id, text keys, sprite name and state behind simple accessors. The base
 * save and load carry only the unlocked flag, so the other values must be set again on a new
 * object.
 */
#pragma once

#include <string>

// Declared outside the namespace, because inside it these would name different classes.
class DataInputStream;
class DataOutputStream;

namespace dunefront {

// One achievement as the game keeps it locally, next to the game service's copy.
class BaseAchievementData {
 public:
  virtual ~BaseAchievementData() = default;

  void setId(const std::string& id) { id_ = id; }
  std::string getId() const { return id_; }
  bool hasId(const std::string& id) const { return id_ == id; }
  void setDescriptonMacro(const std::string& key) { descriptionKey_ = key; }
  std::string getDescriptionMacro() const { return descriptionKey_; }
  void setNameMacro(const std::string& key) { nameKey_ = key; }
  std::string getNameMacro() const { return nameKey_; }
  void setSpriteFrameName(const std::string& name) { spriteFrame_ = name; }
  std::string getSpriteFrameName() const { return spriteFrame_; }

  void unlock() { unlocked_ = true; }
  // Unlike unlock, this can also lock the achievement again.
  void setUnlocked(bool unlocked) { unlocked_ = unlocked; }
  bool isUnlocked() const { return unlocked_; }
  void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  void setOrderValue(int order) { order_ = order; }
  int getOrderValue() const { return order_; }

  virtual void save(DataOutputStream* stream);
  // An override must read exactly what its save wrote, or later reads from the stream shift. The
  // base version ignores the version number.
  virtual void load(DataInputStream* stream, int version);
  // 0 plain, 1 counting: the type byte of the stored record.
  virtual int getTyp() const { return 0; }

 private:
  std::string id_;
  std::string descriptionKey_;
  std::string nameKey_;
  std::string spriteFrame_;
  bool unlocked_ = false;
  bool visible_ = true;
  int order_ = 0;
};

}  // namespace dunefront
