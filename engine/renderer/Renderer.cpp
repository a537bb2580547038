/*
 * Files commands into buckets by global order as they arrive and turns them into as few draw calls
 * as their order allows. addCommand copies a triangle command's vertices into its bucket at once,
 * while other commands are kept as pointers until they run. render() walks queue 0 through
 * visitQueue and visitBucket; triangle runs go to the Batcher, the rest to runCommand, which
 * flushes the open batch first. flushBatch makes the draw and counts it. A final clean() empties
 * the queues and voids the group queue ids, so groups must be set up again for the next render.
 */
#include "renderer/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/Director.h"
#include "base/Log.h"
#include "platform/GLCheck.h"
#include "renderer/CustomCommand.h"
#include "renderer/FrameStats.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/GroupCommand.h"
#include "renderer/QuadCommand.h"
#include "renderer/RenderCommand.h"
#include "renderer/Texture2D.h"
#include "renderer/TrianglesCommand.h"

namespace cocos2d {

namespace {
// Bounds the recursion through nested groups, including a group queued inside its own queue, which
// would otherwise never end.
constexpr int kMaxGroupDepth = 64;
// The renderer inside render(), for countExternalDraw.
Renderer* g_rendering = nullptr;
// Every quad command points at this one pattern.
const unsigned short* const g_quadIndices = QuadCommand::quadIndices();
}  // namespace

// The draw being built: a run drawn straight from its bucket's arrays or, once a compatible run
// from elsewhere joins it, a copy of them all in arrays of its own (allocated at the first merge,
// at their largest size, so a frame never allocates).
class Renderer::Batcher {
 public:
  bool active = false;
  Texture2D* texture = nullptr;
  GLProgramState* state = nullptr;
  BlendFunc blend{};
  const V3F_C4B_T2F* verts = nullptr;
  const unsigned short* indices = nullptr;
  size_t vertCount = 0;
  size_t indexCount = 0;

  // The run is asked with the draw's totals: canTake compares the material and adds the sizes, so
  // the answer is the same either way round.
  bool accepts(const Item& run) const {
    if (!active) return false;
    return run.canTake(texture, state, blend, vertCount, indexCount);
  }

  void start(const Item& run, const V3F_C4B_T2F* runVerts, const unsigned short* runIndices) {
    active = true;
    texture = run.texture;
    state = run.state;
    blend = run.blend;
    verts = runVerts;
    indices = runIndices;
    vertCount = run.vertCount;
    indexCount = run.indexCount;
  }

  // Call only after accepts() said yes: the arrays hold exactly the largest draw, and nothing here
  // checks the room left.
  void append(const Item& run, const V3F_C4B_T2F* runVerts, const unsigned short* runIndices) {
    if (!_ownVerts) {
      _ownVerts.reset(new V3F_C4B_T2F[kMaxVertices]);
      _ownIndices.reset(new unsigned short[kMaxIndices]);
    }
    // The first merge after a start() still has the draw in a bucket's arrays, so it is copied
    // over first. Later merges find it already here and only add the new run.
    if (verts != _ownVerts.get()) {
      std::memcpy(_ownVerts.get(), verts, sizeof(V3F_C4B_T2F) * vertCount);
      std::memcpy(_ownIndices.get(), indices, sizeof(unsigned short) * indexCount);
      verts = _ownVerts.get();
      indices = _ownIndices.get();
    }
    std::memcpy(_ownVerts.get() + vertCount, runVerts, sizeof(V3F_C4B_T2F) * run.vertCount);
    // A run's indices count from its own first vertex, so they move up by the vertices before it.
    // Behind 12 vertices, 0, 1, 2, 3, 2, 1 becomes 12, 13, 14, 15, 14, 13.
    const auto base = static_cast<unsigned short>(vertCount);
    unsigned short* out = _ownIndices.get() + indexCount;
    for (uint32_t i = 0; i < run.indexCount; ++i) out[i] = static_cast<unsigned short>(runIndices[i] + base);
    vertCount += run.vertCount;
    indexCount += run.indexCount;
  }

