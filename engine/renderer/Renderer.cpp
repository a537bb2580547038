#include "renderer/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/Director.h"
#include "base/Log.h"
#include "renderer/CustomCommand.h"
#include "renderer/FrameStats.h"
#include "renderer/GLProgram.h"
#include "renderer/GLProgramState.h"
#include "renderer/GLStateCache.h"
#include "renderer/GroupCommand.h"
#include "renderer/RenderCommand.h"
#include "renderer/Texture2D.h"
#include "renderer/TrianglesCommand.h"

namespace cocos2d {

namespace {
// 16-bit indices limit one draw to this many vertices.
constexpr size_t kMaxBatchVertices = 65535;
constexpr int kMaxGroupDepth = 64;
// The renderer inside render(), for countExternalDraw.
Renderer* g_rendering = nullptr;
}  // namespace

// Collects consecutive compatible triangle commands into one world-space
// vertex array. Vertices are transformed here so one draw can mix transforms.
// The arrays are allocated once at their largest size: a frame never allocates.
class Renderer::Batcher {
 public:
  static constexpr size_t kMaxIndices = kMaxBatchVertices * 3;

  Batcher() : verts(new V3F_C4B_T2F[kMaxBatchVertices]), indices(new unsigned short[kMaxIndices]) {}

  bool active = false;
  Texture2D* texture = nullptr;
  GLProgramState* state = nullptr;
  BlendFunc blend{};
  std::unique_ptr<V3F_C4B_T2F[]> verts;
  std::unique_ptr<unsigned short[]> indices;
  size_t vertCount = 0;
  size_t indexCount = 0;

  bool accepts(const TrianglesCommand& cmd) const {
    if (!active) return false;
    if (cmd.getTexture() != texture || cmd.getGLProgramState() != state) return false;
    if (cmd.getBlendFunc().src != blend.src || cmd.getBlendFunc().dst != blend.dst) return false;
    return vertCount + static_cast<size_t>(cmd.getVertexCount()) <= kMaxBatchVertices &&
           indexCount + static_cast<size_t>(cmd.getIndexCount()) <= kMaxIndices;
  }

  static bool fits(const TrianglesCommand& cmd) {
    return static_cast<size_t>(cmd.getVertexCount()) <= kMaxBatchVertices &&
           static_cast<size_t>(cmd.getIndexCount()) <= kMaxIndices;
  }

  void start(const TrianglesCommand& cmd) {
    active = true;
    texture = cmd.getTexture();
    state = cmd.getGLProgramState();
    blend = cmd.getBlendFunc();
    vertCount = 0;
    indexCount = 0;
  }

