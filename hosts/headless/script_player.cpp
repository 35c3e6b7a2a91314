/*
 * Plays a game without a display from text commands, and turns what it did into a pass, a failure
 * or printed output. A line is stripped of its comment, its first word picks the command, and the
 * remainder drives the game, prints, or goes on to expect. A tap or press first marks how many
 * calls are recorded, and the sound, nosound and opened checks look only past that mark, while the
 * others read what stands now. HeadlessGame::launch must run before a command reaches the game,
 * since it fills the pointers behind root() and rec().
 */
#include "headless/script_player.h"

#include <charconv>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>

#include "headless/invariants.h"
#include "rooms/game.h"

namespace headless {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the first word; `s` keeps the rest.
std::string_view word(std::string_view& s) {
  // The word is a view into the caller's line, not a copy, so that line must outlive it. Both ends
  // are trimmed: "  tap  door " gives "tap" and leaves "door", and an empty or blank `s` gives an
  // empty word.
  s = trim(s);
  std::size_t n = 0;
  while (n < s.size() && s[n] != ' ' && s[n] != '\t') ++n;
  std::string_view w = s.substr(0, n);
  s = trim(s.substr(n));
  return w;
}

// The whole word has to be a number: "12x" stops short of the end and is refused, as is the empty
// word that a missing argument yields.
std::optional<double> toNumber(std::string_view s) {
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

std::optional<bool> toBool(std::string_view s) {
  if (s == "true") return true;
  if (s == "false") return false;
  return std::nullopt;
}

// %g drops trailing zeros, so 150 prints as "150" and 0.50 as "0.5"; it keeps six significant
// digits.
std::string fmt(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string hex(rt::Rgb c) {
  char buf[16];
  // The mask drops anything above the low 24 bits, so there are always six digits after the '#'.
  // They are upper case, which `expect tint` relies on when it compares.
  std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(c & 0xFFFFFF));
  return buf;
}

// Status 2 is for a line that cannot be carried out as written, status 1 for a game that did not
// behave as the line demands.
ScriptResult bad(std::string msg) { return {2, std::move(msg)}; }
ScriptResult failed(std::string msg) { return {1, std::move(msg)}; }

}  // namespace

// ---- HeadlessGame ------------------------------------------------------------------------

HeadlessGame::HeadlessGame(std::filesystem::path storeFolder, std::ostream& errors, std::vector<shell::Module> extra)
    : store_(std::move(storeFolder), errors), extra_(std::move(extra)) {}

// Members go in reverse order of declaration: the root first, then the recording platform it was
// built on, then the store lent to that platform.
HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::launch() {
  // The old root goes before the platform is replaced, because it was built on that platform and
  // its stage holds a raw pointer to the recorder.
  root_.reset();
  rec_ = std::make_unique<RecordingPlatform>(store_);
  auto modules = game::modules();
  modules.insert(modules.end(), extra_.begin(), extra_.end());
  root_ = std::make_unique<shell::GameRoot>(rec_->platform(), modules);
  // Hooked up before the root launches, so that screens shown during start-up reach the trace too.
  root_->stage().onScreenShown([rec = rec_.get()](int screen) { rec->recordScreen(screen); });
  root_->launch();
  settle();
}

// Returns how many frames were run: 0 when the stage has already stopped. The limit of 16 keeps a
// screen that never stops from hanging the run, so a return of 16 does not prove that it stopped.
int HeadlessGame::settle() {
  int frames = 0;
  while (!root_->stage().stopped() && frames < 16) {
    root_->frame();
    ++frames;
  }
  return frames;
}

// True says only that the thing was found. The tap lands on its centre point, and hit-testing
// there decides what receives it.
bool HeadlessGame::tap(std::string_view name) {
  rt::Node* n = root_->stage().find(name);
  if (!n) return false;
  const rt::Point c = n->rect().centre();
  tapAt(c.x, c.y);
  return true;
}

bool HeadlessGame::press(std::string_view name) {
  rt::Node* n = root_->stage().find(name);
  if (!n) return false;
  const rt::Point c = n->rect().centre();
  pressAt(c.x, c.y);
  return true;
}

// ---- ScriptPlayer ------------------------------------------------------------------------

ScriptPlayer::ScriptPlayer(HeadlessGame& game, std::ostream& out) : game_(game), out_(out) {}

ScriptResult ScriptPlayer::play(std::istream& in, std::string_view source) {
  std::string text;
  int lineNo = 0;
  while (std::getline(in, text)) {
    ++lineNo;
    ScriptResult r = line(text);
    if (r.status != 0) {
      // Blank and comment lines are counted as well, so the number matches the script as an editor
      // shows it. A failure reads like "door.txt:12: ...".
      r.message = std::string(source) + ":" + std::to_string(lineNo) + ": " + r.message;
      return r;
    }
  }
  return {};
}

// Must run before the input is sent. With 7 calls recorded, the mark is 7, and the first call the
// input causes has index 7, so `>= inputFrom_` takes it in and leaves the earlier ones out. Screen
// changes are not in calls() and do not shift the index.
void ScriptPlayer::markInput() { inputFrom_ = game_.rec().calls().size(); }

std::string ScriptPlayer::checkInvariants() { return brokenInvariant(game_.root()); }

ScriptResult ScriptPlayer::line(std::string_view text) {
  // A comment starts with '#' at the line's start or after a space, followed by a space or
  // the end: a tint such as #FF0000 is a value, not a comment.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '#') continue;
    const bool startsWord = i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t';
    const bool endsWord = i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\t';
    // In column 0 a '#' drops the whole line whatever follows it. Further on, "expect tint lamp
    // #FF0000 # red" keeps the tint, whose '#' has an F after it, and is cut at the second '#'.
    if (startsWord && (i == 0 || endsWord)) {
      text = text.substr(0, i);
      break;
    }
  }
  std::string_view rest = trim(text);
  if (rest.empty()) return {};
  const std::string_view cmd = word(rest);

