/*
 * Lists the stage's art as lines of text in one pass that runs entirely inside the Listing
 * constructor. It goes through the screens in number order and then the persistent things, while
 * rt::EveryThing calls back into thing, widgetClass and state for what it meets. Those callbacks
 * add to one shared vector, so the order of the calls is the order of the listing. take() moves
 * the vector out and leaves the object spent.
 */
#include "headless/art_listing.h"

#include <sstream>

namespace headless {
namespace {

class Listing {
 public:
  explicit Listing(rt::Stage& stage) {
    stage.ensureAll();
    rt::EveryThing<Listing> every(*this);
    for (int n = 1; n <= rt::Stage::kScreens; ++n) {
      // A number without a screen adds no line, so the listed screen numbers may have gaps.
      const rt::ScreenDef* s = stage.screenDef(n);
      if (!s) continue;
      line("screen " + std::to_string(n) + " " + s->caption + (s->hasScript ? " script" : "") + (s->stops ? " stops" : ""));
      bindings(s->bindings);
      look("background", s->background);
      every.walk(s->things);
    }
    for (const auto& p : stage.persistent()) {
      line("persistent");
      every.walkOne(*p->def);
    }
  }
  std::vector<std::string> take() { return std::move(lines_); }

  // As the walk over every thing tells of them.
  void thing(const rt::NodeDef& d) {
    line("thing " + d.name + " " + num(d.rect.x) + "," + num(d.rect.y) + " " + num(d.rect.w) + "x" + num(d.rect.h));
    look(d.name, d.look.get());
  }
  void widgetClass(const rt::WidgetClass& cls) { line("class " + cls.name); }
  void state(std::size_t k, const rt::StateDef& st) {
    // The walk counts states from 0 and the listing from 1: k = 0 prints "state 1".
    line("state " + std::to_string(k + 1));
    bindings(st.bindings);
  }

 private:
  void line(std::string s) { lines_.push_back(std::move(s)); }
  void bindings(const std::vector<rt::Binding>& bs) {
    for (const rt::Binding& b : bs)
      line("binds " + std::string(rt::nameOf(b.thing)) + " " + std::to_string(int(b.kind)) + " " +
           std::string(rt::nameOf(b.handlerName)));
  }
  // Nine significant digits tell any two floats apart. With the stream's default of six,
  // 100.00001f would print as 100 and a small shift would not show in a diff.
  static std::string num(float v) {
    std::ostringstream o;
    o.precision(9);
    o << v;
    return o.str();
  }
  void look(const std::string& what, const rt::Look& l) {
    for (const rt::Prim& p : l) {
      std::ostringstream o;
      // Kinds and alignment print as enumerator numbers, so reordering those enums changes the
      // listing even when the picture stays the same.
      o << what << ' ' << int(p.kind) << ' ' << num(p.box.x) << ',' << num(p.box.y) << ',' << num(p.box.w) << ','
        << num(p.box.h) << " fill " << p.fill << " stroke " << p.stroke << '/' << num(p.strokeWidth) << " r "
        << num(p.radius) << " a " << num(p.alpha) << " f " << num(p.fontSize) << ' ' << int(p.align) << p.bold
        << p.filled << p.tintable << " '" << l.text(p) << "'";
      for (const rt::Point& c : l.corners(p)) o << ' ' << num(c.x) << ',' << num(c.y);
      // A primitive without a gradient or a shadow gets a null pointer here and its line simply
      // ends sooner.
      if (const rt::Gradient* g = l.gradientOf(p))
        o << " gradient " << int(g->kind) << ' ' << num(g->a.x) << ',' << num(g->a.y) << ' ' << num(g->b.x) << ','
          << num(g->b.y) << ' ' << g->from << '/' << num(g->fromAlpha) << ' ' << g->to << '/' << num(g->toAlpha);
      if (const rt::Shadow* s = l.shadowOf(p))
        o << " shadow " << s->colour << ' ' << num(s->alpha) << ' ' << num(s->blur) << ' ' << num(s->dx) << ','
          << num(s->dy);
      line(o.str());
    }
  }
  std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> artListing(rt::Stage& stage) { return Listing(stage).take(); }

}  // namespace headless
