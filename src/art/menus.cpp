#include "art/menus.h"

#include <array>
#include <stdexcept>
#include <string>

#include "art/layout.h"
#include "art/prompts.h"
#include "art/props.h"

namespace art {

namespace {

// Where a video plays on the walkthrough screen; the shell places the web view over it.
constexpr rt::Rect kVideoArea{70, 45, 640, 360};

// The menus' shared places: the way back to the main menu, and each screen's heading.
constexpr rt::Rect kMenuReturn{12, 12, 112, 52};
constexpr rt::Rect kHeading{132, 12, 236, 52};
// The how-to-play card over the options screen, inside the menu column and clear of its edges.
constexpr rt::Rect kHowToPlay{10, 10, 360, 412};
// The two widgets whose art is drawn with their class, where their screens place them.
constexpr rt::Rect kResumeButton{60, 164, 260, 56};
constexpr rt::Rect kSoundButton{60, 244, 260, 56};
// On the walkthrough screen the video's frame lies over the middle of the stage and takes every
// touch there, and a close-up left open in a room still stands over the close-up area: so the
// fourteen video buttons stand round the video's corner on one grid, levels 1 to 7 along the
// top from the corner, 8 to 14 down the left side, the close button and the way back below,
// left of the banner. Each button is drawn the one size, centred in its band clear of the
// stage's edge and of the video; a finger's touch on it reaches out to both.
constexpr rt::Rect kCloseVideo{154, 414, 80, 56};
constexpr rt::Rect kWalkthroughBack{12, 414, 136, 56};
constexpr float kVideoChipW = 46, kVideoChipH = 34, kVideoPitch = 53, kVideoRow = 44;
constexpr rt::Rect videoButton(int level) {
  return level <= 7 ? rt::Rect{12 - (kVideoPitch - kVideoChipW) / 2 + static_cast<float>(level - 1) * kVideoPitch, 0,
                               kVideoPitch, kVideoArea.y}
                    : rt::Rect{0, kVideoArea.y + static_cast<float>(level - 8) * kVideoRow, kVideoArea.x, kVideoRow};
}
constexpr rt::Rect videoChip(int level) {
  const rt::Rect r = videoButton(level);
  return {r.x + (r.w - kVideoChipW) / 2, r.y + (r.h - kVideoChipH) / 2, kVideoChipW, kVideoChipH};
}

static_assert(!overlaps(kCloseVideo, kVideoArea) && !overlaps(kCloseVideo, kBannerArea) &&
              !overlaps(kCloseVideo, kOverlayArea) && kCloseVideo.inside(rt::kStage));
static_assert(!overlaps(kWalkthroughBack, kVideoArea) && !overlaps(kWalkthroughBack, kBannerArea) &&
              kWalkthroughBack.inside(rt::kStage));
static_assert(videoButton(1).x >= 0 && videoButton(7).x + videoButton(7).w <= kOverlayArea.x &&
              videoButton(14).y + videoButton(14).h <= kWalkthroughBack.y);
static_assert(videoChip(1).x == videoChip(8).x && videoChip(1).y >= 4 && videoChip(1).x >= 4, "one grid, off the edges");
static_assert(kRatingArea.inside(kMenuColumn));

// Tile i (from 0) of fourteen set four to a row, the last row's two centred under the rest.
rt::Rect gridTile(int i, float left, float top, float size, float gap) {
  const int row = i / 4, col = i % 4;
  float x = left + static_cast<float>(col) * (size + gap);
  if (row == 3) x += size + gap;
  return {x, top + static_cast<float>(row) * (size + gap), size, size};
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

// Where the lamp hangs that lights the menus: over the door, on its cord from the ceiling.
constexpr rt::Rect kDoor{480, 150, 160, 290};
constexpr rt::Point kLamp{560, 92};
// The wall and floor reach past both sides of the stage, so a wide phone shows the room.
constexpr float kLeft = -rt::kBleed, kRight = rt::kStageWidth + rt::kBleed, kWide = kRight - kLeft;

void bullet(rt::Look& out, float x, float y, rt::Rgb colour) { ellipse(out, {x, y - 3.5f, 7, 7}, colour); }

}  // namespace

rt::Look menuRoom(bool doorOpen) {
  constexpr const Palette& p = kMenuPalette;
  // Wall, dado, its rail, the cornice, the skirting and the floor, each shaded top to bottom:
  // the floor darker at the back, the mouldings lit on top.
  struct Band {
    float y, h;
    rt::Rgb top, bottom;
  };
  static constexpr Band kBands[] = {
      {kBledTop, kBledBottom - kBledTop, p.wall, p.wall},
      {300, 140, blend(p.wall, p.wood, 0.12f), blend(p.wall, p.wood, 0.22f)},
      {292, 10, blend(p.wall, p.wood, 0.2f), blend(p.wall, p.woodDark, 0.5f)},
      {0, 10, blend(p.wall, p.wood, 0.2f), blend(p.wall, p.woodDark, 0.45f)},
      {440, 8, blend(p.wood, kWhite, 0.2f), p.woodDark},
      {448, 32, blend(p.floor, p.woodDark, 0.35f), p.floor},
      {480, kBledBottom - 480, p.floor, blend(p.floor, kWhite, 0.1f)},
  };
  rt::Look out;
  for (const Band& b : kBands) {
    rect(out, {kLeft, b.y, kWide, b.h}, b.top);
    verticalFill(out, b.top, b.bottom);
  }
  for (float x = kLeft + 4; x < kRight; x += 48) rect(out, {x, 10, 16, 282}, blend(p.wall, p.wood, 0.07f));
  // The dado's panels stop short of the door; the floor's boards run from the back to the
  // bled stage's foot, fanning out from under the lamp.
  for (float x = kLeft + 14; x < kRight; x += 104)
    if (x + 82 < kDoor.x - 4 || x > kDoor.x + kDoor.w + 4) outline(out, {x, 318, 82, 104}, blend(p.wall, p.wood, 0.34f), 2, 3);
  for (float x = kLeft; x < kRight; x += 60)
    line(out, {x, 448}, {kLamp.x + (x - kLamp.x) * (1 + 0.3f * (kBledBottom - 448) / 32), kBledBottom},
         blend(p.floor, p.woodDark, 0.3f), 1);

  // The lamp's light, falling off from it to the far corners of the room.
  constexpr rt::Rgb kLight = 0xFFF3D6;
  rect(out, {kLeft, kBledTop, kWide, 440 - kBledTop}, kLight);
  radialFill(out, kLamp, 760, 520, kLight, p.woodDark, 0.25f, 0.2f);

  // The door: closed while there are rooms to go, open onto daylight at the end. Drawn a
  // shade paler than a room's, so it reads as the place, not as something to tap.
  static constexpr Palette kSoft = [] {
    Palette soft = p;
    soft.wood = blend(p.wall, p.wood, 0.65f);
    soft.woodDark = blend(p.wall, p.woodDark, 0.7f);
    return soft;
  }();
  if (doorOpen) {
    const rt::Rect way = doorLeaf(kDoor);
    rect(out, kDoor, kSoft.woodDark);
    rect(out, way, 0xCFE8F4);
    verticalFill(out, 0xBFE0F2, 0xFFF3D2);
    ellipse(out, {way.x + 70, way.y + 30, 34, 34}, 0xFFD166);
    rect(out, {way.x, way.y + 170, way.w, way.h - 170}, 0xA9D18E);
    verticalFill(out, 0xBFDDA0, 0x8DBB72);
    swungLeaf(out, kDoor, way, kSoft);
    // Daylight falls through the doorway onto the floor.
    polygon(out, {{way.x, 440}, {way.x + way.w, 440}, {way.x + way.w + 90, 480}, {way.x - 60, 480}}, 0xFFF1C4);
    linearFill(out, {0, 440}, 0xFFF1C4, {0, 480}, 0xFFF1C4, 0.8f, 0.2f);
  } else {
    add(out, door(kDoor, kSoft));
  }

  // The lamp itself, its light poured down over the door and pooled on the floor before it.
  polygon(out, {{kLamp.x - 30, kLamp.y}, {kLamp.x + 30, kLamp.y}, {kDoor.x + kDoor.w + 40, 440}, {kDoor.x - 40, 440}},
          kLight);
  linearFill(out, kLamp, kLight, {kLamp.x, 440}, kLight, 0.35f, 0);
  glow(out, {kLamp.x - 110, kLamp.y - 90, 220, 180}, kLight, 0.6f);
  glow(out, {kDoor.x - 70, 446, kDoor.w + 140, 40}, kLight, 0.5f);
  line(out, {kLamp.x, 0}, {kLamp.x, kLamp.y - 30}, p.woodDark, 2);
  // A shade lit from within: dark outside but for the side facing us, its rim and bulb aglow.
  polygon(out, {{kLamp.x - 14, kLamp.y - 32}, {kLamp.x + 14, kLamp.y - 32}, {kLamp.x + 32, kLamp.y}, {kLamp.x - 32, kLamp.y}},
          p.accent);
  horizontalFill(out, blend(p.accent, p.woodDark, 0.45f), blend(p.accent, kWhite, 0.25f));
  ellipse(out, {kLamp.x - 32, kLamp.y - 3, 64, 6}, 0xFFE2A8);
  ellipse(out, {kLamp.x - 11, kLamp.y - 2, 22, 12}, kWhite);
  return out;
}

void menuCard(rt::Look& out, rt::Rect r, float radius) {
  constexpr const Palette& p = kMenuPalette;
  roundRect(out, r, radius, p.paper, blend(p.wall, p.wood, 0.35f), 2);
  verticalFill(out, p.paper, blend(p.paper, p.wall, 0.7f));
  softShadow(out, 14, 0, 5, 0.25f);
}

namespace {

void heading(rt::Look& out, rt::Rect r, std::string_view s, float size = 32) {
  text(out, r, s, size, menuPalette().ink, rt::Align::Centre, true);
}

// The title as it stands on the main menu: the name over a small key.
void titleBlock(rt::Look& out, rt::Rect r, float size) {
  constexpr const Palette& p = kMenuPalette;
  text(out, {r.x, r.y + 2, r.w, r.h * 0.62f}, "Fourteen Rooms", size, p.ink, rt::Align::Centre, true);
  const float ky = r.y + r.h * 0.68f, kh = r.h * 0.26f;
  const float cx = r.x + r.w / 2;
  line(out, {r.x + r.w * 0.14f, ky + kh / 2}, {cx - kh * 2.0f, ky + kh / 2}, blend(p.wall, p.wood, 0.6f), 2);
  line(out, {cx + kh * 2.0f, ky + kh / 2}, {r.x + r.w * 0.86f, ky + kh / 2}, blend(p.wall, p.wood, 0.6f), 2);
  const rt::Look k = key({cx - kh * 1.5f, ky, kh * 3, kh}, p.metal);
  out.append(k);
}

// The start-up cards are shown in the menus' room before its lamp is lit: dark, but for the
// light from beyond the door, under it while it is shut, through it once it opens. The cards
// go by one display refresh each, so the room is kept to a few shapes.
rt::Look startupRoom(bool doorOpen) {
  constexpr const Palette& p = kMenuPalette;
  constexpr rt::Rgb dusk = blend(p.woodDark, 0x1E1410, 0.45f), light = 0xFFDFA0;
  constexpr rt::Rect frame{352, 92, 96, 196};
  rt::Look out;
  // The glow round the door in a few flat rings rather than a gradient: each card stands for one
  // refresh, and a full-screen gradient costs a phone's software canvas several of them.
  const rt::Rgb edge = blend(dusk, 0, 0.4f), centre = blend(dusk, p.wood, 0.3f);
  rect(out, rt::kBledStage, edge);
  constexpr int kRings = 10;
  for (int i = 0; i < kRings; ++i) {
    const float k = 1.0f - static_cast<float>(i) / kRings, t = (static_cast<float>(i) + 1) / kRings;
    ellipse(out, {400 - 560 * k, 220 - 320 * k, 1120 * k, 640 * k}, mix(edge, centre, t));
  }
  rect(out, {kLeft, 282, kWide, 8}, blend(dusk, p.wood, 0.4f));
  const float spread = doorOpen ? 170 : 90;
  if (doorOpen) {
    rect(out, frame, p.woodDark);
    rect(out, inset(frame, 8), 0xFFF6DE);
    swungLeaf(out, frame, inset(frame, 8), p);
  } else {
    add(out, door(frame, p));
  }
  // The light from beyond, wide open or a sliver under the door, fanning out over the floor.
  polygon(out, {{frame.x + 8, 288}, {frame.x + frame.w - 8, 288}, {400 + spread, 480}, {400 - spread, 480}}, light);
  linearFill(out, {0, 288}, light, {0, 470}, light, doorOpen ? 0.5f : 0.35f, 0);
  return out;
}

}  // namespace

void startupScreen(rt::ScreenDef& screen, int n) {
  constexpr const Palette& p = kMenuPalette;
  struct Card {
    const char* caption;
    std::string_view title, line;
    float size;
  };
  static constexpr Card kCards[] = {
      {"Title card", "Fourteen Rooms", "an escape-room adventure", 52},
      {"Studio card", "Fourteen Rooms Studio", "presents", 36},
      {"Loading", "Loading the rooms", "", 36},
      {"Ready to play", "Ready", "Find the way out of every room", 36},
  };
  if (n < 1 || n > 4) throw std::out_of_range("no such start-up screen");
  const Card& card = kCards[n - 1];
  screen.things.clear();
  screen.caption = card.caption;
  screen.background = startupRoom(n == 4);
  rt::Look& out = screen.background;
  text(out, {60, 298, 680, 60}, card.title, card.size, p.paper, rt::Align::Centre, true);
  text(out, {60, 358, 680, 28}, card.line, 20, blend(p.paper, p.wood, 0.35f), rt::Align::Centre);
  if (n == 1) add(out, key({355, 392, 90, 30}, p.metal));
  // Fourteen small doors, the first ones lit: a loading bar in the game's own terms.
  for (int i = 0; n == 3 && i < 14; ++i)
    roundRect(out, {222 + static_cast<float>(i) * 26, 372, 18, 28}, 3, i < 9 ? p.metal : blend(p.woodDark, p.wood, 0.4f));
}

void resumePanel(rt::WidgetClass& cls) {
  prepareStates(cls, 1, "resume_mc_326");
  cls.states[0].parts = {rt::hotspot("resume_btn", kResumeButton, button(kResumeButton, "Resume"))};
}

void mainMenu(rt::ScreenDef& screen, const rt::WidgetClass& resumePanelClass) {
  screen.caption = "Main menu";
  screen.background = menuRoom(false);
  rt::Look& bg = screen.background;
  menuCard(bg, {36, 90, 308, 334});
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
  screen.background = menuRoom(false);
  heading(screen.background, kHeading, "Levels");

  std::array<rt::Rect, 15> tiles{};  // by level number
  for (int level = 1; level <= 14; ++level)
    tiles[static_cast<std::size_t>(level)] = gridTile(level - 1, 28, 78, 72, 12);
  // The card keeps clear of the banner below it as of the stage's edges.
  menuCard(screen.background, {10, 68, 360, 344});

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
  constexpr const Palette& p = kMenuPalette;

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
  constexpr float kLine = 20, kPointGap = 6, kTextX = 36, kTop = 70;
  rt::Look words;
  float y = kTop;
  for (const auto& point : kPoints) {
    bullet(words, 20, y + kLine / 2, p.accent);
    for (std::string_view s : point) {
      if (s.empty()) continue;
      text(words, {kTextX, y, kHowToPlay.x + kHowToPlay.w - 8 - kTextX, kLine}, s, 16, p.ink, rt::Align::Left);
      y += kLine;
    }
    y += kPointGap;
  }
  const rt::Rect area{kHowToPlay.x + 2, kTop - 4, kHowToPlay.w - 4, y - kTop + 4};
  const rt::Rect close{110, kHowToPlay.y + kHowToPlay.h - 62, 160, 50};
  static_assert(kHowToPlay.inside(kMenuColumn));
  cls.states[0].parts = {
      rt::picture("htp_text", area, std::move(words)),
      rt::hotspot("closehtp_btn", close, button(close, "Close")),
  };
}

void soundTogglePanel(rt::WidgetClass& cls) {
  prepareStates(cls, 2, "soundfx_mc_347");
  constexpr const Palette& p = kMenuPalette;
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
  screen.background = menuRoom(false);
  heading(screen.background, kHeading, "Options");
  menuCard(screen.background, {36, 90, 308, 226});

  const rt::Rect how{60, 100, 260, 56};
  const rt::Rect more{60, 172, 260, 56};
  constexpr const Palette& p = kMenuPalette;
  rt::Look card;
  // A card clear of the stage's edges; the panel still takes every tap on the menu column.
  menuCard(card, kHowToPlay, 16);
  outline(card, inset(kHowToPlay, 1.5f), p.wood, 3, 15);
  heading(card, {kHowToPlay.x, kHowToPlay.y + 6, kHowToPlay.w, 40}, "How to play", 28);
  line(card, {60, kHowToPlay.y + 50}, {320, kHowToPlay.y + 50}, blend(p.paper, p.wood, 0.5f), 2);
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
  constexpr const Palette& p = kMenuPalette;
  screen.caption = "Walkthroughs";
  screen.background = menuRoom(false);
  rt::Look& bg = screen.background;
  // The videos play on a screen pulled down from its case under the ceiling, lit like the
  // rest of the room from the lamp at the upper right; named while no video plays there.
  const rt::Rect& v = kVideoArea;
  rect(bg, v, kWhite);
  linearFill(bg, {v.x + v.w, v.y}, kWhite, {v.x, v.y + v.h}, blend(p.paper, p.wall, 0.8f));
  softShadow(bg, 12, 0, 5, 0.25f);
  outline(bg, inset(v, 1.5f), blend(p.ink, p.wall, 0.4f), 3);
  roundRect(bg, {v.x - 8, v.y, v.w + 16, 10}, 5, p.woodDark);
  verticalFill(bg, blend(p.woodDark, kWhite, 0.3f), p.woodDark);
  roundRect(bg, {v.x - 4, v.y + v.h - 4, v.w + 8, 9}, 4, p.woodDark);
  roundRect(bg, {v.x + v.w / 2 - 10, v.y + v.h + 5, 20, 12}, 5, p.woodDark);
  heading(bg, {v.x, v.y + 120, v.w, 52}, "Walkthroughs", 36);
  text(bg, {v.x, v.y + 178, v.w, 30}, "Choose a level to watch it played", 20, blend(p.ink, p.paper, 0.3f),
       rt::Align::Centre);

  screen.things.clear();
  screen.things.push_back(rt::hotspot("menuw_btn", kWalkthroughBack, menuButton(kWalkthroughBack)));
  for (int level = 1; level <= 14; ++level) {
    const rt::Rect r = videoChip(level);
    // The number beside a small play mark: these buttons play a video, the level select's a level.
    rt::Look look = button(r, "");
    const float face = r.h - 4;
    polygon(look, {{r.x + 5, r.y + face / 2 - 5}, {r.x + 13, r.y + face / 2}, {r.x + 5, r.y + face / 2 + 5}}, p.paper);
    text(look, {r.x + 15, r.y, r.w - 17, face}, std::to_string(level), level < 10 ? 20 : 18, p.paper,
         rt::Align::Centre, true);
    screen.things.push_back(rt::hotspot(numbered("wth", level, "_btn"), videoButton(level), std::move(look)));
  }
  screen.things.push_back(rt::hotspot("close_button", kCloseVideo, closeButton(kCloseVideo)));
}

void ratingWidget(rt::WidgetClass& cls) {
  prepareStates(cls, 6, "rating_mc_468");
  // Five stars of a finger's size fill the widget's place exactly, so the row is as centred
  // on the prompt's card as that place is.
  constexpr float kStar = 52, kGap = 12;
  static_assert(5 * kStar + 4 * kGap == kRatingArea.w && kStar <= kRatingArea.h);
  std::array<rt::Rect, 5> stars{};
  for (std::size_t i = 0; i < stars.size(); ++i)
    stars[i] = {kRatingArea.x + static_cast<float>(i) * (kStar + kGap), kRatingArea.y + (kRatingArea.h - kStar) / 2,
                kStar, kStar};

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
