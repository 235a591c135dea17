// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/CameraConfiner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kEps = 1e-4f;

float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// Inside, or on the boundary within a hair.
bool Contains(const std::vector<glm::vec2>& poly, glm::vec2 p) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        glm::vec2 a = poly[i], b = poly[j];
        if (DistanceToSegment(p, a, b) <= kEps) return true;
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

// The segments cross at a point inside both (touching does not count).
bool ProperlyCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    float d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
    float scale1 = std::max(glm::length(b - a), 1.0f) * kEps;
    float scale2 = std::max(glm::length(d - c), 1.0f) * kEps;
    return ((d1 > scale1 && d2 < -scale1) || (d1 < -scale1 && d2 > scale1)) &&
           ((d3 > scale2 && d4 < -scale2) || (d3 < -scale2 && d4 > scale2));
}

} // namespace

void CameraConfiner::SetBoundingShape(std::vector<glm::vec2> polygon) {
    _polygon = std::move(polygon);
    _haveLast = false;
    if (_polygon.empty()) return;
    _min = _max = _polygon.front();
    for (glm::vec2 p : _polygon) {
        _min = glm::min(_min, p);
        _max = glm::max(_max, p);
    }
}

bool CameraConfiner::ViewInside(glm::vec2 c, glm::vec2 h) const {
    if (!hasShape()) return true;
    const glm::vec2 corners[4] = {
        {c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
    for (glm::vec2 corner : corners) {
        if (!Contains(_polygon, corner)) return false;
    }
    // A concave shape may still reach into the view between the corners.
    for (size_t i = 0, j = _polygon.size() - 1; i < _polygon.size(); j = i++) {
        glm::vec2 a = _polygon[j], b = _polygon[i];
        if (std::fabs(a.x - c.x) < h.x - kEps && std::fabs(a.y - c.y) < h.y - kEps) return false;
        for (int k = 0; k < 4; ++k) {
            if (ProperlyCross(a, b, corners[k], corners[(k + 1) % 4])) return false;
        }
    }
    return true;
}

bool CameraConfiner::FindAnchor(glm::vec2 desired, glm::vec2 h, glm::vec2& anchor) const {
    // Any good centre lies in the shape's bounds shrunk by the view; sample it.
    constexpr int kSteps = 24;
    glm::vec2 lo = _min + h, hi = _max - h;
    float best = std::numeric_limits<float>::max();
    bool found = false;
    for (int iy = 0; iy <= kSteps; ++iy) {
        for (int ix = 0; ix <= kSteps; ++ix) {
            glm::vec2 p(lo.x + (hi.x - lo.x) * static_cast<float>(ix) / kSteps,
                        lo.y + (hi.y - lo.y) * static_cast<float>(iy) / kSteps);
            float d = glm::length(p - desired);
            if (d < best && ViewInside(p, h)) {
                best = d;
                anchor = p;
                found = true;
            }
        }
    }
    return found;
}

glm::vec2 CameraConfiner::Slide(glm::vec2 from, glm::vec2 to, glm::vec2 h) const {
    // `from` is good; go as far towards `to` as stays good.
    auto farthest = [&](glm::vec2 a, glm::vec2 b) {
        if (ViewInside(b, h)) return b;
        float lo = 0, hi = 1;
        for (int i = 0; i < 24; ++i) {
            float mid = 0.5f * (lo + hi);
            if (ViewInside(a + (b - a) * mid, h))
                lo = mid;
            else
                hi = mid;
        }
        return a + (b - a) * lo;
    };
    glm::vec2 p = farthest(from, to);
    // Then along each axis in turn, so the view slides along the shape's edges.
    for (int pass = 0; pass < 2; ++pass) {
        p = farthest(p, {to.x, p.y});
        p = farthest(p, {p.x, to.y});
    }
    return p;
}

glm::vec2 CameraConfiner::Confine(glm::vec2 desired, glm::vec2 h) {
    if (!hasShape()) return desired;
    glm::vec2 size = _max - _min;
    const bool fitsX = 2.0f * h.x < size.x, fitsY = 2.0f * h.y < size.y;
    if (!fitsX || !fitsY) {
        // Too big for the shape: centre on it where it does not fit, keep within its bounds elsewhere.
        glm::vec2 centre = 0.5f * (_min + _max);
        glm::vec2 out = desired;
        out.x = fitsX ? std::clamp(desired.x, _min.x + h.x, _max.x - h.x) : centre.x;
        out.y = fitsY ? std::clamp(desired.y, _min.y + h.y, _max.y - h.y) : centre.y;
        _haveLast = false;
        return out;
    }
    glm::vec2 result = desired;
    if (!ViewInside(desired, h)) {
        glm::vec2 anchor;
        bool haveAnchor = _haveLast && _lastHalfExtents == h && ViewInside(_last, h);
        if (haveAnchor)
            anchor = _last;
        else
            haveAnchor = FindAnchor(desired, h, anchor);
        if (haveAnchor) {
            result = Slide(anchor, desired, h);
        } else {
            // No view of this size fits anywhere: stay within the bounds at least.
            result = glm::clamp(desired, _min + h, _max - h);
        }
    }
    _haveLast = true;
    _last = result;
    _lastHalfExtents = h;
    return result;
}

} // namespace engine