  // An empty optional means the name is good. A name the game does not know is a bad line (2),
  // whereas a known one that is absent from the screen is a failure (1), reported once the tap has
  // been tried.
  auto needName = [&](std::string_view n) -> std::optional<ScriptResult> {
    if (n.empty()) return bad("'" + std::string(cmd) + "' needs a name");
    if (!rt::knownName(n)) return bad("no thing in the game is named " + std::string(n));
    return std::nullopt;
  };
  // Each tap or press ends here, so a broken invariant is reported at the input that brought it
  // about. An empty string from checkInvariants means that all of them hold.
  auto afterInput = [&]() -> ScriptResult {
    if (auto broken = checkInvariants(); !broken.empty()) return failed("after " + std::string(cmd) + ": " + broken);
    return {};
  };

  if (cmd == "tap" || cmd == "press") {
    const std::string_view name = word(rest);
    if (auto e = needName(name)) return *e;
    markInput();
    const bool ok = cmd == "tap" ? game_.tap(name) : game_.press(name);
    if (!ok)
      return failed(std::string(name) + " is not placed on screen " + std::to_string(game_.root().currentScreen()));
    return afterInput();
  }
  if (cmd == "tapat" || cmd == "pressat") {
    // A missing coordinate arrives as an empty word, which toNumber refuses, so one test covers
    // both absent and malformed numbers.
    auto x = toNumber(word(rest));
    auto y = toNumber(word(rest));
    if (!x || !y) return bad("'" + std::string(cmd) + "' needs two numbers X Y");
    markInput();
    if (cmd == "tapat") {
      game_.tapAt(static_cast<float>(*x), static_cast<float>(*y));
    } else {
      game_.pressAt(static_cast<float>(*x), static_cast<float>(*y));
    }
    return afterInput();
  }
  // The input mark stays where it is, so a sound that plays during these frames still counts as
  // coming from the last tap. A fraction is cut off: 2.7 runs two frames.
  if (cmd == "frames") {
    auto n = toNumber(word(rest));
    if (!n || *n < 0) return bad("'frames' needs a count");
    for (int i = 0; i < static_cast<int>(*n); ++i) game_.root().frame();
    return {};
  }
  if (cmd == "restart") {
    game_.launch();
    // The new recorder starts with empty lists, and old marks would hide its first entries. With
    // both at 0, `trace` prints the start-up, and `expect sound` covers it until the next input.
    traceFrom_ = 0;
    inputFrom_ = 0;
    return {};
  }
  if (cmd == "seed") {
    // Writes a key into the store on disk, as an earlier run would have; `restart` reads it.
    const std::string_view key = word(rest);
    auto v = toBool(word(rest));
    if (key.empty() || !v) return bad("'seed' needs KEY true|false");
    // The same store name as `expect store` opens, so a seeded key can be checked at once.
    auto store = game_.store().open("myStuff");
    if (!store) return bad("the store cannot be opened");
    store->write(key, *v);
    store->flush();
    return {};
  }
  if (cmd == "trace") {
    const auto& lines = game_.rec().trace();
    for (std::size_t i = traceFrom_; i < lines.size(); ++i) out_ << lines[i] << '\n';
    // Moving the mark makes the next `trace` print only what has come since this one.
    traceFrom_ = lines.size();
    return {};
  }
  if (cmd == "dump") {
    const std::string_view what = word(rest);
    if (!what.empty() && what != "looks") return bad("'dump' takes nothing or 'looks'");
    out_ << dump(what == "looks");
    return {};
  }
  if (cmd == "expect") return expect(rest);
  return bad("unknown command '" + std::string(cmd) + "'");
}

