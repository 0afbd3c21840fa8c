// The battle report: casualties and strengths from the before-turn and
// after-turn snapshots, entrenchments, markers, flags and a score from the
// live map.
#include "board/board.h"
#include "platform/platform.h"
#include "shell/input.h"
#include "shell/steps.h"
#include "state/wrap.h"
#include "state/codes.h"

namespace sk {

namespace {

// An inclusive range of chit codes: a hex counts when lo <= code <= hi.
struct Range {
  int lo, hi;
};

// Sums the strength of every map hex whose chit code lies in the range, with wrapping addition.
int strength_in(const MapArray& m, Range c) {
  int s = 0;
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y)
      if (m[x][y][L_CHIT] >= c.lo && m[x][y][L_CHIT] <= c.hi) s = wrap_add(s, m[x][y][L_STR]);
  return s;
}

int count_in(const MapArray& m, Range c) {
  int n = 0;
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y)
      if (m[x][y][L_CHIT] >= c.lo && m[x][y][L_CHIT] <= c.hi) ++n;
  return n;
}

// Pairs hexes by place: those holding a chit in range after the turn (restore2) have their
// before-turn (bigrestore) strength summed into omm1 and after-turn strength into omm2. The loss
// is omm1 minus omm2, plus one per chit fewer in range after the turn; a chit gone from the range
// adds only that 1, not its strength. Example: a hex at 5 before and 3 after, and one chit lost
// elsewhere, gives 2 + 1 = 3. omm1 and omm2 keep the last call's sums.
int casualties(GameState& g, Range c) {
  g.omm1 = g.omm2 = 0;
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y)
      if (g.restore2[x][y][L_CHIT] >= c.lo && g.restore2[x][y][L_CHIT] <= c.hi) {
        g.omm1 = wrap_add(g.omm1, g.bigrestore[x][y][L_STR]);
        g.omm2 = wrap_add(g.omm2, g.restore2[x][y][L_STR]);
      }
  int cas = wrap_sub(g.omm1, g.omm2);
  const int before = count_in(g.bigrestore, c), after = count_in(g.restore2, c);
  if (before > after) cas = wrap_add(cas, before - after);
  return cas;
}

// Counts live-map hexes whose ground code lies in [lo, hi]; ground_count(g, 12, 12) counts only
// code 12.
int ground_count(const GameState& g, int lo, int hi) {
  int n = 0;
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y)
      if (g.bigstore[x][y][L_GROUND] >= lo && g.bigstore[x][y][L_GROUND] <= hi) ++n;
  return n;
}

