#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Types.h"
#include "math/Mat4.h"
#include "math/Rect.h"
#include "math/Size.h"
#include "renderer/RenderCommand.h"
#include "renderer/TrianglesCommand.h"

namespace cocos2d {

class RenderCommand;
class TrianglesCommand;
class CustomCommand;
class GroupCommand;
class GLProgramState;
class Texture2D;

// Queues render commands during visit and executes them in render().
//
// Order: each queue (queue 0 is the main one) runs stably sorted by global
// order, so equal orders keep their visit order; a group command expands into
// its own queue at its position. Consecutive triangle commands with the same material are
// transformed on the CPU into one vertex buffer and drawn with one call, so
// their shaders see world-space positions and an identity CC_MVMatrix.
//
// Null mode (the default while no GL context exists): commands are dropped
// at render(), nothing touches GL. Dry run: batches are built and counted
// exactly as with GL, but no GL call is made (tests and benchmarks).
class Renderer {
 public:
  struct Stats {
    uint64_t drawCalls = 0;
    uint64_t batches = 0;
    uint64_t vertices = 0;
    uint64_t commands = 0;
  };

  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Called once a GL context is current: leaves null mode and allocates buffers.
  void initGLView();

  void addCommand(RenderCommand* command) { addCommand(command, currentRenderQueue()); }
  void addCommand(RenderCommand* command, int renderQueueId);

  // Commands added while a group is pushed go to that group's queue.
  void pushGroup(int renderQueueId);
  void popGroup();
  int createRenderQueue();
  int currentRenderQueue() const { return _groupStack.empty() ? 0 : _groupStack.back(); }

  // Executes and empties every queue. Safe to call mid-frame as a flush.
  void render();
  // Drops every queued command without drawing.
  void clean();
  // Clears the bound framebuffer with the clear colour.
  void clear();

  void setClearColor(const Color4F& color) { _clearColor = color; }
  const Color4F& getClearColor() const { return _clearColor; }

  // Null mode is on while no GL context exists, or when forced.
  bool isNullMode() const;
  void setNullMode(bool forced) { _forceNull = forced; }
  bool isDryRun() const { return _dryRun; }
  void setDryRun(bool on) { _dryRun = on; }

  // Counters since the last resetStats(); the director resets once per frame.
  const Stats& getStats() const { return _stats; }
  void resetStats() { _stats = Stats(); }
  uint64_t getDrawnBatches() const { return _stats.batches; }
  uint64_t getDrawnVertices() const { return _stats.vertices; }
  uint64_t getDrawCalls() const { return _stats.drawCalls; }

  // True when a rectangle of the given size at transform touches the visible window.
  // Always true while culling is off or suspended.
  bool checkVisibility(const Mat4& transform, const Size& size) const {
    return !_cullingEnabled || _noCullDepth > 0 || touchesVisibleRect(transform, size);
  }
  void setCullingEnabled(bool on) { _cullingEnabled = on; }
  // Render textures suspend culling for what is drawn into them; nests.
  void pushNoCulling() { ++_noCullDepth; }
  void popNoCulling() {
    if (_noCullDepth > 0) --_noCullDepth;
  }

  size_t queuedCommandCount() const;

  // Custom commands that draw with their own GL calls report each draw here,
  // so the counters include them.
  static void countExternalDraw(uint64_t vertices);

 private:
  class Batcher;
  // 16-bit indices limit one draw to this many vertices.
  static constexpr size_t kMaxVertices = 65535;
  static constexpr size_t kMaxIndices = kMaxVertices * 3;
  static constexpr size_t kScannedOrders = 8;
  // One step of a queue: a command other than triangles, or a run of consecutive triangle
  // commands with one material. A run's vertices (already in world space) and its indices
  // (rebased to the run's first vertex) lie back to back in its bucket's arrays, so a run draws
  // straight from them; only runs merged across buckets are copied.
  struct Item {
    RenderCommand* command = nullptr;  // commands other than triangles
    Texture2D* texture = nullptr;
    GLProgramState* state = nullptr;
    BlendFunc blend{};
    uint32_t firstVertex = 0;
    uint32_t vertCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    uint32_t commands = 0;  // commands merged into a run
    RenderCommand::Type type = RenderCommand::Type::UNKNOWN;
    // A run of whole quads needs no indices of its own: the shared quad pattern fits it.
    bool quads = false;

