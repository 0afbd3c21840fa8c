// Picture handles (0 = none) and the picture table in load order.
#pragma once

#include <cstdint>

namespace sk {

struct Pictures {
  std::int32_t hexbase = 0, mhexbase = 0, thexbase = 0, redt = 0, bluet = 0, jump = 0, mjump = 0, info = 0;
  std::int32_t buttile = 0, bdrop = 0, ry1 = 0, by1 = 0, notag = 0, ontag = 0, hittag = 0, lag = 0;
  std::int32_t dotu = 0, stron = 0, stroff = 0, tblack = 0, fdot = 0, mdot = 0, hexbase2 = 0, hexbase3 = 0;
  std::int32_t hexbase4 = 0, bd = 0, screen = 0, cppp = 0, Selectc = 0, gicon = 0, geye = 0, geye2 = 0;
  std::int32_t fift = 0, fifte = 0, chits = 0, thehextiles = 0, ground = 0, dice = 0, dicecup1 = 0, dicecup2 = 0;
  std::int32_t trash = 0, dose = 0, doser = 0, adeq1 = 0, adeq2 = 0, bully = 0, burny = 0, bones = 0;
  std::int32_t coff = 0, back = 0, bang1 = 0, bang2 = 0, bang3 = 0, bang4 = 0, clear = 0, trench = 0;
  std::int32_t addtrench = 0, minimap = 0, minimap2 = 0, remtrench = 0, deltrench = 0, drop = 0, on = 0, off = 0;
  std::int32_t reseturn = 0, moveme = 0, ampz = 0, cq = 0, cbutt = 0, cbutt2 = 0, ddoonnee = 0, nnoottdd = 0;
  std::int32_t ngoodit = 0, ngoodit2 = 0, ssave = 0, lload = 0, report = 0, reports = 0, dil1 = 0, dil2 = 0;
  std::int32_t dil1d = 0, dil2d = 0, t1 = 0, t2 = 0, tinit1 = 0, tinit2 = 0, tinit8 = 0, tinit9 = 0;
  std::int32_t ruh = 0, screened = 0;
};

struct PictureEntry {
  std::int32_t Pictures::*handle;
  const char* name;
  const char* path;  // as the game writes it; empty: created, not loaded
  int cw, ch, count; // strip cell size and count; 0 for a single picture
};

// The 90 entries, in start-up order (entry 67, ampz, is created empty).
extern const PictureEntry kPictureTable[90];

}  // namespace sk
