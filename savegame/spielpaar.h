#pragma once
// The pair of compressed files of one saved game on disk, "<stamm>.tsz" (records) and
// "<stamm>.tlz" (lists), replaced as a whole. Both halves are first written under working
// names (".tlz.neu", then ".tsz.neu"), each brought to the disk, and then moved over the
// old pair, the list file first, the folder brought to the disk after each move. A
// process killed at any point leaves one of these states, which VollendePaar tells apart:
//   only ".tlz.neu"            the list file was being written: removed
//   ".tlz.neu" and ".tsz.neu"  the new pair was not yet moved in: both removed
//   only ".tsz.neu"            the new list file is in place: the record file follows it,
//                              when both decompress whole; else both are moved aside
// so the old pair or the new one is found whole, never one half of each.
#include <cstdint>
#include <string>
#include <vector>

// Writes the pair (gzip, level 9) and moves it in place. False, with the file and the
// reason in `fehler` ("Spielstaende/a.tsz.neu: nicht anzulegen"), when any step failed; the
// old pair is then as it was, unless only the last move failed, which the next
// VollendePaar finishes.
bool SchreibePaar(const std::string& stamm, const std::vector<uint8_t>& saetze,
                  const std::vector<uint8_t>& listen, std::string& fehler);

// The same with the record file already compressed (a gzip stream as SchreibeKomprimiert
// makes it).
bool SchreibePaarGepackt(const std::string& stamm, const std::vector<uint8_t>& satzGepackt,
                         const std::vector<uint8_t>& listen, std::string& fehler);

// Moves the pair `von` over the pair `nach` in the same way: the files are copied to the
// working names of `nach` and moved in, and only then are the files of `von` removed (the
// record file first). False, with the reason, when `von` cannot be read or `nach` not
// written; `von` is then left as it was.
bool VerschiebePaar(const std::string& von, const std::string& nach, std::string& fehler);

// Finishes or removes what a save of this stem interrupted left behind (see above).
void VollendePaar(const std::string& stamm);

// VollendePaar for every stem in the folder that has a working file left.
void VollendeAllePaare(const std::string& ordner);

// Renames the file to a name no one reads: the name with ".kaputt" (or ".kaputt2" and so
// on, when taken) added, logging both names. The new name, or "" when there is no file or
// it cannot be renamed.
std::string LegeBeiseite(const std::string& pfad);

// Each step of a pair's replacement calls this, when set, with the step's name (a test
// ends the process there).
extern void (*paarSchritt)(const char* schritt);