ScriptResult ScriptPlayer::expect(std::string_view rest) {
  auto& root = game_.root();
  auto& rec = game_.rec();
  const std::string_view what = word(rest);
  if (what.empty()) return bad("'expect' needs what to expect");

  // Fills `out` and returns nothing on success; otherwise returns the result to hand back. A
  // hidden widget's part is found through the persistent nodes, so `expect visible NAME false` can
  // hold for it.
  auto thing = [&](std::string_view name, rt::Node*& out) -> std::optional<ScriptResult> {
    if (name.empty()) return bad("'expect " + std::string(what) + "' needs a name");
    if (!rt::knownName(name)) return bad("no thing in the game is named " + std::string(name));
    out = root.stage().find(name);
    if (!out) {
      // A hidden widget's parts are still there to be asked about.
      for (const auto& p : root.stage().persistent())
        if (rt::Node* c = p->child(rt::intern(name))) { out = c; break; }
    }
    if (!out)
      return failed(std::string(name) + " is not placed on screen " + std::to_string(root.currentScreen()));
    return std::nullopt;
  };

  if (what == "screen") {
    auto n = toNumber(word(rest));
    if (!n) return bad("'expect screen' needs a number");
    // The wanted number is cut to a whole one before comparing.
    if (root.currentScreen() != static_cast<int>(*n))
      return failed("expected screen " + fmt(*n) + ", found screen " + std::to_string(root.currentScreen()));
    return {};
  }
  if (what == "flag") {
    const std::string_view name = word(rest);
    auto f = shell::flagByName(name);
    if (!f) return bad("no flag named '" + std::string(name) + "'");
    auto v = toBool(word(rest));
    if (!v) return bad("'expect flag' needs true or false");
    if (root.flag(*f) != *v)
      return failed("expected flag " + std::string(name) + " " + (*v ? "true" : "false") + ", found " +
                    (root.flag(*f) ? "true" : "false"));
    return {};
  }
  if (what == "visible" || what == "state" || what == "text" || what == "opacity" || what == "rotation" ||
      what == "tint" || what == "enabled") {
    const std::string_view name = word(rest);
    rt::Node* n = nullptr;
    if (auto e = thing(name, n)) return *e;
    const std::string label = "expected " + std::string(what) + " of " + std::string(name) + " ";
    if (what == "visible" || what == "enabled") {
      auto v = toBool(word(rest));
      if (!v) return bad("'expect " + std::string(what) + "' needs true or false");
      const bool actual = what == "visible" ? n->visible : n->tapEnabled;
      if (actual != *v) return failed(label + (*v ? "true" : "false") + ", found " + (actual ? "true" : "false"));
      return {};
    }
    if (what == "text") {
      // All that follows the name is the wanted text, inner spaces included and outer ones
      // trimmed. With nothing after the name, the text must be empty.
      if (n->text != rest) return failed(label + "'" + std::string(rest) + "', found '" + n->text + "'");
      return {};
    }
    if (what == "tint") {
      const std::string found = n->tint ? hex(*n->tint) : "NONE";
      std::string want(rest);
      // Upper case matches what hex() prints, so "#ff8000" and "#FF8000" are equal, and "none"
      // becomes the "NONE" that stands for no tint.
      for (auto& c : want) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (want != "NONE" && (want.size() != 7 || want[0] != '#')) return bad("'expect tint' needs #RRGGBB or none");
      if (want != found) return failed(label + std::string(rest) + ", found " + found);
      return {};
    }
    auto v = toNumber(word(rest));
    if (!v) return bad("'expect " + std::string(what) + "' needs a number");
    const double actual = what == "state" ? n->state : what == "opacity" ? n->opacity : n->rotation;
    // Compared exactly, with no tolerance.
    if (actual != *v) return failed(label + fmt(*v) + ", found " + fmt(actual));
    return {};
  }
  if (what == "sound" || what == "nosound") {
    std::vector<std::string> played;
    // Only plays from the last input on are kept. `sound` is content with one match among them,
    // while `nosound` needs the list to be empty.
    for (const auto& p : rec.plays())
      if (p.call >= inputFrom_) played.push_back(p.effect);
    std::string list;
    for (const auto& p : played) list += (list.empty() ? "" : ", ") + p;
    if (what == "nosound") {
      if (!played.empty()) return failed("expected no sound from the last tap, found " + list);
      return {};
    }
    const std::string_view name = word(rest);
    if (!shell::soundByName(name)) return bad("no sound effect named '" + std::string(name) + "'");
    for (const auto& p : played)
      if (p == name) return {};
    return failed("expected sound " + std::string(name) + " from the last tap, found " +
                  (list.empty() ? "none" : list));
  }
  if (what == "opened") {
    if (rest.empty()) return bad("'expect opened' needs an address");
    std::string list;
    for (const auto& [call, address] : rec.opened()) {
      if (call < inputFrom_) continue;
      if (address == rest) return {};
      // Addresses that did not match are gathered for the failure message; a match has already
      // returned.
      list += (list.empty() ? "" : ", ") + address;
    }
    return failed("expected the last tap to open " + std::string(rest) + ", found " + (list.empty() ? "none" : list));
  }
  if (what == "webview") {
    if (rest.empty()) return bad("'expect webview' needs an address or none");
    // The rectangle alone decides whether the web view is on show: without one the finding is
    // "none", even if an address was loaded. This is the present state, not limited to the last
    // input.
    const auto& rect = rec.webViewRect();
    const std::string found = rect ? rec.webViewAddress() + " over " + fmt(rect->x) + "," + fmt(rect->y) + "," +
                                         fmt(rect->w) + "x" + fmt(rect->h)
                                   : "none";
    if (rest == "none") {
      if (rect) return failed("expected no web view on show, found " + found);
      return {};
    }
    if (!rect || rec.webViewAddress() != rest)
      return failed("expected web view " + std::string(rest) + ", found " + found);
    return {};
  }
  if (what == "interstitials") {
    // How many interstitial adverts were shown since the launch.
    auto n = toNumber(word(rest));
    if (!n) return bad("'expect interstitials' needs a count");
    if (rec.interstitialsShown() != static_cast<int>(*n))
      return failed("expected " + fmt(*n) + " interstitials shown, found " + std::to_string(rec.interstitialsShown()));
    return {};
  }
  if (what == "store") {
    const std::string_view key = word(rest);
    const std::string_view want = word(rest);
    if (key.empty() || (want != "true" && want != "absent")) return bad("'expect store' needs KEY true|absent");
    // A fresh look at what is on disk, not what the game holds in memory.
    auto store = game_.store().open("myStuff");
    // A store that cannot be opened reads as absent. A key stored as false is found as "false", so
    // it satisfies neither `true` nor `absent`.
    auto v = store ? store->read(key) : std::nullopt;
    const std::string found = v ? (*v ? "true" : "false") : "absent";
    if (found != want) return failed("expected store " + std::string(key) + " " + std::string(want) + ", found " + found);
    return {};
  }
  return bad("unknown expectation '" + std::string(what) + "'");
}

