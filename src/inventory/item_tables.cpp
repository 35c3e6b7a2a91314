// The items of the fourteen rooms, one table per room: (a) the items with their stages,
// (b) the selection group, (c) the stage rules. Within a room the items stand in bar order.
// A stage's `hides` lists the close-ups that its focusItem closes; a close-up of the room named
// neither there nor in `shows` is left as it is.
#include "inventory/tables.h"

namespace inventory {

namespace {

using enum Flag;
using enum Item;
using enum Overlay;
using enum Kind;
using enum Sound;

// Each item row is positional: item, widget class, found flags, focus flag, used flag, stages.
// Focus and used flag have the same type, so swapping them still compiles as a row; the selection
// group check below is what stops it. Within a rule, the fuller flag sets stand before their
// subsets, and that order matters. With iChoc1_5 and iChoc2_5 set, three tests of Choc_5 fit: both
// pieces (stage 3), the first alone (1) and the second alone (2). Stage 3 stands first. A
// `.otherwise` of std::nullopt means that no stage is given when no test fits.
constexpr RoomTable kTables[] = {
  // ---- room 1 ---------------------------------------------------------------------------------
  {
      .room = "1",
      .items =
          {
              {CD_1, "CD_1_31", {iCD_1}, focusCD_1, testCD_1, {{.prefix = "CD1"}}},
              {Key1_1, "Key1_1_25", {ikey1_1}, focusKey1_1, testKey1_1, {{.prefix = "Key1"}}},
              {Key2_1, "Key2_1_28", {ikey2_1}, focusKey2_1, testKey2_1, {{.prefix = "Key2"}}},
          },
      .selectionGroup = {focusCD_1, focusKey1_1, focusKey2_1},
      .rules = {},
  },

  // ---- room 2 ---------------------------------------------------------------------------------
  {
      .room = "2",
      .items =
          {
              {Key_2, "Key_2_40", {iKey_2}, focusKey_2, testKey_2, {{.prefix = "Key2g"}}},
              {Scissors_2, "Scissors_2_34", {iScissors_2}, focusScissors_2, testScissors_2, {{.prefix = "Scissors2"}}},
              {Tool_2, "Tool_2_37", {iTool_2}, focusTool_2, testTool_2, {{.prefix = "Tool2"}}},
          },
      .selectionGroup = {focusKey_2, focusScissors_2, focusTool_2},
      .rules = {},
  },

  // ---- room 3 ---------------------------------------------------------------------------------
  // Selecting Key_3, Screw_3 or Wire_3 closes the washed cloth's close-up through Cloth_3's rule.
  {
      .room = "3",
      .items =
          {
              {Cloth_3, "Cloth_3_46", {iCloth_3}, focusCloth_3, testCloth_3,
               {{.prefix = "Cloth3"},
                {.prefix = "Cloth3b", .kind = Examine, .shows = Shows{exCloth_3, state(1)}}}},
              {Key_3, "Key_3_51", {iKey_3}, focusKey_3, testKey_3, {{.prefix = "Key3"}}},
              {Screw_3, "Screw_3_54", {iScrew1_3, iScrew2_3}, focusScrew_3, testScrew_3,
               {{.prefix = "Screw3b", .kind = HighlightOnly},
                {.prefix = "Screw3", .kind = HighlightOnly},
                {.prefix = "Screw3c"}}},
              {Wire_3, "Wire_3_43", {iWire_3}, focusWire_3, testWire_3, {{.prefix = "Wire3"}}},
          },
      .selectionGroup = {focusCloth_3, focusKey_3, focusScrew_3, focusWire_3},
      .rules =
          {
              {.item = Cloth_3, .tests = {{{testCloth_3}, 2, exCloth_3}}, .otherwise = 1},
              {.item = Screw_3,
               .tests = {{{iScrew1_3, iScrew2_3}, 3}, {{iScrew1_3}, 1}, {{iScrew2_3}, 2}},
               .otherwise = std::nullopt},
          },
  },

  // ---- room 4 ---------------------------------------------------------------------------------
  {
      .room = "4",
      .items =
          {
              {Bat_4, "Bat_4_73", {iBat1_4, iBat2_4}, focusBat_4, testBat_4,
               {{.prefix = "Bat14", .kind = HighlightOnly}, {.prefix = "Bat24"}}},
              {Card_4, "Card_4_70", {iCard_4}, focusCard_4, testCard_4, {{.prefix = "Card4"}}},
              {Hammer_4, "Hammer_4_67", {iHammer_4}, focusHammer_4, testHammer_4, {{.prefix = "Hammer4"}}},
              {Key1_4, "Key1_4_64", {iKey1_4}, focusKey1_4, testKey1_4, {{.prefix = "Key14"}}},
              {Key2_4, "Key2_4_78", {iKey2_4}, focusKey2_4, testKey2_4, {{.prefix = "Key24"}}},
              {Pencil_4, "Pencil_4_61", {iPencil_4}, focusPencil_4, testPencil_4, {{.prefix = "Pencil4"}}},
          },
      .selectionGroup = {focusBat_4, focusCard_4, focusHammer_4, focusKey1_4, focusKey2_4, focusPencil_4},
      .rules =
          {
              {.item = Bat_4, .tests = {{{iBat1_4, iBat2_4}, 2}}, .otherwise = 1, .pickUpOnlyWhenComplete = true},
          },
  },

  // ---- room 5 ---------------------------------------------------------------------------------
  // The cloth is used on the chocolate's close-up, so selecting it leaves exChoc_5 open.
  {
      .room = "5",
      .items =
          {
              {Card_5, "Card_5_87", {iCard_5}, focusCard_5, testCard_5, {{.prefix = "Card5", .hides = {exChoc_5}}}},
              {Choc_5, "Choc_5_96", {iChoc1_5, iChoc2_5, iChoc3_5}, focusChoc_5, testChoc_5,
               {{.prefix = "Choc15", .kind = HighlightOnly},
                {.prefix = "Choc25", .kind = HighlightOnly},
                {.prefix = "Choc35"},
                {.prefix = "Choc45", .kind = Examine, .shows = Shows{exChoc_5, std::nullopt}},
                {.prefix = "Choc55", .kind = Examine, .shows = Shows{exChoc_5, state(2)}}}},
              {Cloth_5, "Cloth_5_84", {iCloth_5}, focusCloth_5, testCloth_5, {{.prefix = "Cloth5"}}},
              {Coins_5, "Coins_5_93", {iCoin1_5, iCoin2_5, iCoin3_5, iCoin4_5}, focusCoins_5, testCoins_5,
               {{.prefix = "Coins5", .kind = UsableAtFour, .hides = {exChoc_5}}}},
              {Key_5, "Key_5_81", {iKey_5}, focusKey_5, testKey_5, {{.prefix = "Key5", .hides = {exChoc_5}}}},
              {Knife_5, "Knife_5_90", {iKnife_5}, focusKnife_5, testKnife_5, {{.prefix = "Knife5", .hides = {exChoc_5}}}},
          },
      .selectionGroup = {focusCard_5, focusChoc_5, focusCloth_5, focusCoins_5, focusKey_5, focusKnife_5},
      .rules =
          {
              {.item = Choc_5,
               .tests = {{{iChoc1_5, iChoc2_5, iChoc3_5, testCloth_5}, 5},
                         {{iChoc1_5, iChoc2_5, iChoc3_5}, 4},
                         {{iChoc1_5, iChoc2_5}, 3},
                         {{iChoc1_5}, 1},
                         {{iChoc2_5}, 2}},
               .otherwise = std::nullopt},
          },
  },

  // ---- room 6 ---------------------------------------------------------------------------------
  {
      .room = "6",
      .items =
          {
              {Flash_6, "Flash_6_119", {iFlash_6, iSD_6}, focusFlash_6, testFlash_6,
               {{.prefix = "Flash6", .kind = HighlightOnly, .hides = {exPaper_6}},
                {.prefix = "Flash6c", .kind = HighlightOnly, .hides = {exPaper_6}},
                {.prefix = "Flash6b", .hides = {exPaper_6}}}},
              {Ink_6, "Ink_6_113", {iInk_6}, focusInk_6, testInk_6, {{.prefix = "Ink6", .hides = {exPaper_6}}}},
              {Key1_6, "Key1_6_107", {iKey1_6}, focusKey1_6, testKey1_6, {{.prefix = "Key16", .hides = {exPaper_6}}}},
              {Key2_6, "Key2_6_110", {iKey2_6}, focusKey2_6, testKey2_6, {{.prefix = "Key26", .hides = {exPaper_6}}}},
              {Paper_6, "Paper_6_116", {iPaper_6}, std::nullopt, std::nullopt,
               {{.prefix = "Paper6", .kind = Examine, .sound = sndPaper, .shows = Shows{exPaper_6, state(1)}}}},
          },
      .selectionGroup = {focusFlash_6, focusInk_6, focusKey1_6, focusKey2_6},
      .rules =
          {
              {.item = Flash_6, .tests = {{{iSD_6, iFlash_6}, 3}, {{iSD_6}, 2}}, .otherwise = 1},
          },
  },

  // ---- room 7 ---------------------------------------------------------------------------------
  {
      .room = "7",
      .items =
          {
              {Cutter_7, "Cutter_7_129", {iCutter1_7, iCutter2_7}, focusCutter_7, testCutter_7,
               {{.prefix = "Cutter7", .kind = HighlightOnly},
                {.prefix = "Cutter7b", .kind = HighlightOnly},
                {.prefix = "Cutter7c"}}},
              {Key1_7, "Key1_7_126", {iKey1_7}, focusKey1_7, testKey1_7, {{.prefix = "Key17"}}},
              {Key2_7, "Key2_7_139", {iKey2_7}, focusKey2_7, testKey2_7, {{.prefix = "Key27"}}},
              {Pliers_7, "Pliers_7_136", {iPliers_7}, focusPliers_7, testPliers_7, {{.prefix = "Pliers7"}}},
          },
      .selectionGroup = {focusCutter_7, focusKey1_7, focusKey2_7, focusPliers_7},
      .rules =
          {
              {.item = Cutter_7, .tests = {{{iCutter2_7, iCutter1_7}, 3}, {{iCutter2_7}, 2}}, .otherwise = 1},
          },
  },

  // ---- room 7b --------------------------------------------------------------------------------
  // No item closes exSd_7b; the clue in stages 2 and 3 may stand open beside the tablet.
  {
      .room = "7b",
      .items =
          {
              {Hint_7b, "Hint_7b_151", {iHint1_7b, iHint2_7b}, std::nullopt, std::nullopt,
               {{.prefix = "Hint7b1", .kind = Examine, .sound = sndPaper, .shows = Shows{exHint_7b, state(1)},
                 .hides = {exIpad_7b}},
                {.prefix = "Hint7b2", .kind = Examine, .sound = sndPaper, .shows = Shows{exHint_7b, state(2)}},
                {.prefix = "Hint7b3", .kind = Examine, .sound = sndPaper, .shows = Shows{exHint_7b, state(3)}}}},
              {Ipad_7b, "Ipad_7b_158", {iSdcard_7b, iIpad_7b}, std::nullopt, std::nullopt,
               {{.prefix = "Ipad7b1", .kind = HighlightOnly, .hides = {exHint_7b}},
                {.prefix = "Ipad7b2", .kind = Examine, .shows = Shows{exIpad_7b, state(1)}, .hides = {exHint_7b}},
                {.prefix = "Ipad7b3", .kind = Examine, .shows = Shows{exIpad_7b, state(2)}, .hides = {exHint_7b}}}},
              {Key1_7b, "Key1_7b_142", {iKey1_7b}, focusKey1_7b, testKey1_7b,
               {{.prefix = "Key17b", .hides = {exHint_7b, exIpad_7b}}}},
              {Key2_7b, "Key2_7b_148", {iKey2_7b}, focusKey2_7b, testKey2_7b,
               {{.prefix = "Key27b", .hides = {exHint_7b, exIpad_7b}}}},
              {Pliers_7b, "Pliers_7b_145", {iPliers_7b}, focusPliers_7b, testPliers_7b,
               {{.prefix = "Pliers7b", .hides = {exHint_7b, exIpad_7b}}}},
              {Sd_7b, "Sd_7b_165", {iSd_7b}, std::nullopt, std::nullopt,
               {{.prefix = "Sd7b", .kind = OpensOnly, .shows = Shows{exSd_7b, std::nullopt},
                 .hides = {exIpad_7b, exHint_7b}}}},
          },
      .selectionGroup = {focusKey1_7b, focusKey2_7b, focusPliers_7b},
      .rules =
          {
              {.item = Hint_7b, .tests = {{{iHint2_7b, iHint1_7b}, 3}, {{iHint2_7b}, 2}}, .otherwise = 1},
              {.item = Ipad_7b, .tests = {{{iIpad_7b, iSdcard_7b}, 3}, {{iIpad_7b}, 2}}, .otherwise = 1},
          },
  },

  // ---- room 8 ---------------------------------------------------------------------------------
  // The scissors are used on the cube's close-up, so selecting them leaves exCube_8 open.
  {
      .room = "8",
      .items =
          {
              {Cloth_8, "Cloth_8_196", {iCloth_8}, focusCloth_8, testCloth_8, {{.prefix = "Cloth8", .hides = {exCube_8}}}},
              {Cube_8, "Cube_8_202", {iCube_8}, std::nullopt, std::nullopt,
               {{.prefix = "Cube8", .kind = Examine, .shows = Shows{exCube_8, state(1)}},
                {.prefix = "Cube8b", .kind = Examine, .shows = Shows{exCube_8, state(2)}},
                {.prefix = "Cube8c", .kind = Examine, .shows = Shows{exCube_8, state(3)}}}},
              {Key1_8, "Key1_8_199", {iKey1_8}, focusKey1_8, testKey1_8, {{.prefix = "Key18", .hides = {exCube_8}}}},
              {Key2_8, "Key2_8_215", {iKey2_8}, focusKey2_8, testKey2_8, {{.prefix = "Key28", .hides = {exCube_8}}}},
              {Pliers_8, "Pliers_8_218", {iPliers1_8, iPliers2_8}, focusPliers_8, testPliers_8,
               {{.prefix = "Pliers8a", .kind = HighlightOnly, .hides = {exCube_8}},
                {.prefix = "Pliers8b", .kind = HighlightOnly, .hides = {exCube_8}},
                {.prefix = "Pliers8c", .hides = {exCube_8}}}},
              {Scissors_8, "Scissors_8_212", {iScissors_8}, focusScissors_8, testScissors_8, {{.prefix = "Scissors8"}}},
              {Spray_8, "Spray_8_209", {iSpray_8}, focusSpray_8, testSpray_8, {{.prefix = "Spray8", .hides = {exCube_8}}}},
          },
      .selectionGroup = {focusCloth_8, focusKey1_8, focusKey2_8, focusPliers_8, focusScissors_8, focusSpray_8},
      .rules =
          {
              {.item = Cube_8, .tests = {{{iKey1_8}, 3}, {{testScissors_8}, 2}}, .otherwise = 1},
              {.item = Pliers_8, .tests = {{{iPliers2_8, iPliers1_8}, 3}, {{iPliers2_8}, 2}}, .otherwise = 1},
          },
  },

  // ---- room 10 --------------------------------------------------------------------------------
  {
      .room = "10",
      .items =
          {
              {CD_10, "CD_10_180", {iCD_10}, focusCD_10, testCD_10,
               {{.prefix = "CD10", .hides = {exHint_10, exNotebook_10}}}},
              {Hint_10, "Hint_10_177", {iHint_10}, std::nullopt, std::nullopt,
               {{.prefix = "Hint10", .kind = Examine, .sound = sndPaper, .shows = Shows{exHint_10, std::nullopt},
                 .hides = {exNotebook_10}, .defocusKeepsOverlay = true}}},
              {Key1_10, "Key1_10_174", {iKey1_10}, focusKey1_10, testKey1_10,
               {{.prefix = "Key110", .hides = {exHint_10, exNotebook_10}}}},
              {Key2_10, "Key2_10_186", {iKey2_10}, focusKey2_10, testKey2_10,
               {{.prefix = "Key210", .hides = {exHint_10, exNotebook_10}}}},
              {Magnet_10, "Magnet_10_189", {iMagnet_10, iWire_10}, focusMagnet_10, testMagnet_10,
               {{.prefix = "Magnet10a", .kind = HighlightOnly, .hides = {exHint_10, exNotebook_10}},
                {.prefix = "Magnet10b", .kind = HighlightOnly, .hides = {exHint_10, exNotebook_10}},
                {.prefix = "Magnet10c", .hides = {exHint_10, exNotebook_10}}}},
              {Notebook_10, "Notebook_10_183", {iNotebook_10}, std::nullopt, std::nullopt,
               {{.prefix = "Notebook10", .kind = Examine, .shows = Shows{exNotebook_10, std::nullopt},
                 .hides = {exHint_10}}}},
              {Screw_10, "Screw_10_167", {iScrew1_10, iScrew2_10}, focusScrew_10, testScrew_10,
               {{.prefix = "Screw10a", .kind = HighlightOnly, .hides = {exHint_10, exNotebook_10}},
                {.prefix = "Screw10b", .kind = HighlightOnly, .hides = {exHint_10, exNotebook_10}},
                {.prefix = "Screw10c", .hides = {exHint_10, exNotebook_10}}}},
          },
      .selectionGroup = {focusCD_10, focusKey1_10, focusKey2_10, focusMagnet_10, focusScrew_10},
      .rules =
          {
              {.item = Magnet_10, .tests = {{{iWire_10, iMagnet_10}, 3}, {{iWire_10}, 2}}, .otherwise = 1},
              {.item = Screw_10, .tests = {{{iScrew2_10, iScrew1_10}, 3}, {{iScrew2_10}, 2}}, .otherwise = 1},
          },
  },

  // ---- room 11 --------------------------------------------------------------------------------
  // The hammer is used on the toy and the ink on the paper: each keeps that close-up open.
  {
      .room = "11",
      .items =
          {
              {Coin_11, "Coin_11_247", {iCoin_11}, std::nullopt, std::nullopt,
               {{.prefix = "Coin11", .kind = Examine, .shows = Shows{exToy_11, state(3)}, .hides = {exHint_11}}}},
              {Hammer_11, "Hammer_11_231", {iHammer1_11, iHammer2_11}, focusHammer_11, testHammer_11,
               {{.prefix = "Hammer11", .kind = HighlightOnly, .hides = {exHint_11}},
                {.prefix = "Hammer11b", .kind = HighlightOnly, .hides = {exHint_11}},
                {.prefix = "Hammer11c", .hides = {exHint_11}}}},
              {Hint_11, "Hint_11_225", {iHint_11}, std::nullopt, std::nullopt,
               {{.prefix = "Hint11", .kind = Examine, .sound = sndPaper, .shows = Shows{exHint_11, std::nullopt},
                 .hides = {exToy_11}, .defocusKeepsOverlay = true}}},
              {Ink_11, "Ink_11_244", {iInk_11}, focusInk_11, testInk_11, {{.prefix = "Ink11", .hides = {exToy_11}}}},
              {Key1_11, "Key1_11_241", {iKey1_11}, focusKey1_11, testKey1_11,
               {{.prefix = "Key111", .hides = {exHint_11, exToy_11}}}},
              {Key2_11, "Key2_11_238", {iKey2_11}, focusKey2_11, testKey2_11,
               {{.prefix = "Key211", .hides = {exHint_11, exToy_11}}}},
              {Toy_11, "Toy_11_228", {iToy_11}, std::nullopt, std::nullopt,
               {{.prefix = "Toy11", .kind = Examine, .shows = Shows{exToy_11, stateByFlag(testHammer_11, 1, 2)},
                 .hides = {exHint_11}}}},
          },
      .selectionGroup = {focusHammer_11, focusInk_11, focusKey1_11, focusKey2_11},
      .rules =
          {
              {.item = Hammer_11, .tests = {{{iHammer2_11, iHammer1_11}, 3}, {{iHammer2_11}, 2}}, .otherwise = 1},
          },
  },

  // ---- room 12 --------------------------------------------------------------------------------
  // The spray is used on the paper's close-up, so selecting it leaves exHint_12 open.
  {
      .room = "12",
      .items =
          {
              {CD_12, "CD_12_256", {iCD_12}, focusCD_12, testCD_12, {{.prefix = "CD12", .hides = {exHint_12}}}},
              {Eraser_12, "Eraser_12_250", {iEraser_12}, focusEraser_12, testEraser_12,
               {{.prefix = "Eraser12", .hides = {exHint_12}}}},
              {Hint_12, "Hint_12_259", {iHint_12}, std::nullopt, std::nullopt,
               {{.prefix = "Hint12", .kind = Examine, .sound = sndPaper,
                 .shows = Shows{exHint_12, stateByFlag(testSpray_12, 1, 2)}}}},
              {Key1_12, "Key1_12_270", {iKey1_12}, focusKey1_12, testKey1_12, {{.prefix = "Key112", .hides = {exHint_12}}}},
              {Key2_12, "Key2_12_267", {iKey2_12}, focusKey2_12, testKey2_12, {{.prefix = "Key212", .hides = {exHint_12}}}},
              {Pointers_12, "Pointers_12_262", {iPointers1_12, iPointers2_12}, focusPointers_12, testPointers_12,
               {{.prefix = "Pointers112", .kind = HighlightOnly, .hides = {exHint_12}},
                {.prefix = "Pointers12", .hides = {exHint_12}}}},
              {Spray_12, "Spray_12_253", {iSpray_12}, focusSpray_12, testSpray_12, {{.prefix = "Spray12"}}},
          },
      .selectionGroup = {focusCD_12, focusEraser_12, focusKey1_12, focusKey2_12, focusPointers_12, focusSpray_12},
      .rules =
          {
              {.item = Pointers_12,
               .tests = {{{iPointers1_12, iPointers2_12}, 2}},
               .otherwise = 1,
               .pickUpOnlyWhenComplete = true},
          },
  },

  // ---- room 13 --------------------------------------------------------------------------------
  {
      .room = "13",
      .items =
          {
              {Cutter_13, "Cutter_13_288", {iCutter1_13, iCutter2_13}, focusCutter_13, testCutter_13,
               {{.prefix = "Cutter113", .kind = HighlightOnly},
                {.prefix = "Cutter213", .kind = HighlightOnly},
                {.prefix = "Cutter313"}}},
              {Key1_13, "Key1_13_276", {iKey1_13}, focusKey1_13, testKey1_13, {{.prefix = "Key113"}}},
              {Key2_13, "Key2_13_273", {iKey2_13}, focusKey2_13, testKey2_13, {{.prefix = "Key213"}}},
              {Key3_13, "Key3_13_279", {iKey3_13}, focusKey3_13, testKey3_13, {{.prefix = "Key313"}}},
              {Lamp_13, "Lamp_13_285", {iLamp_13}, focusLamp_13, testLamp_13, {{.prefix = "Lamp13"}}},
              {Tool_13, "Tool_13_282", {iTool_13}, focusTool_13, testTool_13, {{.prefix = "Tool13"}}},
          },
      .selectionGroup = {focusCutter_13, focusKey1_13, focusKey2_13, focusKey3_13, focusLamp_13, focusTool_13},
      .rules =
          {
              {.item = Cutter_13, .tests = {{{iCutter2_13, iCutter1_13}, 3}, {{iCutter2_13}, 2}}, .otherwise = 1},
          },
  },

  // ---- room 14 --------------------------------------------------------------------------------
  // The hint is used in stage 1 (and closes both close-ups) and read in stage 2.
  {
      .room = "14",
      .items =
          {
              {Cloth_14, "Cloth_14_298", {iCloth_14}, focusCloth_14, testCloth_14,
               {{.prefix = "Cloth14", .hides = {exFlower_14, exHint_14}}}},
              {Flower_14, "Flower_14_318", {iFlower_14}, focusFlower_14, testFlower_14,
               {{.prefix = "Flower14", .kind = UsableExamine, .shows = Shows{exFlower_14, state(1)},
                 .hides = {exHint_14}}}},
              {Hint_14, "Hint_14_301", {iHint_14}, focusHint_14, testHint_14,
               {{.prefix = "Hint14", .hides = {exFlower_14, exHint_14}},
                {.prefix = "Hintb14", .kind = Examine, .sound = sndPaper, .shows = Shows{exHint_14, state(1)},
                 .hides = {exFlower_14}}}},
              {Key1_14, "Key1_14_315", {iKey1_14}, focusKey1_14, testKey1_14,
               {{.prefix = "Key114", .hides = {exFlower_14, exHint_14}}}},
              {Key2_14, "Key2_14_321", {iKey2_14}, focusKey2_14, testKey2_14,
               {{.prefix = "Key214", .hides = {exFlower_14, exHint_14}}}},
              {Key3_14, "Key3_14_312", {iKey3_14}, focusKey3_14, testKey3_14,
               {{.prefix = "Key314", .hides = {exFlower_14, exHint_14}}}},
              {Scissors_14, "Scissors_14_295", {iScissors_14}, focusScissors_14, testScissors_14,
               {{.prefix = "Scissors14", .hides = {exFlower_14, exHint_14}}}},
              {Stick_14, "Stick_14_306", {iStick_14}, focusStick_14, testStick_14,
               {{.prefix = "Stick14", .hides = {exFlower_14, exHint_14}}}},
              {Unlocker_14, "Unlocker_14_309", {iUnlocker_14}, focusUnlocker_14, testUnlocker_14,
               {{.prefix = "Unlocker14", .hides = {exFlower_14, exHint_14}}}},
          },
      .selectionGroup = {focusCloth_14, focusFlower_14, focusHint_14, focusKey1_14, focusKey2_14, focusKey3_14,
                         focusScissors_14, focusStick_14, focusUnlocker_14},
      .rules =
          {
              {.item = Hint_14, .tests = {{{testHint_14}, 2}}, .otherwise = 1},
          },
  },
};

// ---- checked when the game is compiled -------------------------------------------------------

constexpr std::size_t kSlots = 9;  // the bar's slots

// Tells whether a stage of this kind needs the item's focus flag. HighlightOnly, Examine and
// OpensOnly do not. Most rows leave `.kind` out: Key1_1 has a focus flag and a single stage
// without a kind, so the focus check below holds only while the default kind is one of these
// three. A new kind counts as not usable until it is added here.
constexpr bool sharesFocus(Kind k) { return k == Usable || k == UsableExamine || k == UsableAtFour; }
// Tells whether a stage of this kind must name a close-up in `.shows`. UsableExamine is in both
// this list and the one above, because such a stage is used and read at once, as Flower_14 is.
// HighlightOnly is in neither. A new kind that opens a close-up has to be added here, or a missing
// `.shows` goes unnoticed.
constexpr bool opensCloseUp(Kind k) { return k == Examine || k == UsableExamine || k == OpensOnly; }

// Linear search through a flag list; an empty list gives false. It is constexpr because the
// selection group check calls it inside a static_assert, and the lists are at most nine flags
// long, so nothing faster is needed.
constexpr bool holds(std::initializer_list<Flag> flags, Flag f) {
  for (Flag g : flags)
    if (g == f) return true;
  return false;
}

// Looks for a rule in the item's own room only, so a rule placed in another room's table does not
// count. Presence is all it tests: the stage numbers inside the rule are not compared with the
// number of stages in the row, so both have to be changed together when a stage is added or
// dropped.
constexpr bool hasRule(const RoomTable& room, Item i) {
  for (const auto& r : room.rules)
    if (r.item == i) return true;
  // Also the answer for a room with `.rules = {}`, such as rooms 1 and 2, where the loop has
  // nothing to visit.
  return false;
}

// Keeps each room within the bar even if all its items were held at once. Room 14 has nine items
// and fills the bar exactly, so a tenth row there stops the build.
constexpr bool everyRoomFitsTheBar() {
  for (const auto& room : kTables)
    if (room.items.size() > kSlots) return false;
  return true;
}

// Ties the tables to the item list in two steps: each row must stand in the room that kItemRooms
// gives for its item, and each item must then have been counted exactly once. An item added to
// items.def without a row here fails the second step, so the list and the tables have to grow
// together.
constexpr bool everyItemOnceInItsRoom() {
  // The braces set all the counters to zero. Without them the increment would read an
  // indeterminate value, which is not allowed in a constant expression, and the static_assert
  // would not compile.
  std::array<int, kItemCount> seen{};
  for (const auto& room : kTables)
    for (const auto& row : room.items) {
      // A scoped enum does not convert to an integer by itself, hence the cast. The enumerators
      // are generated without explicit values, so they run from 0 to kItemCount - 1 and each one
      // is a valid index into both `seen` and the room list, provided that list follows the order
      // of items.def.
      const auto i = static_cast<std::size_t>(row.item);
      // Building a string_view makes this a comparison of characters instead of pointers. The
      // whole suffix has to match, so a row for Key1_7 placed under "7b" is refused although "7"
      // is the start of "7b".
      if (kItemRooms[i] != std::string_view(room.room)) return false;
      // A counter instead of a yes/no mark, so that a second row for the same item shows up as 2
      // and is told apart from a single one.
      ++seen[i];
    }
  // This has to wait until all rooms are counted, since an item without a row is never met in the
  // loop above; it is known only by its counter still standing at 0.
  for (int n : seen)
    if (n != 1) return false;
  return true;
}

// Asks for at least one stage and at least one found flag per item. The two numbers need not
// agree: Coins_5 has four found flags and one stage, while Cube_8 has one found flag and three
// stages, because its later stages depend on other flags (testScissors_8 and iKey1_8).
constexpr bool everyItemHasStagesAndPieces() {
  for (const auto& room : kTables)
    for (const auto& row : room.items)
      if (row.stages.size() == 0 || row.found.size() == 0) return false;
  return true;
}

// Every stage whose kind opens a close-up has to say which one. The test runs one way only: it
// does not object to a stage of another kind that carries a `.shows`.
constexpr bool everyCloseUpStageShowsOne() {
  // Only the presence of `.shows` is looked at, not the state inside it. Stage 4 of Choc_5 passes
  // with Shows{exChoc_5, std::nullopt}, which names the close-up but no state for it.
  for (const auto& room : kTables)
    for (const auto& row : room.items)
      for (const auto& st : row.stages)
        if (opensCloseUp(st.kind) && !st.shows) return false;
  return true;
}

// Holds the focus flag and the stages to each other in both directions: an item has a focus flag
// exactly when at least one of its stages is usable. Paper_6 can only be examined and so has
// std::nullopt, whereas Screw_3 has a flag for the sake of its third stage alone.
constexpr bool focusFlagsAreTheUsableItems() {
  for (const auto& room : kTables)
    for (const auto& row : room.items) {
      // Starts afresh for each item; declared outside the row loop, one usable item would make all
      // the later ones in the room look usable.
      bool usable = false;
      // One usable stage is enough, wherever it stands. Hint_14 is usable in stage 1 and only read
      // in stage 2, and for Choc_5 only stage 3 of five counts; both end up true.
      for (const auto& st : row.stages) usable = usable || sharesFocus(st.kind);
      // Comparing the two booleans catches both mistakes at once: a usable stage with no focus
      // flag, and a focus flag on an item that can never be used.
      if (usable != row.focus.has_value()) return false;
    }
  return true;
}

// An item with several stages needs a rule to choose between them. One-stage items are exempt
// because their stage is 1 whatever the flags say, so Key1_1 and Sd_7b have none. Giving such an
// item a second stage means adding a rule to the same room in the same change.
constexpr bool stagedItemsHaveRules() {
  for (const auto& room : kTables)
    for (const auto& row : room.items)
      if (row.stages.size() > 1 && !hasRule(room, row.item)) return false;
  return true;
}

// Compares the group with the items' focus flags as two sets, by checking that each contains the
// other. Order and repeats do not matter. Room 10 shows the difference from the item list: it has
// seven items but five flags in its group, as Hint_10 and Notebook_10 have no focus flag.
constexpr bool selectionGroupsAreTheFocusFlags() {
  for (const auto& room : kTables) {
    // First direction: no item's focus flag may be left out of the group. The test of `row.focus`
    // has to come first, since `*row.focus` on an empty optional is undefined and would not be
    // accepted in a constant expression.
    for (const auto& row : room.items)
      if (row.focus && !holds(room.selectionGroup, *row.focus)) return false;
    // Second direction: every flag in the group must be the focus flag of some item in this room.
    // It catches a flag copied from another room, or a used flag written where the focus flag
    // belongs, neither of which the loop above would notice.
    for (Flag f : room.selectionGroup) {
      bool focus = false;
      // Compares an optional with a plain flag. An empty optional is unequal to any flag, so rows
      // without a focus flag drop out here and need no separate test.
      for (const auto& row : room.items) focus = focus || row.focus == f;
      if (!focus) return false;
    }
  }
  return true;
}

// The seven checks run during compilation and cost nothing when the game runs. Each stops at its
// first violation and the message gives the rule, not the row, so after a failed build the row
// last edited is the place to look. A new check over the tables belongs in this list, as a
// constexpr function that is never called checks nothing.
static_assert(everyRoomFitsTheBar(), "a room has more items than slots");
static_assert(everyItemOnceInItsRoom(), "every item stands in one table, its own room's");
static_assert(everyItemHasStagesAndPieces(), "an item has no stages or no found flag");
static_assert(everyCloseUpStageShowsOne(), "a close-up stage shows no close-up");
// Changing the `.kind` of an item's only usable stage trips this one. The focus flag in the row
// then has to go too, and after it the entry in the room's selection group, which the last check
// asks for.
static_assert(focusFlagsAreTheUsableItems(), "an item's focus flag and usable stages disagree");
static_assert(stagedItemsHaveRules(), "an item has stages but no stage rule");
static_assert(selectionGroupsAreTheFocusFlags(), "a room's selection group is not its items' focus flags");

}  // namespace

// The array is local to this source file, so this function is the way in for other code. It
// returns a view and copies no tables; the array has static storage, so the view and references to
// its rows stay valid as long as the program runs. The elements are const: what changes during
// play is kept in the flags and widgets, not here. Rooms come in the order in which they are
// written above, with "7b" between "7" and "8", so a room should be found by its suffix and not by
// a number used as index.
std::span<const RoomTable> roomTables() { return kTables; }

}  // namespace inventory
