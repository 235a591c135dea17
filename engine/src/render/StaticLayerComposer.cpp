// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/StaticLayerComposer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {
namespace {

bool Overlaps(const glm::vec2& lo, const glm::vec2& hi, const glm::vec2& lo2, const glm::vec2& hi2) {
    return lo.x < hi2.x && lo2.x < hi.x && lo.y < hi2.y && lo2.y < hi.y;
}

uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdull;
}

uint64_t Bits(float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// A layer smaller than this share of the output is not worth a texture of the output's size.
constexpr float kLeastShare = 1.0f / 20.0f;
// A layer that went stale within this many frames of being made makes the next one wait longer.
constexpr uint64_t kShortLived = 30;
constexpr int kLongestHold = 32;

} // namespace

StaticLayerComposer::Box StaticLayerComposer::BoxOf(const BackendDraw& d) {
    glm::vec2 lo = glm::min(glm::min(d.corners[0], d.corners[1]), glm::min(d.corners[2], d.corners[3]));
    glm::vec2 hi = glm::max(glm::max(d.corners[0], d.corners[1]), glm::max(d.corners[2], d.corners[3]));
    // A pixel of room on every side: the back-end rounds edges to whole pixels.
    return {glm::floor(lo) - 1.0f, glm::ceil(hi) + 1.0f};
}

void StaticLayerComposer::FindHidden(const std::vector<BackendDraw>& draws, const glm::vec4& viewport) {
    _hidden.assign(draws.size(), 0);
    _covers.clear();
    const glm::vec2 vlo(viewport.x, viewport.y), vhi(viewport.x + viewport.z, viewport.y + viewport.w);
    for (size_t i = draws.size(); i-- > 0;) {
        const BackendDraw& d = draws[i];
        Box b = BoxOf(d);
        b.lo = glm::max(b.lo, vlo);
        b.hi = glm::min(b.hi, vhi);
        bool hidden = b.hi.x <= b.lo.x || b.hi.y <= b.lo.y;
        for (size_t c = 0; !hidden && c < _covers.size(); ++c)
            hidden = b.lo.x >= _covers[c].lo.x && b.lo.y >= _covers[c].lo.y && b.hi.x <= _covers[c].hi.x &&
                     b.hi.y <= _covers[c].hi.y;
        _hidden[i] = hidden;
        // A solid fill of full alpha, upright: the back-end fills its corners rounded to whole
        // pixels, without blending, whatever was there.
        const glm::vec2(&q)[4] = d.corners;
        const bool upright = std::fabs(q[0].y - q[1].y) < 1e-3f && std::fabs(q[2].y - q[3].y) < 1e-3f &&
                             std::fabs(q[0].x - q[3].x) < 1e-3f && std::fabs(q[1].x - q[2].x) < 1e-3f &&
                             q[1].x > q[0].x && q[3].y > q[0].y;
        if (d.texture == 0 && d.color.w >= 1.0f && upright) {
            const glm::vec2 lo = glm::max(glm::round(q[0]), vlo), hi = glm::min(glm::round(q[2]), vhi);
            if (hi.x > lo.x && hi.y > lo.y) _covers.push_back({lo, hi});
        }
    }
}

uint64_t StaticLayerComposer::HashOf(const BackendDraw& d) {
    uint64_t h = Mix(d.texture, d.version);
    for (int i = 0; i < 4; ++i) {
        h = Mix(h, Bits(d.uv[i]));
        h = Mix(h, Bits(d.color[i]));
        // To a 64th of a pixel: the hash only proposes a draw for the layer, SameOnScreen decides
        // whether the layer still holds it.
        h = Mix(h, static_cast<uint64_t>(static_cast<int64_t>(std::lround(d.corners[i].x * 64.0f))));
        h = Mix(h, static_cast<uint64_t>(static_cast<int64_t>(std::lround(d.corners[i].y * 64.0f))));
    }
    return h;
}

bool StaticLayerComposer::Match(const std::vector<BackendDraw>& draws) {
    _fromLayer.assign(draws.size(), 0);
    _changing.clear();
    size_t k = 0;
    for (size_t i = 0; i < draws.size(); ++i) {
        if (_hidden[i]) continue;
        const Box b = BoxOf(draws[i]);
        bool under = false;
        for (const Box& c : _changing)
            under = under || Overlaps(b.lo, b.hi, c.lo, c.hi);
        if (k < _layer.size() && !under && draws[i].SameOnScreen(_layer[k])) {
            _fromLayer[i] = 1;
            ++k;
        } else {
            _changing.push_back(b);
        }
    }
    return k == _layer.size();
}