namespace {

// A look's primitives, one a line, with their light: gradient fills and shadows.
void dumpLook(std::ostream& o, const rt::Look& look, std::size_t indent) {
  // Indexed by the primitive's kind, so the names must stay in the order of rt::PrimKind.
  // Attributes at their plain value, such as an alpha of 1, are left out of the line.
  static constexpr const char* kPrims[] = {"rect", "roundrect", "ellipse", "polygon", "line", "text"};
  for (const rt::Prim& p : look) {
    o << std::string(indent, ' ') << kPrims[static_cast<int>(p.kind)] << " [" << fmt(p.box.x) << ',' << fmt(p.box.y)
      << ' ' << fmt(p.box.w) << 'x' << fmt(p.box.h) << ']';
    if (p.filled && p.kind != rt::PrimKind::Line) o << " fill=" << hex(p.fill);
    if (p.strokeWidth > 0) o << " stroke=" << hex(p.stroke) << '/' << fmt(p.strokeWidth);
    if (p.alpha != 1) o << " alpha=" << fmt(p.alpha);
    if (p.kind == rt::PrimKind::Text) o << " \"" << look.text(p) << "\" size=" << fmt(p.fontSize);
    if (p.kind == rt::PrimKind::Polygon) o << " corners=" << p.count;
    if (const rt::Gradient* g = look.gradientOf(p)) {
      o << (g->kind == rt::GradientKind::Linear ? " linear(" : " radial(") << fmt(g->a.x) << ',' << fmt(g->a.y) << ' '
        << hex(g->from) << '/' << fmt(g->fromAlpha) << " -> " << fmt(g->b.x) << ',' << fmt(g->b.y) << ' ' << hex(g->to)
        << '/' << fmt(g->toAlpha) << ')';
    }
    if (const rt::Shadow* sh = look.shadowOf(p)) {
      o << " shadow(" << hex(sh->colour) << '/' << fmt(sh->alpha) << " blur=" << fmt(sh->blur) << " at "
        << fmt(sh->dx) << ',' << fmt(sh->dy) << ')';
    }
    o << '\n';
  }
}

}  // namespace

