// The game's pictures in start-up load order: the handle each load fills,
// its file as the game writes the path, and for the seven strips the cell
// size and count. Entry 67, ampz, is created empty and loads nothing.
// Note the crossed-over corner pieces: hexbase3 shows basehex4.PNG and
// hexbase4 shows basehex3.PNG.
#pragma once

#include "state/pictures.h"

namespace support {

// One start-up load: which Pictures field gets the handle, the file read, and the strip layout.
// The handle test below expects the first entry, hexbase, to get 1000 and the last, screened at
// index 89, to get 1089. An entry's index is therefore its load position, and reordering the table
// changes which handle each field is expected to hold.
struct Picture {
  // A pointer to an int32 member of sk::Pictures, not a value. Applied to a Pictures object it
  // reaches that object's field, so one constexpr table can name the fields of any game state's
  // pictures, as t.pic(&sk::Pictures::hexbase) does below.
  std::int32_t sk::Pictures::*handle;
  const char* path;
  // Cell width, cell height and cell count of a strip, all three 0 for a single picture. For
  // hextiles.PNG, 80, 64 and 96 mean 96 cells of 80 by 64; for 1to15.PNG, 22, 22 and 16 mean 16
  // cells of 22 by 22. packofcards.PNG is the only strip after ampz.
  int cw, ch, count;  // strip cells; 0 for a single picture
};

using sk::Pictures;
// Exactly 90 entries, index 0 to 89. The bound is written out: a 91st initializer will not
// compile, but a missing one compiles and leaves the last entry value-initialized, with a null
// member pointer and a null path. A change in the count must therefore update this bound and the
// 1089 expected for the last handle.
inline constexpr Picture kPictures[90] = {
    {&Pictures::hexbase, ".\\grafix\\basehex.PNG", 0, 0, 0},
    {&Pictures::mhexbase, ".\\grafix\\mbasehex.PNG", 0, 0, 0},
    {&Pictures::thexbase, ".\\grafix\\tbasehex.PNG", 0, 0, 0},
    {&Pictures::redt, ".\\grafix\\red.PNG", 0, 0, 0},
    {&Pictures::bluet, ".\\grafix\\blue.PNG", 0, 0, 0},
    {&Pictures::jump, ".\\grafix\\jump.PNG", 0, 0, 0},
    {&Pictures::mjump, ".\\grafix\\mjump.PNG", 0, 0, 0},
    {&Pictures::info, ".\\grafix\\info.PNG", 0, 0, 0},
    {&Pictures::buttile, ".\\grafix\\tiles.PNG", 0, 0, 0},
    {&Pictures::bdrop, ".\\grafix\\drop.PNG", 0, 0, 0},
    {&Pictures::ry1, ".\\grafix\\ry1.PNG", 0, 0, 0},
    {&Pictures::by1, ".\\grafix\\by1.PNG", 0, 0, 0},
    {&Pictures::notag, ".\\grafix\\notag.PNG", 0, 0, 0},
    {&Pictures::ontag, ".\\grafix\\ontag.PNG", 0, 0, 0},
    {&Pictures::hittag, ".\\grafix\\hittag.PNG", 0, 0, 0},
    {&Pictures::lag, ".\\grafix\\delay.PNG", 0, 0, 0},
    {&Pictures::dotu, ".\\grafix\\dot.PNG", 0, 0, 0},
    {&Pictures::stron, ".\\grafix\\stron.PNG", 0, 0, 0},
    {&Pictures::stroff, ".\\grafix\\stroff.PNG", 0, 0, 0},
    {&Pictures::tblack, ".\\grafix\\tblack.PNG", 0, 0, 0},
    {&Pictures::fdot, ".\\grafix\\fdot.PNG", 0, 0, 0},
    {&Pictures::mdot, ".\\grafix\\mdot.PNG", 0, 0, 0},
    {&Pictures::hexbase2, ".\\grafix\\basehex2.PNG", 0, 0, 0},
    {&Pictures::hexbase3, ".\\grafix\\basehex4.PNG", 0, 0, 0},
    {&Pictures::hexbase4, ".\\grafix\\basehex3.PNG", 0, 0, 0},
    {&Pictures::bd, ".\\userstuff\\board.PNG", 0, 0, 0},
    {&Pictures::screen, ".\\grafix\\screen.PNG", 0, 0, 0},
    {&Pictures::cppp, ".\\grafix\\cpu.PNG", 0, 0, 0},
    {&Pictures::Selectc, ".\\grafix\\select.PNG", 0, 0, 0},
    {&Pictures::gicon, ".\\grafix\\groundicon.PNG", 0, 0, 0},
    {&Pictures::geye, ".\\grafix\\eyeicon.PNG", 0, 0, 0},
    {&Pictures::geye2, ".\\grafix\\eyeicon2.PNG", 0, 0, 0},
    {&Pictures::fift, ".\\grafix\\1to15.PNG", 22, 22, 16},
    {&Pictures::fifte, ".\\grafix\\1to15enemy.PNG", 22, 22, 16},
    {&Pictures::chits, ".\\userstuff\\55x55chits.PNG", 55, 55, 100},
    {&Pictures::thehextiles, ".\\userstuff\\hextiles.PNG", 80, 64, 96},
    {&Pictures::ground, ".\\userstuff\\55x55ground.PNG", 55, 55, 100},
    {&Pictures::dice, ".\\grafix\\mydice.PNG", 50, 47, 26},
    {&Pictures::dicecup1, ".\\grafix\\cup.PNG", 0, 0, 0},
    {&Pictures::dicecup2, ".\\grafix\\cup2.PNG", 0, 0, 0},
    {&Pictures::trash, ".\\grafix\\trash.PNG", 0, 0, 0},
    {&Pictures::dose, ".\\grafix\\doze.PNG", 0, 0, 0},
    {&Pictures::doser, ".\\grafix\\dozer.PNG", 0, 0, 0},
    {&Pictures::adeq1, ".\\grafix\\deq1.PNG", 0, 0, 0},
    {&Pictures::adeq2, ".\\grafix\\deq2.PNG", 0, 0, 0},
    {&Pictures::bully, ".\\grafix\\bulldoze.PNG", 0, 0, 0},
    {&Pictures::burny, ".\\userstuff\\fire.PNG", 0, 0, 0},
    {&Pictures::bones, ".\\grafix\\xbones.PNG", 0, 0, 0},
    {&Pictures::coff, ".\\grafix\\stone.PNG", 0, 0, 0},
    {&Pictures::back, ".\\grafix\\back.PNG", 0, 0, 0},
    {&Pictures::bang1, ".\\grafix\\bang1.PNG", 0, 0, 0},
    {&Pictures::bang2, ".\\grafix\\bang2.PNG", 0, 0, 0},
    {&Pictures::bang3, ".\\grafix\\bang3.PNG", 0, 0, 0},
    {&Pictures::bang4, ".\\grafix\\bang4.PNG", 0, 0, 0},
    {&Pictures::clear, ".\\grafix\\endturn.PNG", 0, 0, 0},
    {&Pictures::trench, ".\\userstuff\\trench.PNG", 0, 0, 0},
    {&Pictures::addtrench, ".\\grafix\\addtrench.PNG", 0, 0, 0},
    {&Pictures::minimap, ".\\grafix\\minimap.PNG", 0, 0, 0},
    {&Pictures::minimap2, ".\\grafix\\minimap2.PNG", 0, 0, 0},
    {&Pictures::remtrench, ".\\grafix\\remtrench.PNG", 0, 0, 0},
    {&Pictures::deltrench, ".\\grafix\\deltrench.PNG", 0, 0, 0},
    {&Pictures::drop, ".\\grafix\\bacdrop.PNG", 0, 0, 0},
    {&Pictures::on, ".\\grafix\\on.PNG", 0, 0, 0},
    {&Pictures::off, ".\\grafix\\off.PNG", 0, 0, 0},
    {&Pictures::reseturn, ".\\grafix\\reseturn.PNG", 0, 0, 0},
    {&Pictures::moveme, ".\\grafix\\moveme.PNG", 0, 0, 0},
    {&Pictures::ampz, "", 0, 0, 0},  // created 980 x 682, not loaded
    {&Pictures::cq, ".\\grafix\\packofcards.PNG", 39, 52, 52},
    {&Pictures::cbutt, ".\\grafix\\cardbutt.PNG", 0, 0, 0},
    {&Pictures::cbutt2, ".\\grafix\\cardbutt2.PNG", 0, 0, 0},
    {&Pictures::ddoonnee, ".\\grafix\\done.PNG", 0, 0, 0},
    {&Pictures::nnoottdd, ".\\grafix\\batdone.PNG", 0, 0, 0},
    {&Pictures::ngoodit, ".\\grafix\\notdone.PNG", 0, 0, 0},
    {&Pictures::ngoodit2, ".\\grafix\\notdone2.PNG", 0, 0, 0},
    {&Pictures::ssave, ".\\grafix\\save.PNG", 0, 0, 0},
    {&Pictures::lload, ".\\grafix\\load.PNG", 0, 0, 0},
    {&Pictures::report, ".\\grafix\\report.PNG", 0, 0, 0},
    {&Pictures::reports, ".\\grafix\\reported.PNG", 0, 0, 0},
    {&Pictures::dil1, ".\\grafix\\dial1.PNG", 0, 0, 0},
    {&Pictures::dil2, ".\\grafix\\dial2.PNG", 0, 0, 0},
    {&Pictures::dil1d, ".\\grafix\\dial1d.PNG", 0, 0, 0},
    {&Pictures::dil2d, ".\\grafix\\dial2d.PNG", 0, 0, 0},
    {&Pictures::t1, ".\\grafix\\t1.PNG", 0, 0, 0},
    {&Pictures::t2, ".\\grafix\\t2.PNG", 0, 0, 0},
    {&Pictures::tinit1, ".\\grafix\\tinit1.PNG", 0, 0, 0},
    {&Pictures::tinit2, ".\\grafix\\tinit2.PNG", 0, 0, 0},
    {&Pictures::tinit8, ".\\grafix\\tinit8.PNG", 0, 0, 0},
    {&Pictures::tinit9, ".\\grafix\\tinit9.PNG", 0, 0, 0},
    {&Pictures::ruh, ".\\grafix\\red2.PNG", 0, 0, 0},
    {&Pictures::screened, ".\\grafix\\screened.PNG", 0, 0, 0},
};

}  // namespace support
