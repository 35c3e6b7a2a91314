#include "assets/art/menus.h"

#include <array>
#include <stdexcept>
#include <string>

#include "assets/art/layout.h"
#include "assets/art/props.h"

namespace art {

namespace {

// Where a video plays on the walkthrough screen; the shell places the web view over it.
constexpr rt::Rect kVideoArea{70, 45, 640, 360};
// The rate prompt places the rating widget inside this rectangle.
constexpr rt::Rect kRatingArea{40, 200, 320, 64};

// The menus' shared places: the way back to the main menu, and each screen's heading.
constexpr rt::Rect kMenuReturn{12, 12, 112, 52};
constexpr rt::Rect kHeading{132, 12, 236, 52};
// The two widgets whose art is drawn with their class, where their screens place them.
constexpr rt::Rect kResumeButton{60, 164, 260, 56};
constexpr rt::Rect kSoundButton{60, 244, 260, 56};
// On the walkthrough screen the video's frame lies over the middle of the stage and takes every
// touch there, and a close-up left open in a room still stands over the close-up area: so the
// fourteen video buttons stand above the video left of that area (levels 1 to 7) and down its
// left side (levels 8 to 14), the close button and the way back below it, left of the banner.
constexpr rt::Rect kCloseVideo{154, 414, 80, 56};
constexpr rt::Rect kWalkthroughBack{8, 414, 140, 56};
constexpr rt::Rect videoButton(int level) {
  return level <= 7 ? rt::Rect{6 + static_cast<float>(level - 1) * 54, 0, 48, 44}
                    : rt::Rect{6, 50 + static_cast<float>(level - 8) * 50, 58, 44};
}

constexpr bool overlaps(const rt::Rect& a, const rt::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
static_assert(!overlaps(kCloseVideo, kVideoArea) && !overlaps(kCloseVideo, kBannerArea) &&
              !overlaps(kCloseVideo, kOverlayArea) && kCloseVideo.inside(rt::kStage));
static_assert(!overlaps(kWalkthroughBack, kVideoArea) && !overlaps(kWalkthroughBack, kBannerArea) &&
              kWalkthroughBack.inside(rt::kStage));
static_assert(videoButton(1).y + videoButton(1).h <= kVideoArea.y &&
              videoButton(7).x + videoButton(7).w <= kOverlayArea.x &&
              videoButton(8).x + videoButton(8).w <= kVideoArea.x &&
              videoButton(14).y + videoButton(14).h <= kWalkthroughBack.y);
static_assert(kRatingArea.inside(kMenuColumn));

// Tile i (from 0) of fourteen set four to a row, the last row's two centred under the rest.
rt::Rect gridTile(int i, float left, float top, float size, float gap) {
  const int row = i / 4, col = i % 4;
  float x = left + static_cast<float>(col) * (size + gap);
  if (row == 3) x += size + gap;
  return {x, top + static_cast<float>(row) * (size + gap), size, size};
}

std::string numbered(std::string_view stem, int n, std::string_view tail = "") {
  std::string s(stem);
  s += std::to_string(n);
  s += tail;
  return s;
}

rt::Look concat(rt::Look a, const rt::Look& b) {
  a.append(b);
  return a;
}

// A class arrives with its states made by the shell, or with none: then the art makes them.
// The shell's scripts and bindings are left exactly as they are.
void prepareStates(rt::WidgetClass& cls, std::size_t count, std::string_view name) {
  if (cls.name.empty()) cls.name = name;
  if (cls.states.empty()) cls.states.resize(count);
  if (cls.states.size() != count)
    throw std::logic_error(cls.name + " has " + std::to_string(cls.states.size()) + " states; its art draws " +
                           std::to_string(count));
}

// The wall every menu stands in front of: warm, plain plaster over a skirting board, with a
// faint stripe so it does not read as an empty page. The right-hand side stays quiet, since
// the item bar and the close-ups may stand there.
rt::Look menuWall() {
  const Palette& p = menuPalette();
  rt::Look out;
  rect(out, rt::kStage, p.wall);
  const rt::Rgb stripe = mix(p.wall, p.wood, 0.07f);
  for (float x = 20; x < rt::kStageWidth; x += 48) rect(out, {x, 0, 16, 440}, stripe);
  // A door drawn barely darker than the wall: the room beyond the menu, kept too faint to
  // look like something to tap.
  Palette faint = p;
  faint.woodDark = mix(p.wall, p.woodDark, 0.14f);
  faint.wood = mix(p.wall, p.wood, 0.12f);
  faint.metal = mix(p.wall, p.metal, 0.3f);
  out = concat(std::move(out), door({490, 160, 150, 280}, faint));
  rect(out, {0, 440, rt::kStageWidth, 8}, p.wood);
  rect(out, {0, 448, rt::kStageWidth, 32}, p.floor);
  line(out, {0, 448}, {rt::kStageWidth, 448}, p.woodDark, 1.5f);
  return out;
}

// A soft card behind a menu's column of buttons.
void columnCard(rt::Look& out, rt::Rect r) {
  const Palette& p = menuPalette();
  roundRect(out, {r.x, r.y + 3, r.w, r.h}, 18, mix(p.wall, p.woodDark, 0.12f));
  roundRect(out, r, 18, p.paper, mix(p.wall, p.wood, 0.35f), 2);
}

void heading(rt::Look& out, rt::Rect r, std::string_view s, float size = 32) {
  text(out, r, s, size, menuPalette().ink, rt::Align::Centre, true);
}

// The title as it stands on the main menu: the name over a small key.
void titleBlock(rt::Look& out, rt::Rect r, float size) {
  const Palette& p = menuPalette();
  text(out, {r.x, r.y + 2, r.w, r.h * 0.62f}, "Fourteen Rooms", size, p.ink, rt::Align::Centre, true);
  const float ky = r.y + r.h * 0.68f, kh = r.h * 0.26f;
  const float cx = r.x + r.w / 2;
  line(out, {r.x + r.w * 0.14f, ky + kh / 2}, {cx - kh * 2.0f, ky + kh / 2}, mix(p.wall, p.wood, 0.6f), 2);
  line(out, {cx + kh * 2.0f, ky + kh / 2}, {r.x + r.w * 0.86f, ky + kh / 2}, mix(p.wall, p.wood, 0.6f), 2);
  const rt::Look k = key({cx - kh * 1.5f, ky, kh * 3, kh}, p.metal);
  out.append(k);
}

void startupCard(rt::Look& out, std::string_view line1, std::string_view line2) {
  const Palette& p = menuPalette();
  text(out, {100, 310, 600, 48}, line1, 34, p.paper, rt::Align::Centre, true);
  if (!line2.empty()) text(out, {100, 362, 600, 30}, line2, 20, mix(p.paper, p.wood, 0.35f), rt::Align::Centre);
}

// The dark warm room the start-up cards are shown in: a door at the back, its floor in front.
rt::Look startupRoom(bool doorOpen) {
  const Palette& p = menuPalette();
  rt::Look out;
  const rt::Rgb dusk = mix(p.woodDark, 0x1E1410, 0.45f);
  rect(out, rt::kStage, dusk);
  rect(out, {0, 288, rt::kStageWidth, 192}, mix(dusk, p.wood, 0.22f));
  rect(out, {0, 282, rt::kStageWidth, 8}, mix(dusk, p.wood, 0.4f));
  const rt::Rect frame{352, 92, 96, 196};
  if (doorOpen) {
    // Daylight beyond the open door, spilling onto the floor.
    polygon(out, {{frame.x + 8, frame.y + frame.h}, {frame.x + frame.w - 8, frame.y + frame.h}, {560, 480}, {240, 480}},
            p.metal);
    out.back().alpha = 0.16f;
    rect(out, frame, p.woodDark);
    rect(out, {frame.x + 8, frame.y + 8, frame.w - 16, frame.h - 8}, mix(p.metal, 0xFFFFFF, 0.6f));
    polygon(out,
            {{frame.x + 8, frame.y + 8},
             {frame.x + 34, frame.y + 20},
             {frame.x + 34, frame.y + frame.h - 10},
             {frame.x + 8, frame.y + frame.h}},
            p.wood);
  } else {
    out = concat(std::move(out), door(frame, p));
  }
  return out;
}

void bullet(rt::Look& out, float x, float y, rt::Rgb colour) { ellipse(out, {x, y - 3.5f, 7, 7}, colour); }

}  // namespace

void startupScreen(rt::ScreenDef& screen, int n) {
  const Palette& p = menuPalette();
  screen.things.clear();
  switch (n) {
    case 1: {
      screen.caption = "Title card";
      screen.background = startupRoom(false);
      rt::Look& out = screen.background;
      text(out, {60, 306, 680, 64}, "Fourteen Rooms", 52, p.paper, rt::Align::Centre, true);
      text(out, {60, 370, 680, 30}, "an escape-room adventure", 20, mix(p.paper, p.wood, 0.35f), rt::Align::Centre);
      out = concat(std::move(out), key({346, 412, 108, 36}, p.metal));
      break;
    }
    case 2:
      screen.caption = "Studio card";
      screen.background = startupRoom(false);
      startupCard(screen.background, "Fourteen Rooms Studio", "presents");
      break;
    case 3: {
      screen.caption = "Loading";
      screen.background = startupRoom(false);
      rt::Look& out = screen.background;
      startupCard(out, "Loading the rooms", "");
      // Fourteen small doors, the first ones lit: a loading bar in the game's own terms.
      for (int i = 0; i < 14; ++i) {
        const float x = 400 - 14 * 26 / 2.0f + static_cast<float>(i) * 26 + 4;
        const rt::Rgb c = i < 9 ? p.metal : mix(p.woodDark, p.wood, 0.4f);
        roundRect(out, {x, 380, 18, 28}, 3, c);
      }
      break;
    }
    case 4:
      screen.caption = "Ready to play";
      screen.background = startupRoom(true);
      startupCard(screen.background, "Ready", "Find the way out of every room");
      break;
    default:
      throw std::out_of_range("no start-up screen " + std::to_string(n));
  }
}

void resumePanel(rt::WidgetClass& cls) {
  prepareStates(cls, 1, "resume_mc_326");
  cls.states[0].parts = {rt::hotspot("resume_btn", kResumeButton, button(kResumeButton, "Resume"))};
}

void mainMenu(rt::ScreenDef& screen, const rt::WidgetClass& resumePanelClass) {
  screen.caption = "Main menu";
  screen.background = menuWall();
  rt::Look& bg = screen.background;
  columnCard(bg, {36, 90, 308, 334});
  titleBlock(bg, {10, 14, 360, 72}, 36);

  // Resume sits straight under Play: the two ways into a game belong together.
  screen.things = {
      rt::hotspot("play_btn", {60, 100, 260, 56}, button({60, 100, 260, 56}, "Play")),
      rt::widgetNode("resume_mc", kResumeButton, resumePanelClass),
      rt::hotspot("levelselect_btn", {60, 228, 260, 56}, button({60, 228, 260, 56}, "Levels")),
      rt::hotspot("options_btn", {60, 292, 260, 56}, button({60, 292, 260, 56}, "Options")),
      rt::hotspot("walkthroughs_btn", {60, 356, 260, 56}, button({60, 356, 260, 56}, "Walkthroughs")),
  };
}

void levelSelect(rt::ScreenDef& screen) {
  screen.caption = "Level select";
  screen.background = menuWall();
  heading(screen.background, kHeading, "Levels");

  std::array<rt::Rect, 15> tiles{};  // by level number
  for (int level = 1; level <= 14; ++level)
    tiles[static_cast<std::size_t>(level)] = gridTile(level - 1, 20, 76, 76, 12);
  columnCard(screen.background, {10, 68, 360, 358});

  screen.things.clear();
  screen.things.push_back(rt::hotspot("menu2_btn", kMenuReturn, menuButton(kMenuReturn)));
  for (int level = 1; level <= 14; ++level) {
    const rt::Rect r = tiles[static_cast<std::size_t>(level)];
    screen.things.push_back(rt::hotspot(numbered("lvl", level, "_btn"), r, button(r, std::to_string(level))));
  }
  // The locks come after every tile so that each lies above its own.
  for (int level = 2; level <= 14; ++level) {
    const rt::Rect r = tiles[static_cast<std::size_t>(level)];
    screen.things.push_back(rt::hotspot(numbered("xlevel", level, "_btn"), r, padlock(r)));
  }
}

void howToPlayPanel(rt::WidgetClass& cls) {
  prepareStates(cls, 1, "howtoplay_mc_350");
  const Palette& p = menuPalette();

  // Each point as the lines it is set in; the lines are short enough for the widest faces.
  static constexpr std::array<std::array<std::string_view, 3>, 7> kPoints = {{
      {"Tap things to look closer, open", "them and take what you find.", ""},
      {"Items go into the bar on the right.", "", ""},
      {"Tap an item to select it (it lights", "up), then tap where to use it.", "Tap it again to put it away."},
      {"Some items open a close-up.", "", ""},
      {"Find the codes hidden in each room", "for its locks and keypads.", ""},
      {"The door takes you to the next level.", "", ""},
      {"Menu (top left) returns to the menu;", "Resume brings you back.", ""},
  }};
  constexpr float kLine = 20, kPointGap = 6, kTextX = 36, kTop = 62;
  rt::Look words;
  float y = kTop;
  for (const auto& point : kPoints) {
    bullet(words, 20, y + kLine / 2, p.accent);
    for (std::string_view s : point) {
      if (s.empty()) continue;
      text(words, {kTextX, y, 368 - kTextX, kLine}, s, 16, p.ink, rt::Align::Left);
      y += kLine;
    }
    y += kPointGap;
  }
  const rt::Rect area{12, kTop - 4, 356, y - kTop + 4};
  const rt::Rect close{110, 364, 160, 52};
  cls.states[0].parts = {
      rt::picture("htp_text", area, std::move(words)),
      rt::hotspot("closehtp_btn", close, button(close, "Close")),
  };
}

void soundTogglePanel(rt::WidgetClass& cls) {
  prepareStates(cls, 2, "soundfx_mc_347");
  const Palette& p = menuPalette();
  const rt::Rect r = kSoundButton;
  // The speaker shows the sound as it is now; the label sits beside it, clear of the icon.
  auto look = [&](std::string_view label, bool on) {
    rt::Look out = concat(button(r, ""), speaker({r.x + 16, r.y + 8, 36, 36}, on, p.paper));
    text(out, {r.x + 56, r.y, r.w - 72, r.h - 4}, label, 24, p.paper, rt::Align::Centre, true);
    return out;
  };
  cls.states[0].parts = {rt::hotspot("soundfxoff_btn", r, look("Sound: ON", true))};
  cls.states[1].parts = {rt::hotspot("soundfxon_btn", r, look("Sound: OFF", false))};
}

void optionsScreen(rt::ScreenDef& screen, const rt::WidgetClass& howToPlay, const rt::WidgetClass& soundToggle) {
  screen.caption = "Options";
  screen.background = menuWall();
  heading(screen.background, kHeading, "Options");
  columnCard(screen.background, {36, 90, 308, 226});

  const rt::Rect how{60, 100, 260, 56};
  const rt::Rect more{60, 172, 260, 56};
  const Palette& p = menuPalette();
  rt::Look card;
  // Inset by half the outline, so the whole outline lies on the stage.
  roundRect(card, {kMenuColumn.x + 1.5f, kMenuColumn.y + 1.5f, kMenuColumn.w - 3, kMenuColumn.h - 3}, 16, p.paper,
            p.wood, 3);
  heading(card, {12, 10, 356, 40}, "How to play", 28);
  line(card, {60, 52}, {320, 52}, mix(p.paper, p.wood, 0.5f), 2);
  rt::NodeDef panel = rt::widgetNode("howtoplay_mc", kMenuColumn, howToPlay, std::move(card));
  // The panel covers the whole menu column and swallows taps on its backdrop, so while it is
  // up nothing beneath it takes a tap.
  panel.blocksTaps = true;

  screen.things = {
      rt::hotspot("menu2_btn", kMenuReturn, menuButton(kMenuReturn)),
      rt::hotspot("howtoplay_btn", how, button(how, "How to play")),
      rt::hotspot("othergames_btn", more, button(more, "More games")),
      rt::widgetNode("soundfx_mc", kSoundButton, soundToggle),
      std::move(panel),
  };
}

void walkthroughScreen(rt::ScreenDef& screen) {
  const Palette& p = menuPalette();
  screen.caption = "Walkthroughs";
  screen.background = menuWall();
  rt::Look& bg = screen.background;
  // The video's place, named while no video plays there.
  columnCard(bg, kVideoArea);
  heading(bg, {kVideoArea.x, kVideoArea.y + 120, kVideoArea.w, 52}, "Walkthroughs", 36);
  text(bg, {kVideoArea.x, kVideoArea.y + 178, kVideoArea.w, 30}, "Choose a level to watch it played", 20,
       mix(p.ink, p.paper, 0.3f), rt::Align::Centre);

  screen.things.clear();
  screen.things.push_back(rt::hotspot("menuw_btn", kWalkthroughBack, menuButton(kWalkthroughBack)));
  for (int level = 1; level <= 14; ++level) {
    const rt::Rect r = videoButton(level);
    // The number beside a small play mark: these buttons play a video, the level select's a level.
    rt::Look look = button(r, "");
    const float face = r.h - 4;
    polygon(look, {{r.x + 5, r.y + face / 2 - 5}, {r.x + 13, r.y + face / 2}, {r.x + 5, r.y + face / 2 + 5}}, p.paper);
    text(look, {r.x + 15, r.y, r.w - 17, face}, std::to_string(level), level < 10 ? 20 : 18, p.paper,
         rt::Align::Centre, true);
    screen.things.push_back(rt::hotspot(numbered("wth", level, "_btn"), r, std::move(look)));
  }
  screen.things.push_back(rt::hotspot("close_button", kCloseVideo, closeButton(kCloseVideo)));
}

void ratingWidget(rt::WidgetClass& cls) {
  prepareStates(cls, 6, "rating_mc_468");
  constexpr float kStar = 60, kGap = 5;
  std::array<rt::Rect, 5> stars{};
  for (std::size_t i = 0; i < stars.size(); ++i)
    stars[i] = {kRatingArea.x + static_cast<float>(i) * (kStar + kGap), kRatingArea.y + 2, kStar, kStar};

  cls.common.clear();
  for (std::size_t i = 0; i < stars.size(); ++i)
    cls.common.push_back(
        rt::hotspot(numbered("star", static_cast<int>(i) + 1, "_btn"), stars[i], star(stars[i], false)));
  for (std::size_t k = 0; k < cls.states.size(); ++k) {
    auto& parts = cls.states[k].parts;
    parts.clear();
    for (std::size_t i = 0; i < k; ++i)
      parts.push_back(rt::picture(numbered("star", static_cast<int>(i) + 1, "_lit"), stars[i], star(stars[i], true)));
  }
}

}  // namespace art