std::string ScriptPlayer::dump(bool looks) {
  auto& root = game_.root();
  rt::Scene scene;
  root.stage().buildScene(scene);
  std::ostringstream o;
  o << "screen " << scene.screen << " \"" << scene.caption << "\"\n";
  if (looks && scene.background) {
    o << "  background\n";
    dumpLook(o, *scene.background, 4);
  }
  // Indexed by the node's kind: a new kind needs its name here at the same position.
  static constexpr const char* kKinds[] = {"hotspot", "text", "picture", "widget"};
  for (const auto& t : scene.things) {
    const rt::Node& n = *t.node;
    // Depth shows as indent: a thing at depth 1 starts after 4 spaces, and its look's primitives
    // after 6.
    o << std::string(static_cast<std::size_t>(2 + 2 * t.depth), ' ') << kKinds[static_cast<int>(n.def->kind)] << ' '
      << n.name() << " [" << fmt(n.rect().x) << ',' << fmt(n.rect().y) << ' ' << fmt(n.rect().w) << 'x'
      << fmt(n.rect().h) << ']';
    if (!t.visible) o << " hidden";
    if (n.opacity != 1) o << " opacity=" << fmt(n.opacity);
    if (!n.tapEnabled) o << " disabled";
    if (n.rotation != 0) o << " rotation=" << n.rotation;
    if (n.tint) o << " tint=" << hex(*n.tint);
    if (n.def->widget) o << " state=" << n.state;
    if (n.def->kind == rt::NodeKind::Text) o << " text=\"" << n.text << '"';
    // Prints handlers in list order as "tap:a,b", and nothing at all when the list is empty.
    auto handlers = [&](const rt::HandlerList& l, const char* label) {
      if (l.size() == 0) return;
      o << ' ' << label;
      bool first = true;
      for (rt::HandlerId h : l) {
        o << (first ? "" : ",") << root.stage().handlerName(h);
        first = false;
      }
    };
    handlers(n.onTap, "tap:");
    handlers(n.onPress, "press:");
    o << '\n';
    // Hidden things get their own line but not their look.
    if (looks && t.visible) dumpLook(o, root.stage().ensureLook(n), static_cast<std::size_t>(4 + 2 * t.depth));
  }
  return o.str();
}

}  // namespace headless
