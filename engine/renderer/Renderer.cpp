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

  bool accepts(const QueueEntry& e) const {
    if (!active) return false;
    if (e.texture != texture || e.state != state) return false;
    if (e.blend.src != blend.src || e.blend.dst != blend.dst) return false;
    return vertCount + static_cast<size_t>(e.vertCount) <= kMaxBatchVertices &&
           indexCount + static_cast<size_t>(e.indexCount) <= kMaxIndices;
  }

  static bool fits(int vertexCount, int indexCount) {
    return static_cast<size_t>(vertexCount) <= kMaxBatchVertices && static_cast<size_t>(indexCount) <= kMaxIndices;
  }

  void start(const QueueEntry& e) {
    active = true;
    texture = e.texture;
    state = e.state;
    blend = e.blend;
    vertCount = 0;
    indexCount = 0;
  }

  // world: the command's vertices already transformed (the staging arena).
  void append(const QueueEntry& e, const V3F_C4B_T2F* world) {
    const auto base = static_cast<unsigned short>(vertCount);
    unsigned short* idx = indices.get() + indexCount;
    if (e.vertCount == 4 && e.indexCount == 6) {
      // One quad, nearly every command: fixed sizes the compiler unrolls instead of calling
      // memcpy and looping.
      std::memcpy(verts.get() + vertCount, world, sizeof(V3F_C4B_T2F) * 4);
      for (int i = 0; i < 6; ++i) idx[i] = static_cast<unsigned short>(e.indices[i] + base);
    } else {
      std::memcpy(verts.get() + vertCount, world, sizeof(V3F_C4B_T2F) * static_cast<size_t>(e.vertCount));
      for (int i = 0; i < e.indexCount; ++i) idx[i] = static_cast<unsigned short>(e.indices[i] + base);
    }
    vertCount += static_cast<size_t>(e.vertCount);
    indexCount += static_cast<size_t>(e.indexCount);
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
  QueueEntry entry;
  entry.order = command->getGlobalOrder();
  entry.type = command->getType();
  entry.command = command;
  if (entry.type == RenderCommand::Type::TRIANGLES) {
    // In null mode the command is only counted and dropped.
    if (!(_dryRun || !isNullMode())) return;
    if (!stageVertices(*static_cast<TrianglesCommand*>(command), &entry)) return;
  }
  _queues[static_cast<size_t>(renderQueueId)].push_back(entry);
}

bool Renderer::stageVertices(const TrianglesCommand& command, QueueEntry* entry) {
  const TrianglesCommand::Triangles& tris = command.getTriangles();
  if (tris.vertCount <= 0 || !tris.verts || tris.indexCount <= 0 || !tris.indices) return false;
  if (!Batcher::fits(tris.vertCount, tris.indexCount)) {
    log("Renderer: %d vertices / %d indices are too many for one draw; skipped", tris.vertCount, tris.indexCount);
    return false;
  }
  entry->texture = command.getTexture();
  entry->state = command.getGLProgramState();
  entry->blend = command.getBlendFunc();
  entry->vertCount = tris.vertCount;
  entry->indexCount = tris.indexCount;
  entry->indices = tris.indices;
  entry->staged = _stagedCount;

  // Transformed now, while the node's data is still in cache; batching
  // later reads this arena front to back.
  const size_t needed = _stagedCount + static_cast<size_t>(tris.vertCount);
  // Grown, never shrunk: a steady frame neither allocates nor clears.
  if (needed > _staged.size()) _staged.resize(std::max(needed, _staged.size() * 2));
  V3F_C4B_T2F* out = _staged.data() + _stagedCount;
  if (!command.areVerticesTransformed()) {
    TrianglesCommand::transformVertices(command.getModelView(), tris.verts, tris.vertCount, out);
  } else if (tris.vertCount == 4) {
    // One sprite quad, the common case: a fixed-size copy the compiler inlines.
    std::memcpy(out, tris.verts, sizeof(V3F_C4B_T2F) * 4);
  } else {
    std::memcpy(out, tris.verts, sizeof(V3F_C4B_T2F) * static_cast<size_t>(tris.vertCount));
  }
  _stagedCount = needed;
  return true;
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
  _visibleKnown = false;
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
  // Index loop with a copy: a custom command may add commands to this queue.
  for (size_t i = 0; i < _queues[static_cast<size_t>(queueId)].size(); ++i) {
    const QueueEntry entry = _queues[static_cast<size_t>(queueId)][i];
    runCommand(entry, depth);
  }
}

void Renderer::runCommand(const QueueEntry& entry, int depth) {
  ++_stats.commands;
  RenderCommand* command = entry.command;
  switch (entry.type) {
    case RenderCommand::Type::TRIANGLES:
      if (!_batcher->accepts(entry)) {
        flushBatch();
        _batcher->start(entry);
      }
      _batcher->append(entry, _staged.data() + entry.staged);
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
  CHECK_GL_ERROR_DEBUG();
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
  const float ex = std::abs(m[0] * hw) + std::abs(m[4] * hh);
  const float ey = std::abs(m[1] * hw) + std::abs(m[5] * hh);
  return cx + ex >= origin.x && cx - ex <= origin.x + visible.width && cy + ey >= origin.y &&
         cy - ey <= origin.y + visible.height;
}

}  // namespace cocos2d