  // world: the command's vertices already transformed (the staging arena).
  void append(const TrianglesCommand& cmd, const V3F_C4B_T2F* world) {
    const TrianglesCommand::Triangles& tris = cmd.getTriangles();
    std::memcpy(verts.get() + vertCount, world, sizeof(V3F_C4B_T2F) * static_cast<size_t>(tris.vertCount));
    const auto base = static_cast<unsigned short>(vertCount);
    unsigned short* idx = indices.get() + indexCount;
    for (int i = 0; i < tris.indexCount; ++i) idx[i] = static_cast<unsigned short>(tris.indices[i] + base);
    vertCount += static_cast<size_t>(tris.vertCount);
    indexCount += static_cast<size_t>(tris.indexCount);
  }
};

Renderer::Renderer() : _batcher(std::make_unique<Batcher>()) { _queues.emplace_back(); }

Renderer::~Renderer() = default;

void Renderer::initGLView() { GL::invalidateStateCache(); }

bool Renderer::isNullMode() const { return _forceNull || !GLContext::isAvailable(); }

int Renderer::currentRenderQueue() const { return _groupStack.empty() ? 0 : _groupStack.back(); }

void Renderer::addCommand(RenderCommand* command) { addCommand(command, currentRenderQueue()); }

void Renderer::addCommand(RenderCommand* command, int renderQueueId) {
  if (!command) return;
  if (renderQueueId < 0 || renderQueueId >= static_cast<int>(_queueCount)) {
    log("Renderer: command for unknown render queue %d dropped", renderQueueId);
    return;
  }
  _queues[static_cast<size_t>(renderQueueId)].push_back(QueueEntry{command->getGlobalOrder(), command});
  if (command->getType() == RenderCommand::Type::TRIANGLES && (_dryRun || !isNullMode()))
    stageVertices(static_cast<TrianglesCommand*>(command));
}

void Renderer::stageVertices(TrianglesCommand* command) {
  // Transformed now, while the node's data is still in cache; batching
  // later reads this arena front to back.
  const TrianglesCommand::Triangles& tris = command->getTriangles();
  if (tris.vertCount <= 0 || !tris.verts) {
    command->setStagedOffset(TrianglesCommand::NOT_STAGED);
    return;
  }
  const size_t base = _stagedCount;
  const size_t needed = base + static_cast<size_t>(tris.vertCount);
  // Grown, never shrunk: a steady frame neither allocates nor clears.
  if (needed > _staged.size()) _staged.resize(std::max(needed, _staged.size() * 2));
  _stagedCount = needed;
  const float* m = command->getModelView().m;
  const float m0 = m[0], m1 = m[1], m2 = m[2], m4 = m[4], m5 = m[5], m6 = m[6];
  const float m8 = m[8], m9 = m[9], m10 = m[10], m12 = m[12], m13 = m[13], m14 = m[14];
  V3F_C4B_T2F* out = _staged.data() + base;
  const V3F_C4B_T2F* in = tris.verts;
  for (int i = 0; i < tris.vertCount; ++i) {
    const float x = in[i].vertices.x;
    const float y = in[i].vertices.y;
    const float z = in[i].vertices.z;
    out[i].vertices.x = m0 * x + m4 * y + m8 * z + m12;
    out[i].vertices.y = m1 * x + m5 * y + m9 * z + m13;
    out[i].vertices.z = m2 * x + m6 * y + m10 * z + m14;
    out[i].colors = in[i].colors;
    out[i].texCoords = in[i].texCoords;
  }
  command->setStagedOffset(base);
}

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

int Renderer::createRenderQueue() {
  if (_queueCount == _queues.size()) _queues.emplace_back();
  _queues[_queueCount].clear();
  return static_cast<int>(_queueCount++);
}

size_t Renderer::queuedCommandCount() const {
  size_t total = 0;
  for (size_t i = 0; i < _queueCount; ++i) total += _queues[i].size();
  return total;
}

void Renderer::clean() {
  for (size_t i = 0; i < _queueCount; ++i) _queues[i].clear();
  _queueCount = 1;
  _groupStack.clear();
  _stagedCount = 0;
  _batcher->active = false;
}

void Renderer::clear() {
  if (isNullMode()) return;
  glClearColor(_clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::render() {
  if (_rendering) return;
  const bool drawing = !isNullMode();
  if (!drawing && !_dryRun) {
    clean();
    return;
  }
  _rendering = true;
  Renderer* outer = g_rendering;
  g_rendering = this;
  _issueGL = drawing && !_dryRun;
  if (_issueGL) {
    GL::blendResetToCache();
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  }
  visitQueue(0, 0);
  flushBatch();
  g_rendering = outer;
  _rendering = false;
  clean();
}

void Renderer::sortQueue(std::vector<QueueEntry>& queue) {
  // The order is copied into the entry so sorting never touches the commands.
  auto byOrder = [](const QueueEntry& a, const QueueEntry& b) { return a.order < b.order; };
  if (std::is_sorted(queue.begin(), queue.end(), byOrder)) return;
  // Scenes use a handful of global orders: a stable counting sort over the
  // distinct values beats a comparison sort by far.
  constexpr size_t kFewOrders = 16;
  float orders[kFewOrders];
  size_t counts[kFewOrders] = {};
  size_t distinct = 0;
  for (const QueueEntry& entry : queue) {
    size_t k = 0;
    while (k < distinct && orders[k] != entry.order) ++k;
    if (k == distinct) {
      if (distinct == kFewOrders) {
        std::stable_sort(queue.begin(), queue.end(), byOrder);
        return;
      }
      orders[distinct++] = entry.order;
    }
    ++counts[k];
  }
  size_t start[kFewOrders];
  for (size_t k = 0; k < distinct; ++k) {
    start[k] = 0;
    for (size_t j = 0; j < distinct; ++j) start[k] += orders[j] < orders[k] ? counts[j] : 0;
  }
  _sortScratch.resize(queue.size());
  for (const QueueEntry& entry : queue) {
    size_t k = 0;
    while (orders[k] != entry.order) ++k;
    _sortScratch[start[k]++] = entry;
  }
  queue.swap(_sortScratch);
}

void Renderer::visitQueue(int queueId, int depth) {
  sortQueue(_queues[static_cast<size_t>(queueId)]);
  // Index loop: a custom command may legally add commands to this queue.
  // Commands live inside their nodes, scattered over the heap: fetch ahead.
  constexpr size_t kAhead = 4;
  for (size_t i = 0; i < _queues[static_cast<size_t>(queueId)].size(); ++i) {
    const std::vector<QueueEntry>& current = _queues[static_cast<size_t>(queueId)];
    if (i + kAhead < current.size()) {
      const char* ahead = reinterpret_cast<const char*>(current[i + kAhead].command);
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + 64);
      __builtin_prefetch(ahead + 128);
    }
    runCommand(current[i].command, depth);
  }
}

void Renderer::runCommand(RenderCommand* command, int depth) {
  ++_stats.commands;
  switch (command->getType()) {
    case RenderCommand::Type::TRIANGLES: {
      auto* tris = static_cast<TrianglesCommand*>(command);
      if (tris->getVertexCount() <= 0 || tris->getIndexCount() <= 0) return;
      if (!Batcher::fits(*tris)) {
        log("Renderer: %d vertices / %d indices are too many for one draw; skipped", tris->getVertexCount(),
            tris->getIndexCount());
        return;
      }
      const size_t staged = tris->getStagedOffset();
      if (staged == TrianglesCommand::NOT_STAGED || staged + static_cast<size_t>(tris->getVertexCount()) > _stagedCount)
        return;
      if (!_batcher->accepts(*tris)) {
        flushBatch();
        _batcher->start(*tris);
      }
      _batcher->append(*tris, _staged.data() + staged);
      return;
    }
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
      if (queueId <= 0 || queueId >= static_cast<int>(_queueCount) || depth >= kMaxGroupDepth) {
        log("Renderer: group command with invalid queue %d skipped", queueId);
        return;
      }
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
  const V3F_C4B_T2F* v = batch.verts.get();
  glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, stride, &v->vertices);
  glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &v->colors);
  glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride, &v->texCoords);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT, batch.indices.get());
  if (batch.state) batch.state->disableAttributes();
}

