#include "platform/zeilen.h"

bool ZEILENLESER::Lies(std::string& zeile) {
  using ZEICHEN = std::char_traits<char>;
  zeile.clear();
  abgeschnitten = false;
  // get() rather than the stream buffer itself: a read error (a folder opened as a file)
  // then ends the file instead of throwing.
  int zeichen = ein.get();
  if (zeichen == ZEICHEN::eof()) return false;
  std::size_t laenge = 0;       // characters of the line, kept or not
  bool wagenruecklauf = false;  // the last character read was '\r'
  while (zeichen != ZEICHEN::eof() && zeichen != '\n') {
    if (laenge < grenze) zeile.push_back(static_cast<char>(zeichen));
    ++laenge;
    wagenruecklauf = zeichen == '\r';
    zeichen = ein.get();
  }
  if (wagenruecklauf) {
    --laenge;
    if (zeile.size() > laenge) zeile.pop_back();  // the '\r' was kept: drop it
  }
  abgeschnitten = laenge > grenze;
  leererRest = zeichen == '\n' && ein.peek() == ZEICHEN::eof();
  return true;
}
