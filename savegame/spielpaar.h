#pragma once
// The pair of compressed files of one saved game on disk, "<stamm>.tsz" (records) and
// "<stamm>.tlz" (lists), replaced as a whole. Both halves are first written under working
// names (".tlz.neu", then ".tsz.neu") and then moved over the old pair, the list file
// first. A process killed at any point leaves one of these states, which VollendePaar
// tells apart:
//   only ".tlz.neu"            the list file was being written: removed
//   ".tlz.neu" and ".tsz.neu"  the new pair was not yet moved in: both removed
//   only ".tsz.neu"            the new list file is in place: the record file follows it
// so the old pair or the new one is found whole, never one half of each.
#include <cstdint>
#include <string>
#include <vector>

// Writes the pair (gzip, level 9) and moves it in place. False, with the file and the
// reason in `fehler` ("Spielstaende/a.tsz.neu: nicht anzulegen"), when any step failed; the old pair is then as it was,
// unless only the last move failed, which the next VollendePaar finishes.
bool SchreibePaar(const std::string& stamm, const std::vector<uint8_t>& saetze,
                  const std::vector<uint8_t>& listen, std::string& fehler);

// Finishes or removes what a save of this stem interrupted left behind (see above).
void VollendePaar(const std::string& stamm);

// VollendePaar for every stem in the folder that has a working file left.
void VollendeAllePaare(const std::string& ordner);