void draw_report(GameState& g) {
  plat::Platform& p = *g.pf;
  const Pictures& pic = g.pic;
  p.draw(pic.reports, 22, 20);

  // Row 0 of each side is the whole side, friendly codes 1-49 and enemy 50-100; the other rows are
  // the parts printed beneath it.
  const Range fr[6] = {{1, 49}, {36, 40}, {1, 5}, {6, 20}, {21, 35}, {41, 49}};
  const Range en[7] = {{50, 100}, {50, 54}, {55, 59}, {60, 64}, {65, 79}, {80, 94}, {95, 99}};
  // Row 0 is the side's total; the others are named by their codes' category.
  auto name = [](const Range* rows, int i) {
    plat::Line l;
    if (i != 0) l << " " << chit_category(rows[i].lo);
    return l;
  };
  int cas[6], fstr[6], estr[7];
  for (int i = 0; i < 6; ++i) cas[i] = casualties(g, fr[i]);
  // The friendly casualty total is kept in ttot as well as printed.
  g.ttot = cas[0];
  for (int i = 0; i < 6; ++i) fstr[i] = strength_in(g.restore2, fr[i]);
  for (int i = 0; i < 7; ++i) estr[i] = strength_in(g.restore2, en[i]);
  int strikes = 0, shots = 0, ftr = 0, etr = 0;
  // Strikes and shots come from the after-turn snapshot, trenches from the live map; strikes count
  // marked chits of either side (1-99), shots only friendly chits.
  for (int x = 0; x < MAPW; ++x)
    for (int y = 0; y < MAPH; ++y) {
      const i32* a = g.restore2[x][y];
      if (a[L_CHIT] >= 1 && a[L_CHIT] <= 99 && a[L_MARK] > 0) ++strikes;
      if (a[L_CHIT] >= 1 && a[L_CHIT] <= 49 && a[L_TARGET] > 0) ++shots;
      const i32* m = g.bigstore[x][y];
      if (m[L_CHIT] >= 1 && m[L_CHIT] <= 49 && m[L_TRENCH] > 0) ++ftr;
      if (m[L_CHIT] >= 50 && m[L_CHIT] <= 99 && m[L_TRENCH] > 0) ++etr;
    }
  int aggressive = 0, defensive = 0;
  // Each listed posture hex adds one to aggressive if its ground is 10, or to defensive if 11.
  for (const auto& ph : kPostureHexes) {
    aggressive += g.bigstore[ph[0]][ph[1]][L_GROUND] == 10;
    defensive += g.bigstore[ph[0]][ph[1]][L_GROUND] == 11;
  }
  const int fflags = ground_count(g, 12, 12), eflags = ground_count(g, 13, 13);

  p.draw_text(28, 38,
              "Battle Report ! Out of date untill after the computer has taken each turn (NOT "
              "current with 'Move For Me' Feature)");
  plat::Line rule;
  for (int i = 0; i < 114; ++i) rule << "-";
  p.draw_text(28, 48, rule);
  p.draw_text(28, 70, "Friendly Forces Report ");
  // Rows step 12 pixels, so casualties run from y 88 to 148; the strength total sits at 168 and
  // rows 1-5 at 182 to 230.
  for (int i = 0; i < 6; ++i)
    p.draw_text(28, 88 + 12 * i, name(fr, i) << " Casualties ThisTurn = " << cas[i]);
  p.draw_text(28, 168, plat::Line() << " Overall Strength = " << fstr[0]);
  for (int i = 1; i < 6; ++i)
    p.draw_text(28, 170 + 12 * i, name(fr, i) << " Overall Strength = " << fstr[i]);
  p.draw_text(428, 70, "Enemy Forces Report ");
  for (int i = 0; i < 7; ++i)
    p.draw_text(428, 88 + 12 * i, name(en, i) << " Overall Strength = " << estr[i]);
  p.draw_text(428, 172, plat::Line() << " Successfull Artilary strikes = " << strikes);
  p.draw_text(28, 250, plat::Line() << " Ranged Fire Shots Recived On Target = " << shots);
  p.draw_text(28, 262, " Ranged Fire on target only has 40% Odds");
  p.draw_text(28, 276, plat::Line() << " Friendly Entrenched Forces = " << ftr);
  p.draw_text(428, 184, plat::Line() << " Enemy Entrenched Forces = " << etr);

  const char* markers[10] = {"Markers: skirmisher control points = ",
                             "Markers: infantry 1-5 control points = ",
                             "Markers: infantry 5-10 control points = ",
                             "Markers: infantry 10-15 control points = ",
                             "Markers: Cavalry 1-5 control points = ",
                             "Markers: Cavalry 5-10 control points = ",
                             "Markers: Cavalry 10-15 control points = ",
                             "Markers: Artilary Hunters 1-5 control points = ",
                             "Markers: All who remain 1-5 control points = ",
                             "Markers: Obstilcles control points = "};
  int marker_y;
  // The advanced edition counts posture hexes and starts the markers at 568; the standard edition
  // only names the posture set on hex [0][0] and starts them at 268.
  if (g.advanced()) {
    p.draw_text(488, 544, plat::Line() << "Markers: Agressive control points = " << aggressive);
    p.draw_text(488, 556, plat::Line() << "Markers: Defensive control points = " << defensive);
    marker_y = 568;
  } else {
    if (g.bigstore[0][0][L_GROUND] == 10) p.draw_text(488, 244, "Agressive Play Enabled");
    if (g.bigstore[0][0][L_GROUND] == 11) p.draw_text(488, 256, "Defensive Play Enabled");
    marker_y = 268;
  }
  // Marker i counts ground code i+1; the obstacle line counts codes 97-99 and takes the tenth
  // slot, 108 below the first.
  for (int i = 0; i < 9; ++i)
    p.draw_text(488, marker_y + 12 * i, plat::Line() << markers[i] << ground_count(g, i + 1, i + 1));
  p.draw_text(488, marker_y + 108, plat::Line() << markers[9] << ground_count(g, 97, 99));

  p.draw_text(22, 500, " Ranged Fire is line of sight in pixels");
  p.draw_text(22, 512, " from top Left hand corner of chit");
  p.draw_text(22, 524, " This allows some Ranged fire to get an extra");
  p.draw_text(22, 536, " Hex diagonaly (flanking) ");
  if (g.ohunt == 1) p.draw_text(22, 560, " Hunters Ranged Fire is active        Range 100 pixels");
  if (g.oinf == 1) p.draw_text(22, 590, " Infantry Ranged Fire is active       Range 150 pixels");
  if (g.ocav == 1) p.draw_text(22, 620, " Cavalry Ranged Fire is active        Range 200 pixels");
  if (g.osk == 1) p.draw_text(22, 650, " Skirmishers Ranged Fire is active    Range 75  pixels");
  if (g.ohunt == 1) p.draw(pic.on, 300, 560);
  if (g.oinf == 1) p.draw(pic.on, 300, 590);
  if (g.ocav == 1) p.draw(pic.on, 300, 620);
  if (g.osk == 1) p.draw(pic.on, 300, 650);
  p.draw_text(28, 376, plat::Line() << " Friendly Victory Flags = " << fflags);
  p.draw_text(28, 390, plat::Line() << " Enemy Victory Flags = " << eflags);
  p.draw(pic.ry1, 270, 394);
  p.draw(pic.by1, 270, 380);
  p.draw_text(28, 402, " Victory Flags Can be Captured");
  p.draw_text(28, 430, " WIN LOSE Score is for you to decide");
  p.draw_text(28, 442, " EG: (Overall Strength) + (Flags * 25)");
  // Each score is total strength plus 25 per victory flag: strength 40 with 2 flags scores 90.
  p.draw_text(28, 455, plat::Line() << " Score Friendly = " << wrap_add(fstr[0], 25 * fflags) << " Enemy = "
                                     << wrap_add(estr[0], 25 * eflags) << " Turn = " << g.turn);
  if (g.advanced()) disptinibdm7(g);
}

}  // namespace

void step_report(GameState& g) {
  plat::Platform& p = *g.pf;
  p.draw(g.pic.report, 335, 724);
  // Without CPU help each click flips the report between shown and hidden and starts rptim at 500;
  // with it the click only starts nrptim and the report state is untouched.
  if (left_in(p, 345, 396, 724, 751)) {
    p.wait_release(plat::BUTTON_LEFT);
    if (g.aicon == 0) {
      g.itsreported += 1;
      if (g.itsreported > 1) g.itsreported = 0;
      g.rptim = 500;
    } else if (g.aicon == 1) {
      g.nrptim = 500;
    }
  }
  // The report is redrawn in every frame it stays open, so its figures follow the snapshots and
  // live map as they change.
  if (g.itsreported == 1) draw_report(g);
}

// Under CPU help the report closes at the end of every frame.
void step_report_lock(GameState& g) {
  if (g.aicon == 1) g.itsreported = 0;
}

}  // namespace sk