void Renderer::countExternalDraw(uint64_t vertices) {
  FrameStats& frame = frame_stats::current();
  ++frame.drawCalls;
  frame.vertices += vertices;
  if (g_rendering) {
    ++g_rendering->_stats.drawCalls;
    g_rendering->_stats.vertices += vertices;
  }
}

bool Renderer::checkVisibility(const Mat4& transform, const Size& size) const {
  if (!_cullingEnabled || _noCullDepth > 0) return true;
  Director* director = Director::getInstance();
  const Size visible = director->getVisibleSize();
  const Vec2 origin = director->getVisibleOrigin();
  const float* m = transform.m;
  const float hw = size.width * 0.5f;
  const float hh = size.height * 0.5f;
  // Centre and half-extents of the transformed box, with a margin for z.
  const float cx = m[0] * hw + m[4] * hh + m[12];
  const float cy = m[1] * hw + m[5] * hh + m[13];
  const float ex = std::abs(m[0] * hw) + std::abs(m[4] * hh);
  const float ey = std::abs(m[1] * hw) + std::abs(m[5] * hh);
  return cx + ex >= origin.x && cx - ex <= origin.x + visible.width && cy + ey >= origin.y &&
         cy - ey <= origin.y + visible.height;
}

}  // namespace cocos2d
