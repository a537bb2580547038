#pragma once

#include <map>
#include <string>

#include "base/Ref.h"

class DataInputStream;
class DataOutputStream;

// One objective of the running map's mission script: its text, rank, experience and optional
// progress counter, moved through its statuses by the script.
class ScriptMission : public cocos2d::Ref {
 public:
  // Any value other than these is a started objective that is still open.
  enum Status { kNotStarted = 0, kFailed = 2, kCompleted = 3 };
  using Parameters = std::map<std::string, std::string>;

  // Autoreleased; an objective without text, for every faction.
  static ScriptMission* create(int id);
  // Autoreleased; the text is built now, in the current language.
  static ScriptMission* createByFactory(int id, bool isPrimary, const std::string& textKey,
                                        const Parameters& textParameters, int factionId);
  bool initByFactory(int id, bool isPrimary, const std::string& textKey, const Parameters& textParameters,
                     int factionId);

  virtual std::string getMissionString(bool) const { return missionText_; }
  // The savegame record. Values beyond their fields are clamped and at most the first
  // kMaxParameters parameters are written, each with a log line; nothing wraps.
  virtual void write(DataOutputStream* out, int version) const;
  // False (with a log line) when the record is cut short or holds a bad length; the objective
  // is then unchanged.
  virtual bool read(DataInputStream* in, int version);

  static constexpr int kMaxParameters = 127;

  int getId() const { return id_; }
  void setId(int id) { id_ = id; }
  int getProgress() const { return progress_; }
  void setProgress(int progress) { progress_ = progress; }
  int getMaxProgress() const { return maxProgress_; }
  void setMaxProgress(int maxProgress) { maxProgress_ = maxProgress; }
  int getXp() const { return xp_; }
  void setXp(int xp) { xp_ = xp; }
  int getFactionId() const { return factionId_; }
  void setFactionId(int factionId) { factionId_ = factionId; }
  bool getIsPrimary() const { return isPrimary_; }
  void setIsPrimary(bool isPrimary) { isPrimary_ = isPrimary; }
  bool IsReverseCount() const { return reverseCount_; }
  void setIsReverseCount(bool reverse) { reverseCount_ = reverse; }
  bool IsInfinitCount() const { return infinitCount_; }
  void setIsInfinitCount(bool infinite) { infinitCount_ = infinite; }
  int getStatus() const { return status_; }
  // Stores the status; any status but 0 is announced, also when it did not change, and a
  // primary objective's end may play the won or lost jingle.
  void setStatus(int status);
  const std::string& getTextKey() const { return textKey_; }
  const Parameters& getTextParameters() const { return textParameters_; }

  // The experience earned so far: all of it without a counter, else the counted share.
  int getPartialXp() const;

 protected:
  ScriptMission() = default;

 private:
  void playJingle() const;

  int id_ = -1;
  int progress_ = 0;
  int maxProgress_ = -1;
  int xp_ = 0;
  int factionId_ = -1;
  bool isPrimary_ = false;
  bool reverseCount_ = false;
  bool infinitCount_ = false;
  int status_ = kNotStarted;
  std::string textKey_;
  std::string missionText_;
  Parameters textParameters_;
};
