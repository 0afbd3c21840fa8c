// The tile reset tool: gives every hex in map columns 0..47 of the saved
// map hex tile 13 and writes the file back, then shows a notice until
// Escape is hit.
#pragma once

#include <string>

namespace plat {
class Platform;
}

namespace tilereset {

extern const char* const kMapPath;  // ".\userstuff\saved.mrk"
extern const char* const kLine1;    // the two notice lines
extern const char* const kLine2;

// The file work. A missing file counts as the blank map. A file shorter
// than a whole map, one that cannot be read, or a rewrite that fails leaves
// the file on disk as it was and gives false with the reason in *why.
bool reset_tiles(std::string* why);

// The program body after the working directory is set: the display (none
// when pf is null or it cannot be opened: the notice then goes to standard
// output), the file work and the notice loop. Returns the exit status.
int run(plat::Platform* pf);

}  // namespace tilereset
