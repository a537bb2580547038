#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The parts of a level: its players, placed units, missions, rewards, triggers and layers.
namespace dunefront {

struct LevelDataPlayer {
  int factionId = 0;
  int cameraX = 0;
  int cameraY = 0;
  bool active = false;

  template <class V>
  void fields(V& v) {
    v.i32("factionId", factionId);
    v.i32("cameraX", cameraX);
    v.i32("cameraY", cameraY);
    v.flagOne("active", active);
  }
};

// A unit placed by the level. In the level file these are cells of the "Units" layer, read by the
// layer decoder; fields() is the text form of one.
struct LevelDataUnit {
  int x = 0;
  int y = 0;
  int templateId = 0;
  int playerIndex = 0;
  int unitId = 0;
  int carriedTemplateId = -1;
  int squadId = 0;
  int faceDirection = 0;
  float rotation = 0;
  int rotationParam1 = 0;
  int rotationParam2 = 0;

  template <class V>
  void fields(V& v) {
    v.i32("x", x);
    v.i32("y", y);
    v.templateRef("templateId", templateId, false);
    v.i32("playerIndex", playerIndex);
    v.i32("unitId", unitId);
    v.templateRef("carriedTemplateId", carriedTemplateId, true);
    v.i32("squadId", squadId);
    v.i32("faceDirection", faceDirection);
    v.f32("rotation", rotation);
    v.i32("rotationParam1", rotationParam1);
    v.i32("rotationParam2", rotationParam2);
  }
};

// Stored with the level; nothing in the game reads missions or rewards.
struct LevelDataMission {
  int id = 0;
  std::string text;
  int a = 0;
  bool flag = false;
  int b = 0;
  int c = 0;
  std::vector<int> values;

  template <class V>
  void fields(V& v) {
    v.i32("id", id);
    v.str("text", text);
    v.i32("a", a);
    v.flagOne("flag", flag);
    v.i32("b", b);
    v.i32("c", c);
    v.i32List("values", values);
  }
};

struct LevelDataReward {
  int values[6] = {0, 0, 0, 0, 0, 0};

  template <class V>
  void fields(V& v) {
    static const char* const kKeys[6] = {"v1", "v2", "v3", "v4", "v5", "v6"};
    for (int i = 0; i < 6; ++i) v.i32(kKeys[i], values[i]);
  }
};

struct TriggerPoint {
  int x = 0;
  int y = 0;
};

// One trigger: a kind of game happening, six match parameters (-1 for any) and the global Lua
// function it starts. `callback` is the function's name, `id` the name a script finds and
// removes it by (empty for the level file's own), `points` its tile area, `flag` whether it
// stops the unit that set it off, `removed` whether it was removed during a trigger pass.
struct LevelDataTrigger {
  LevelDataTrigger() = default;
  LevelDataTrigger(int triggerType, int p1, int p2, int p3, int p4, int p5, int p6, std::string functionName,
                   std::string triggerId, bool stopMovement)
      : type(triggerType),
        params{p1, p2, p3, p4, p5, p6},
        callback(std::move(functionName)),
        id(std::move(triggerId)),
        flag(stopMovement) {}
  // A copy is a new trigger of the same kind: it starts without an area and not removed.
  LevelDataTrigger(const LevelDataTrigger& other)
      : type(other.type), callback(other.callback), id(other.id), flag(other.flag) {
    for (int i = 0; i < 6; ++i) params[i] = other.params[i];
  }
  LevelDataTrigger(LevelDataTrigger&&) noexcept = default;
  LevelDataTrigger& operator=(const LevelDataTrigger&) = default;
  LevelDataTrigger& operator=(LevelDataTrigger&&) noexcept = default;

  int type = 0;
  int params[6] = {0, 0, 0, 0, 0, 0};
  std::string callback;
  std::string id;
  std::vector<TriggerPoint> points;
  bool flag = false;
  bool removed = false;

  template <class V>
  void fields(V& v) {
    static const char* const kKeys[6] = {"p1", "p2", "p3", "p4", "p5", "p6"};
    v.i32("type", type);
    v.str("callback", callback);
    for (int i = 0; i < 6; ++i) v.i32(kKeys[i], params[i]);
  }
};

struct SpriteObject {
  std::string frame;
  int x = 0;
  int y = 0;
  int offsetX = 0;
  int offsetY = 0;
  int rotation = 0;

  template <class V>
  void fields(V& v) {
    v.str("frame", frame);
    v.i32("x", x);
    v.i32("y", y);
    v.i32("rotation", rotation);
    v.i32("offsetX", offsetX);
    v.i32("offsetY", offsetY);
  }
};

// A decorative layer of a level, drawn by the loading scene's background.
class LevelLayer {
 public:
  explicit LevelLayer(std::string name) : name_(std::move(name)) {}
  virtual ~LevelLayer() = default;
  virtual bool isMission() const { return false; }
  // Columns of frame names, or null for a layer of free objects.
  virtual const std::vector<std::vector<std::string>>* getTileData() const { return nullptr; }
  virtual const std::vector<SpriteObject>* getSpriteData() const { return nullptr; }
  const std::string& getName() const { return name_; }

 private:
  std::string name_;
};

// One frame name per cell: columns of rows. "0" marks a cell without a frame.
class TileLayer : public LevelLayer {
 public:
  TileLayer(std::string name, std::vector<std::vector<std::string>> columns)
      : LevelLayer(std::move(name)), columns_(std::move(columns)) {}
  const std::vector<std::vector<std::string>>* getTileData() const override { return &columns_; }
  int getColumnCount() const { return static_cast<int>(columns_.size()); }

 private:
  std::vector<std::vector<std::string>> columns_;
};

class SpriteLayer : public LevelLayer {
 public:
  SpriteLayer(std::string name, std::vector<SpriteObject> objects)
      : LevelLayer(std::move(name)), objects_(std::move(objects)) {}
  const std::vector<SpriteObject>* getSpriteData() const override { return &objects_; }

 private:
  std::vector<SpriteObject> objects_;
};

}  // namespace dunefront
