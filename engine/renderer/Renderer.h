#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Types.h"
#include "math/Mat4.h"
#include "math/Rect.h"
#include "math/Size.h"
#include "renderer/RenderCommand.h"

namespace cocos2d {

class RenderCommand;
class TrianglesCommand;
class CustomCommand;
class GroupCommand;
class GLProgramState;
class Texture2D;

// Queues render commands during visit and executes them in render().
//
// Order: queue 0 (the main queue) is stably sorted by global order, so equal
// orders keep their visit order; a group command expands into its own queue
// at its position. Consecutive triangle commands with the same material are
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

  void addCommand(RenderCommand* command);
  void addCommand(RenderCommand* command, int renderQueueId);

  // Commands added while a group is pushed go to that group's queue.
  void pushGroup(int renderQueueId);
  void popGroup();
  int createRenderQueue();
  int currentRenderQueue() const;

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
  bool checkVisibility(const Mat4& transform, const Size& size) const;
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
  // What batching needs of a command, copied when it is added, so the render
  // pass reads one array front to back instead of chasing every node.
  struct QueueEntry {
    float order = 0.0f;
    RenderCommand::Type type = RenderCommand::Type::UNKNOWN;
    RenderCommand* command = nullptr;
    Texture2D* texture = nullptr;
    GLProgramState* state = nullptr;
    BlendFunc blend{};
    int vertCount = 0;
    int indexCount = 0;
    const unsigned short* indices = nullptr;
    size_t staged = 0;  // first vertex in the staging arena
  };

  bool stageVertices(const TrianglesCommand& command, QueueEntry* entry);
  void sortQueue(std::vector<QueueEntry>& queue);
  void visitQueue(int queueId, int depth);
  void runCommand(const QueueEntry& entry, int depth);
  void flushBatch();

  std::vector<std::vector<QueueEntry>> _queues;
  std::vector<int> _groupStack;
  std::vector<QueueEntry> _sortScratch;
  std::vector<V3F_C4B_T2F> _staged;
  size_t _stagedCount = 0;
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
