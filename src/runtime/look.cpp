/*
 * Keeps a drawing as one list of primitives that refer by position into shared stores of corners,
 * text bytes, gradients and shadows. Adding a primitive notes where its data starts, then puts the
 * data at the end of its store, so joining two looks means shifting those positions by what the
 * stores already held. Gradient and shadow references count from 1, which leaves 0 for none. A
 * look source wraps one look that may still wait for its maker; ensure runs it, and get refuses to
 * read before that.
 */
#include "runtime/look.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace rt {

namespace {

std::uint32_t offset(std::size_t n) {
  if (n > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("a look too large to draw");
  return static_cast<std::uint32_t>(n);
}

// The items of `more` after those of `to`: the store grown as the art grows it, then the items
// copied whole; the browser build then needs one way of growing each store rather than two.
template <typename T>
void appendAll(std::vector<T>& to, std::span<const T> more) {
  // An empty span may carry a null pointer, which memcpy must not be given even for zero bytes.
  if (more.empty()) return;
  const std::size_t at = to.size();
  to.resize(at + more.size());
  std::memcpy(to.data() + at, more.data(), more.size_bytes());
}

// Turns a store index into a reference counted from 1. Index 65534 gives 65535, the largest that
// fits 16 bits; index 65535 would wrap round to 0, which means none, so it throws.
std::uint16_t slot(std::size_t n) {
  if (n >= std::numeric_limits<std::uint16_t>::max()) throw std::length_error("a look with too many fills");
  return static_cast<std::uint16_t>(n + 1);
}

}  // namespace

Look::Look() = default;
Look::Look(Look&&) noexcept = default;
Look::Look(const Look&) = default;
Look& Look::operator=(Look&&) noexcept = default;
Look& Look::operator=(const Look&) = default;
Look::~Look() = default;

LookSource::LookSource() = default;
LookSource::LookSource(Look&& look) : look_(std::move(look)) {}
LookSource::LookSource(const Look& look) : look_(look) {}
LookSource::LookSource(LookSource&&) noexcept = default;
LookSource::LookSource(const LookSource&) = default;
LookSource& LookSource::operator=(LookSource&&) noexcept = default;
LookSource& LookSource::operator=(const LookSource&) = default;
LookSource::~LookSource() = default;

const Look& LookSource::ensure() {
  if (make_) look_ = make_.run();
  return look_;
}

const Look& LookSource::get() const {
  if (make_) throw std::logic_error("a look read before it is made");
  return look_;
}

Prim& Look::pushPolygon(Prim p, std::span<const Point> pts) {
  p.kind = PrimKind::Polygon;
  // The box grows from the first corner, not from the origin: (10,20) and (30,25) give {10, 20,
  // 20, 5}. With no corners it is all zero.
  float x0 = pts.empty() ? 0 : pts.front().x, y0 = pts.empty() ? 0 : pts.front().y, x1 = x0, y1 = y0;
  for (const Point& q : pts) {
    x0 = std::min(x0, q.x);
    y0 = std::min(y0, q.y);
    x1 = std::max(x1, q.x);
    y1 = std::max(y1, q.y);
  }
  p.box = {x0, y0, x1 - x0, y1 - y0};
  p.first = offset(points.size());
  p.count = offset(pts.size());
  appendAll(points, pts);
  return prims.emplace_back(p);
}

Prim& Look::pushText(Prim p, std::string_view s) {
  p.kind = PrimKind::Text;
  p.first = offset(chars.size());
  p.count = offset(s.size());
  chars.append(s);
  return prims.emplace_back(p);
}

void Look::fillLastWith(const Gradient& g) {
  if (prims.empty()) throw std::logic_error("a gradient for no primitive");
  gradients.push_back(g);
  prims.back().gradient = slot(gradients.size() - 1);
}

void Look::shadowLast(const Shadow& s) {
  if (prims.empty()) throw std::logic_error("a shadow for no primitive");
  // Neighbouring primitives often cast the same shadow: one entry serves them all.
  if (shadows.empty() || !(shadows.back() == s)) shadows.push_back(s);
  prims.back().shadow = slot(shadows.size() - 1);
}

void Look::append(const Look& more) {
  if (more.empty()) return;
  // Taken before anything is appended, since these sizes are what the other look's positions shift
  // by.
  const auto pointBase = offset(points.size()), charBase = offset(chars.size());
  const auto gradientBase = gradients.size(), shadowBase = shadows.size();
  prims.reserve(prims.size() + more.prims.size());
  for (Prim p : more.prims) {
    if (p.kind == PrimKind::Polygon) p.first += pointBase;
    if (p.kind == PrimKind::Text) p.first += charBase;
    // With 3 gradients already here, the other look's reference 2 (its index 1) becomes slot(4),
    // reference 5.
    if (p.gradient) p.gradient = slot(gradientBase + p.gradient - 1u);
    if (p.shadow) p.shadow = slot(shadowBase + p.shadow - 1u);
    prims.push_back(p);
  }
  appendAll<Point>(points, more.points);
  chars.append(more.chars);
  appendAll<Gradient>(gradients, more.gradients);
  appendAll<Shadow>(shadows, more.shadows);
}

void Look::append(Look&& more) {
  if (prims.empty()) {
    *this = std::move(more);
    return;
  }
  append(static_cast<const Look&>(more));
}

}  // namespace rt