void StaticLayerComposer::FindStill(const std::vector<BackendDraw>& draws) {
    _candidate.clear();
    _changing.clear();
    _nextStreaks.clear();
    for (size_t i = 0; i < draws.size(); ++i) {
        if (_hidden[i]) continue;
        const uint64_t h = HashOf(draws[i]);
        const auto found = std::lower_bound(_streaks.begin(), _streaks.end(), Streak{h, 0});
        const int frames =
            found != _streaks.end() && found->hash == h ? std::min(found->frames, kLongestHold) + 1 : 1;
        _nextStreaks.push_back({h, frames});
        const Box b = BoxOf(draws[i]);
        bool still = frames >= _holdNeeded;
        for (size_t c = 0; still && c < _changing.size(); ++c)
            still = !Overlaps(b.lo, b.hi, _changing[c].lo, _changing[c].hi);
        if (still)
            _candidate.push_back(static_cast<uint32_t>(i));
        else
            _changing.push_back(b);
    }
    std::sort(_nextStreaks.begin(), _nextStreaks.end());
    std::swap(_streaks, _nextStreaks);
}

bool StaticLayerComposer::Prepare(RenderBackend& out, const BackdropComposer& backdrop,
                                  const std::vector<BackendDraw>& draws) {
    ++_frame;
    const bool wasUsed = _used;
    _used = false;
    const glm::ivec2 size = out.outputSize();
    FindHidden(draws, backdrop.viewport());
    bool usable = backdrop.lastDrawnComposed() && _texture && size == _size &&
                  backdrop.composes() == _backdropComposes && Match(draws);
    if (wasUsed && !usable) {
        // Gone stale: one that lasted only a moment makes the next wait longer before it is made.
        const uint64_t lived = _frame - _composedAt;
        _holdNeeded = lived < kShortLived ? std::min(_holdNeeded * 2, kLongestHold) : 2;
    }
    FindStill(draws);
    if (backdrop.lastDrawnComposed() && _targetsWork && !_candidate.empty() &&
        (!usable || _candidate.size() > _layer.size())) {
        float area = 0;
        for (uint32_t i : _candidate) {
            const Box b = BoxOf(draws[i]);
            const glm::vec2 lo = glm::clamp(b.lo, glm::vec2(0), glm::vec2(size));
            const glm::vec2 hi = glm::clamp(b.hi, glm::vec2(0), glm::vec2(size));
            area += (hi.x - lo.x) * (hi.y - lo.y);
        }
        if (area >= kLeastShare * static_cast<float>(size.x) * static_cast<float>(size.y))
            usable = Compose(out, backdrop, draws) || usable;
    }
    _used = usable;
    if (usable) _usedAt = _frame;
    if (!usable && _texture && _frame - _usedAt > kReleaseAfterFrames) {
        out.DestroyTexture(_texture);
        _texture = 0;
        _layer.clear();
    }
    return usable;
}

bool StaticLayerComposer::Compose(RenderBackend& out, const BackdropComposer& backdrop,
                                  const std::vector<BackendDraw>& draws) {
    const glm::ivec2 size = out.outputSize();
    if (_texture && _size != size) {
        out.DestroyTexture(_texture);
        _texture = 0;
    }
    if (!_texture) {
        _texture = out.CreateRenderTarget(size.x, size.y);
        _size = size;
    }
    if (!_texture || !out.SetRenderTarget(_texture)) {
        _targetsWork = false;
        return false;
    }
    backdrop.Draw(out);
    for (uint32_t i : _candidate)
        draws[i].DrawOn(out);
    out.SetRenderTarget(0);
    _layer.clear();
    _fromLayer.assign(draws.size(), 0);
    for (uint32_t i : _candidate) {
        _layer.push_back(draws[i]);
        _fromLayer[i] = 1;
    }
    _backdropComposes = backdrop.composes();
    _composedAt = _frame;
    ++_composes;
    return true;
}

void StaticLayerComposer::Draw(RenderBackend& out, const BackdropComposer& backdrop,
                               const std::vector<BackendDraw>& draws) const {
    if (!_used) {
        backdrop.Draw(out);
        for (size_t i = 0; i < draws.size(); ++i) {
            if (!_hidden[i]) draws[i].DrawOn(out);
        }
        return;
    }
    out.SetClip({0, 0, 0, 0});
    const glm::vec2 w(_size);
    const glm::vec2 corners[4] = {{0, 0}, {w.x, 0}, {w.x, w.y}, {0, w.y}};
    out.DrawQuad(_texture, corners, {0, 0, 1, 1}, {1, 1, 1, 1});
    out.SetClip(backdrop.viewport());
    for (size_t i = 0; i < draws.size(); ++i) {
        if (!_fromLayer[i] && !_hidden[i]) draws[i].DrawOn(out);
    }
}

void StaticLayerComposer::Release(RenderBackend& out) {
    if (_texture) out.DestroyTexture(_texture);
    _texture = 0;
    _size = {0, 0};
    _layer.clear();
    _used = false;
    _streaks.clear();
    _holdNeeded = 2;
    _targetsWork = true;
}

} // namespace engine
