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
// so the old pair or the new one is found whole, never one half of each. A failed move or
// folder flush ends the replacement with an error and leaves one of these states, never
// a record file of one game beside the list file of another.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Writes the pair (gzip, level 9) and moves it in place. False, with the file and the
// reason in `fehler` ("Spielstaende/a.tsz.neu: nicht anzulegen"), when any step failed; the
// old pair is then as it was, unless the list file was moved in already: then the record
// file waits under its working name for the next VollendePaar. A half that would hold more
// than a load takes (SPIELDATEI_MAX) is refused before any file of the stem is touched.
// Working files are only ever created new: when a working name is still taken by a file
// that cannot be removed (a second name of another file, left by a move), nothing is
// written.
bool SchreibePaar(const std::string& stamm, const std::vector<uint8_t>& saetze,
                  const std::vector<uint8_t>& listen, std::string& fehler);

// The same with the record file already compressed (a gzip stream as SchreibeKomprimiert
// makes it) from `satzLaenge` bytes.
bool SchreibePaarGepackt(const std::string& stamm, const std::vector<uint8_t>& satzGepackt,
                         std::size_t satzLaenge, const std::vector<uint8_t>& listen,
                         std::string& fehler);

// Moves the pair `von` over the pair `nach` in the same way. Both files of `von` must
// decompress whole, else nothing is touched. They get the working names of `nach` as
// second names (a hard link, which needs no room; a copy where the file system has no
// such names) and are moved in; only then are the files of `von` removed (the record file
// first), so that a process ended at any step leaves the game of `von` whole under one of
// the two names. False, with the reason, when `von` is not whole or `nach` cannot be
// replaced; `von` is then left as it was.
bool VerschiebePaar(const std::string& von, const std::string& nach, std::string& fehler);

// Finishes or removes what a save of this stem interrupted left behind (see above). False,
// after a log line, when a file that was to finish the pair could not be moved: the pair
// may then be one half of each save, and nothing may read or replace it. Working files
// that cannot be removed are logged and left (a record working file never alone).
bool VollendePaar(const std::string& stamm);

// VollendePaar for every stem in the folder that has a working file left.
void VollendeAllePaare(const std::string& ordner);

// Renames the file to a name no one reads: the name with ".kaputt" (or ".kaputt2" and so
// on, when taken) added, logging both names. The new name, or "" when there is no file or
// it cannot be renamed (or the rename not brought to the disk).
std::string LegeBeiseite(const std::string& pfad);

// Each step of a pair's replacement calls this, when set, with the step's name (a test
// ends the process there).
extern void (*paarSchritt)(const char* schritt);
// Asked, when set, before each move ("Umbenennen"), second name ("Verknuepfen"), removal
// ("Entfernen") and folder flush ("Ordner sichern") of a pair's files; true makes that
// operation fail as if the system had refused it (a test's stand-in for a full or
// read-only disk).
extern bool (*paarStoerung)(const char* vorgang);
