#pragma once
// Every text file the programs read ("Konfig.cfg", "Spielstaende/liste.sav", the playlists)
// is read line by line through this reader. A line ends at '\n'; a '\r' before it, left by
// a file written on Windows, is dropped. A line keeps at most the reader's limit of
// characters; the rest of a longer line is read past without being kept, so a line of any
// length takes no more memory than the limit.
#include <cstddef>
#include <istream>
#include <string>

class ZEILENLESER {
 public:
  ZEILENLESER(std::istream& ein, std::size_t grenze) : ein(ein), grenze(grenze), leererRest(ein.good()) {}

  // The next line, without its line end, into `zeile`. False (and `zeile` empty) when
  // the file had nothing left to read, or could not be read at all.
  bool Lies(std::string& zeile);
  // Whether the line last read was longer than the limit, so that `zeile` holds only its
  // first characters.
  bool Abgeschnitten() const { return abgeschnitten; }
  // Whether the file was empty or ended right after a line end (false for a file that
  // could not be opened): after the last line, a reader that counts the empty rest behind
  // the last line end as a line of its own (the playlist does) asks this.
  bool LeererRest() const { return leererRest; }

 private:
  std::istream& ein;
  std::size_t grenze;
  bool abgeschnitten = false;
  bool leererRest;
};