    // Whether triangles of that material and size can join this run (or draw).
    bool canTake(const Texture2D* otherTexture, const GLProgramState* otherState, const BlendFunc& otherBlend,
                 size_t moreVerts, size_t moreIndices) const {
      return texture == otherTexture && state == otherState && blend.src == otherBlend.src &&
             blend.dst == otherBlend.dst && vertCount + moreVerts <= kMaxVertices &&
             indexCount + moreIndices <= kMaxIndices;
    }
  };
  // The commands of one global order, in the order they were added. Kept between frames with
  // their capacity: a steady frame neither allocates nor clears.
  struct Bucket {
    std::vector<Item> items;
    std::vector<V3F_C4B_T2F> verts;
    std::vector<unsigned short> indices;
    size_t vertsUsed = 0;
    size_t indicesUsed = 0;

    void addCommand(RenderCommand* command);
    void addTriangles(const TrianglesCommand& command);
    void writeQuadIndices(Item* run);
    size_t commandCount() const;
    void clear();
  };
  // One render queue. Commands are filed by global order as they arrive, so rendering walks the
  // buckets in ascending order and never sorts: the result is the stable sort by order.
  struct Queue {
    std::vector<Bucket> buckets;  // ascending order; the first `used` are live
    std::vector<float> orders;    // the buckets' orders, packed for a quick scan and the search
    size_t used = 0;
    size_t last = 0;  // bucket of the previous command: runs of one order skip the search
    // Commands added while this queue is being rendered run after the rest, in arrival order.
    Bucket late;
    int visiting = 0;

    // Inline, the common cases: every command asks.
    Bucket& bucketFor(float order) {
      if (visiting == 0) {
        // Scenes use a handful of orders: a scan of the packed orders beats a binary search.
        if (used <= kScannedOrders) {
          for (size_t k = 0; k < used; ++k) {
            if (orders[k] == order) return buckets[k];
          }
        } else if (last < used && orders[last] == order) {
          return buckets[last];
        }
      }
      return findOrAddBucket(order);
    }
    Bucket& findOrAddBucket(float order);
    size_t commandCount() const;
    void clear();
  };

  bool touchesVisibleRect(const Mat4& transform, const Size& size) const;
  static bool canQueue(const TrianglesCommand& command) {
    const TrianglesCommand::Triangles& tris = command.getTriangles();
    if (tris.vertCount > 0 && tris.verts && tris.indexCount > 0 && tris.indices &&
        static_cast<size_t>(tris.vertCount) <= kMaxVertices && static_cast<size_t>(tris.indexCount) <= kMaxIndices)
      return true;
    refuseTriangles(tris);
    return false;
  }
  static void refuseTriangles(const TrianglesCommand::Triangles& tris);
  void visitQueue(int queueId, int depth);
  void visitBucket(Bucket& bucket, int depth);
  void runCommand(const Item& item, int depth);
  void flushBatch();

  // Behind pointers: a custom command may create a queue while another is being walked.
  std::vector<std::unique_ptr<Queue>> _queues;
  std::vector<int> _groupStack;
  std::unique_ptr<Batcher> _batcher;
  Color4F _clearColor;
  Stats _stats;
  size_t _queueCount = 1;
  int _noCullDepth = 0;
  bool _forceNull = false;
  bool _dryRun = false;
  bool _rendering = false;
  bool _issueGL = false;
  bool _cullingEnabled = true;
  mutable bool _visibleKnown = false;
  mutable Rect _visibleRect;
};

}  // namespace cocos2d