 private:
  std::unique_ptr<V3F_C4B_T2F[]> _ownVerts;
  std::unique_ptr<unsigned short[]> _ownIndices;
};

Renderer::Renderer() : _batcher(std::make_unique<Batcher>()) { _queues.push_back(std::make_unique<Queue>()); }

Renderer::~Renderer() = default;

void Renderer::Bucket::addCommand(RenderCommand* command) {
  Item& item = items.emplace_back();
  item.type = command->getType();
  item.command = command;
  item.commands = 1;
}

// Joins the command to the newest run if material and size allow, or opens a new run. Only the
// newest is tried, because joining an older one would draw the command ahead of what was added in
// between. The caller has checked through canQueue that the arrays are present and the counts are
// in range.
void Renderer::Bucket::addTriangles(const TrianglesCommand& command) {
  const TrianglesCommand::Triangles& tris = command.getTriangles();
  const auto vertCount = static_cast<uint32_t>(tris.vertCount);
  const auto indexCount = static_cast<uint32_t>(tris.indexCount);
  // The pointer comparison recognises the shared pattern without reading the indices. The counts
  // must match whole quads too: 8 vertices go with 12 indices.
  const bool quads = tris.indices == g_quadIndices && vertCount % 4 == 0 && indexCount == vertCount / 4 * 6;
  Texture2D* texture = command.getTexture();
  GLProgramState* state = command.getGLProgramState();
  const BlendFunc& blend = command.getBlendFunc();
  Item* run = items.empty() ? nullptr : &items.back();
  // The limit in canTake keeps every rebased index within 16 bits: a run of 16383 quads has 65532
  // vertices and takes no further quad.
  if (!run || run->type != RenderCommand::Type::TRIANGLES ||
      !run->canTake(texture, state, blend, vertCount, indexCount)) {
    run = &items.emplace_back();
    run->type = RenderCommand::Type::TRIANGLES;
    run->texture = texture;
    run->state = state;
    run->blend = blend;
    run->firstVertex = static_cast<uint32_t>(vertsUsed);
    run->firstIndex = static_cast<uint32_t>(indicesUsed);
    run->quads = quads;
  }
  // Grown, never shrunk.
  if (vertsUsed + vertCount > verts.size()) verts.resize(std::max(vertsUsed + vertCount, verts.size() * 2));

  // Transformed now, while the node's data is still in cache; the render pass then reads these
  // arrays front to back.
  V3F_C4B_T2F* out = verts.data() + vertsUsed;
  if (!command.areVerticesTransformed()) {
    TrianglesCommand::transformVertices(command.getModelView(), tris.verts, tris.vertCount, out);
  } else if (vertCount == 4) {
    // One sprite quad, the common case: fixed sizes the compiler inlines.
    std::memcpy(out, tris.verts, sizeof(V3F_C4B_T2F) * 4);
  } else {
    std::memcpy(out, tris.verts, sizeof(V3F_C4B_T2F) * vertCount);
  }
  vertsUsed += vertCount;

  // Nothing is written while the run and the command both follow the quad pattern. The first
  // command that does not ends this for the whole run. After two quads, a triangle 0, 1, 2 makes
  // the run write its 12 pattern indices and then 8, 9, 10.
  if (!(quads && run->quads)) {
    // Must come before this command's indices are placed, because it moves indicesUsed.
    if (run->quads) writeQuadIndices(run);
    if (indicesUsed + indexCount > indices.size())
      indices.resize(std::max(indicesUsed + indexCount, indices.size() * 2));
    // Read before vertCount grows below, so it is the position of this command's first vertex
    // within the run.
    const auto base = static_cast<unsigned short>(run->vertCount);
    unsigned short* idx = indices.data() + indicesUsed;
    for (uint32_t i = 0; i < indexCount; ++i) idx[i] = static_cast<unsigned short>(tris.indices[i] + base);
    indicesUsed += indexCount;
  }
  run->vertCount += vertCount;
  run->indexCount += indexCount;
  ++run->commands;
}

void Renderer::Bucket::writeQuadIndices(Item* run) {
  // Only the newest run can still grow, so its indices go at the end.
  run->quads = false;
  run->firstIndex = static_cast<uint32_t>(indicesUsed);
  if (indicesUsed + run->indexCount > indices.size())
    indices.resize(std::max(indicesUsed + run->indexCount, indices.size() * 2));
  // The pattern counts from 0, as a run's own indices do, so it is copied unchanged.
  std::memcpy(indices.data() + indicesUsed, g_quadIndices, sizeof(unsigned short) * run->indexCount);
  indicesUsed += run->indexCount;
}

size_t Renderer::Bucket::commandCount() const {
  size_t total = 0;
  for (const Item& item : items) total += item.commands;
  return total;
}

void Renderer::Bucket::clear() {
  items.clear();
  vertsUsed = 0;
  indicesUsed = 0;
}

// The slow path of bucketFor: a binary search over the live orders, then an insertion if the order
// is new. The returned reference holds only until the next insertion, which may move the buckets.
Renderer::Bucket& Renderer::Queue::findOrAddBucket(float order) {
  // An insertion now would shift the buckets that visitQueue is walking.
  if (visiting > 0) return late;
  // NaN equals no order, not even its own: it would open a bucket per command.
  if (std::isnan(order)) order = 0.0f;
  const auto liveCount = static_cast<std::ptrdiff_t>(used);
  const auto index =
      static_cast<size_t>(std::lower_bound(orders.begin(), orders.begin() + liveCount, order) - orders.begin());
  if (index == used || orders[index] != order) {
    // Take a spare bucket (or a new one) and rotate it into place: its storage is reused.
    if (used == buckets.size()) {
      buckets.emplace_back();
      orders.push_back(0.0f);
    }
    const auto at = static_cast<std::ptrdiff_t>(index);
    // Brings the spare bucket at the end of the live ones to its sorted place. With live orders
    // -1, 0, 2, adding 1 finds index 2, and the rotation leaves -1, 0, 1, 2. Both arrays turn
    // alike, so orders[i] stays the order of buckets[i].
    std::rotate(buckets.begin() + at, buckets.begin() + liveCount, buckets.begin() + liveCount + 1);
    std::rotate(orders.begin() + at, orders.begin() + liveCount, orders.begin() + liveCount + 1);
    orders[index] = order;
    buckets[index].clear();
    ++used;
  }
  last = index;
  return buckets[index];
}

size_t Renderer::Queue::commandCount() const {
  size_t total = late.commandCount();
  for (size_t i = 0; i < used; ++i) total += buckets[i].commandCount();
  return total;
}

// The buckets stay in the vector as spares, so their arrays serve the next frame.
void Renderer::Queue::clear() {
  for (size_t i = 0; i < used; ++i) buckets[i].clear();
  used = 0;
  last = 0;
  late.clear();
}

void Renderer::initGLView() { GL::invalidateStateCache(); }

bool Renderer::isNullMode() const { return _forceNull || !GLContext::isAvailable(); }

void Renderer::refuseTriangles(const TrianglesCommand::Triangles& tris) {
  // Empty commands are dropped quietly: a sprite without a frame is common and harmless.
  if (tris.vertCount <= 0 || !tris.verts || tris.indexCount <= 0 || !tris.indices) return;
  log("Renderer: %d vertices / %d indices are too many for one draw; skipped", tris.vertCount, tris.indexCount);
}

void Renderer::addCommand(RenderCommand* command, int renderQueueId) {
  if (!command) return;
  // Ids from createRenderQueue lapse with clean(), so an id kept from an earlier frame can land
  // here.
  if (renderQueueId < 0 || renderQueueId >= static_cast<int>(_queueCount)) {
    log("Renderer: command for unknown render queue %d dropped", renderQueueId);
    return;
  }
  Queue& queue = *_queues[static_cast<size_t>(renderQueueId)];
  // These are queued in null mode as well; render() then drops them through clean().
  if (command->getType() != RenderCommand::Type::TRIANGLES) {
    queue.bucketFor(command->getGlobalOrder()).addCommand(command);
    return;
  }
  // In null mode the command is only counted and dropped.
  if (!(_dryRun || !isNullMode())) return;
  const auto& triangles = *static_cast<TrianglesCommand*>(command);
  if (!canQueue(triangles)) return;
  queue.bucketFor(command->getGlobalOrder()).addTriangles(triangles);
}

// Queue 0 is refused because it is what currentRenderQueue() gives when no group is open.
void Renderer::pushGroup(int renderQueueId) {
  if (renderQueueId <= 0 || renderQueueId >= static_cast<int>(_queueCount)) {
    log("Renderer: pushGroup with unknown render queue %d ignored", renderQueueId);
    return;
  }
  _groupStack.push_back(renderQueueId);
}

void Renderer::popGroup() {
  if (!_groupStack.empty()) _groupStack.pop_back();
}

// Queues past _queueCount are left from earlier frames and are reused before a new one is made.
int Renderer::createRenderQueue() {
  if (_queueCount == _queues.size()) _queues.push_back(std::make_unique<Queue>());
  _queues[_queueCount]->clear();
  // A clean() from a custom command can leave this count raised on a queue that was being walked.
  // Left so, the queue would file everything under late and lose the sorting.
  _queues[_queueCount]->visiting = 0;
  return static_cast<int>(_queueCount++);
}

size_t Renderer::queuedCommandCount() const {
  size_t total = 0;
  for (size_t i = 0; i < _queueCount; ++i) total += _queues[i]->commandCount();
  return total;
}

void Renderer::clean() {
  for (size_t i = 0; i < _queueCount; ++i) _queues[i]->clear();
  // Only the main queue stays live. The group stack is emptied with it, as its ids no longer name
  // a live queue.
  _queueCount = 1;
  _groupStack.clear();
  _visibleKnown = false;
  // The open batch may point into bucket arrays that the next commands will overwrite, so it is
  // dropped undrawn.
  _batcher->active = false;
}

void Renderer::clear() {
  // A dry run submits nothing to the driver, the clear included, so its frames cost what the
  // scene costs and not what the rasteriser does with the window's pixels.
  if (isNullMode() || _dryRun) return;
  glClearColor(_clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::render() {
  // A custom command may call render() again. The nested call does nothing, and what was added to
  // the main queue runs later in the outer pass.
  if (_rendering) return;
  const bool drawing = !isNullMode();
  if (!drawing && !_dryRun) {
    clean();
    return;
  }
  _rendering = true;
  // Kept so that a renderer run from inside another one's custom command hands the counting back
  // when it ends.
  Renderer* outer = g_rendering;
  g_rendering = this;
  // Settled once here, so a change of mode by a running command does not split the pass.
  _issueGL = drawing && !_dryRun;
  if (_issueGL) {
    GL::blendResetToCache();
    // Batches are drawn from client memory. With a buffer bound, GL would take the pointers for
    // offsets into that buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  }
  visitQueue(0, 0);
  // A batch is otherwise flushed only by what follows it, so the last one needs this call.
  flushBatch();
  g_rendering = outer;
  _rendering = false;
  clean();
}

void Renderer::visitQueue(int queueId, int depth) {
  Queue& queue = *_queues[static_cast<size_t>(queueId)];
  // From here until the count drops, new commands for this queue go to its late bucket, and the
  // sorted buckets stay where they are.
  ++queue.visiting;
  // Sizes read every time: a custom command may clean the renderer while it runs.
  for (size_t b = 0; b < queue.used; ++b) visitBucket(queue.buckets[b], depth);
  visitBucket(queue.late, depth);
  // The test matters when a command cleaned the renderer and created this queue anew, which sets
  // the count to 0 in mid-walk.
  if (queue.visiting > 0) --queue.visiting;
}

void Renderer::visitBucket(Bucket& bucket, int depth) {
  // By index and by value: running a command may add to the late bucket and move its items.
  for (size_t i = 0; i < bucket.items.size(); ++i) {
    const Item item = bucket.items[i];
    if (item.type != RenderCommand::Type::TRIANGLES) {
      runCommand(item, depth);
      continue;
    }
    _stats.commands += item.commands;
    const V3F_C4B_T2F* verts = bucket.verts.data() + item.firstVertex;
    const unsigned short* indices = item.quads ? g_quadIndices : bucket.indices.data() + item.firstIndex;
    // The batch may keep pointers into bucket arrays because only runCommand lets other code add
    // commands, and it flushes before doing so.
    if (_batcher->accepts(item)) {
      _batcher->append(item, verts, indices);
    } else {
      flushBatch();
      _batcher->start(item, verts, indices);
    }
  }
}

// Runs what is not a triangle run. Each case flushes first, so earlier triangles are drawn before
// the command and no batch is left pointing into arrays that the command may make grow.
void Renderer::runCommand(const Item& item, int depth) {
  ++_stats.commands;
  RenderCommand* command = item.command;
  switch (item.type) {
    case RenderCommand::Type::TRIANGLES:
      return;
    case RenderCommand::Type::CUSTOM:
      flushBatch();
      if (_issueGL) {
        static_cast<CustomCommand*>(command)->execute();
        // Custom code calls GL directly; forget what we thought was bound.
        GL::invalidateStateCache();
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
      }
      return;
    case RenderCommand::Type::GROUP: {
      flushBatch();
      const int queueId = static_cast<GroupCommand*>(command)->getRenderQueueID();
      // The id is -1 for a group that was set up without a renderer, and too large for one whose
      // id lapsed with a clean().
      if (queueId <= 0 || queueId >= static_cast<int>(_queueCount) || depth >= kMaxGroupDepth) {
        log("Renderer: group command with invalid queue %d skipped", queueId);
        return;
      }
      // No flush follows, so the group's last run stays open and can merge with the parent's next
      // one.
      visitQueue(queueId, depth + 1);
      return;
    }
    case RenderCommand::Type::BATCH:
    case RenderCommand::Type::UNKNOWN:
      flushBatch();
      if (_issueGL) command->execute();
      return;
  }
}

// Draws the open batch, if there is one, and closes it. The counters come before the GL test, so a
// dry run reports the same numbers as a real one.
void Renderer::flushBatch() {
  Batcher& batch = *_batcher;
  if (!batch.active) return;
  batch.active = false;
  if (batch.indexCount == 0) return;

  ++_stats.drawCalls;
  ++_stats.batches;
  _stats.vertices += batch.vertCount;
  FrameStats& frame = frame_stats::current();
  ++frame.drawCalls;
  ++frame.batches;
  frame.vertices += batch.vertCount;
  if (!_issueGL) return;

  if (batch.state) batch.state->apply(Mat4());
  GL::bindTexture2D(batch.texture ? batch.texture->getName() : 0);
  GL::blendFunc(batch.blend.src, batch.blend.dst);
  GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
  const GLsizei stride = sizeof(V3F_C4B_T2F);
  const V3F_C4B_T2F* v = batch.verts;
  // The attributes are interleaved in one array: each pointer is the address of a field in the
  // first vertex, and the stride leads to the next vertex.
  glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, stride, &v->vertices);
  glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &v->colors);
  glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride, &v->texCoords);
  // GL reads client arrays during this call, so the buckets may be overwritten once it returns.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT, batch.indices);
  CHECK_GL_ERROR_DEBUG();
  if (batch.state) batch.state->disableAttributes();
}

// Adds to the frame's counters and, inside render(), to those of the renderer at work. Batches are
// left alone, since the draw did not come from flushBatch.
void Renderer::countExternalDraw(uint64_t vertices) {
  FrameStats& frame = frame_stats::current();
  ++frame.drawCalls;
  frame.vertices += vertices;
  if (g_rendering) {
    ++g_rendering->_stats.drawCalls;
    g_rendering->_stats.vertices += vertices;
  }
}

// Tests the upright box around the transformed rectangle against the window. A rotated rectangle
// may pass near a corner without touching it, which costs a draw but hides nothing.
bool Renderer::touchesVisibleRect(const Mat4& transform, const Size& size) const {
  // Asked once per frame: the window only changes between frames.
  if (!_visibleKnown) {
    Director* director = Director::getInstance();
    _visibleRect = Rect(director->getVisibleOrigin(), director->getVisibleSize());
    _visibleKnown = true;
  }
  const Size& visible = _visibleRect.size;
  const Vec2& origin = _visibleRect.origin;
  // No window yet: nothing to cull against.
  if (visible.width <= 0.0f || visible.height <= 0.0f) return true;
  const float* m = transform.m;
  const float hw = size.width * 0.5f;
  const float hh = size.height * 0.5f;
  // Centre and half-extents of the transformed box (2D: z plays no part).
  const float cx = m[0] * hw + m[4] * hh + m[12];
  const float cy = m[1] * hw + m[5] * hh + m[13];
  // The absolute values give the extents for any rotation or mirroring. A 100x50 rectangle turned
  // by 90 degrees has half-extents 25 and 50.
  const float ex = std::abs(m[0] * hw) + std::abs(m[4] * hh);
  const float ey = std::abs(m[1] * hw) + std::abs(m[5] * hh);
  // Edges that merely meet count as touching.
  return cx + ex >= origin.x && cx - ex <= origin.x + visible.width && cy + ey >= origin.y &&
         cy - ey <= origin.y + visible.height;
}

}  // namespace cocos2d
