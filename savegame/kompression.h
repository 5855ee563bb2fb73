#pragma once
// The saved games on disk: each file one gzip stream (zlib's deflate at level 9 with a
// gzip header and CRC) whose content is the plain file. Both directions check every step, so a failure never passes
// for success.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct z_stream_s;

// Compresses bytes handed in piece by piece into one gzip stream in memory, so that what is
// compressed need never be whole in memory at once.
class GZIPSTROM {
 public:
  GZIPSTROM();
  ~GZIPSTROM();
  GZIPSTROM(const GZIPSTROM&) = delete;
  GZIPSTROM& operator=(const GZIPSTROM&) = delete;
  void Fuege(const uint8_t* daten, std::size_t laenge);
  // The bytes handed in so far: what the stream holds decompressed.
  std::size_t Eingang() const { return eingang; }
  // Ends the stream and hands the compressed bytes over; false when zlib failed.
  bool Beende(std::vector<uint8_t>& gepackt);

 private:
  void Packe(const uint8_t* daten, std::size_t laenge, bool ende);
  std::unique_ptr<z_stream_s> strom;
  std::vector<uint8_t> gepackt;
  std::size_t eingang = 0;
  bool gut = false;
  bool offen = false;
};

// How a file is written: over whatever has its name, or only as a new file, which fails
// when the name is taken, so that the bytes can never go into another file that has this
// name as a second one (a hard link) or that it points to.
enum class ANLEGEN { ERSETZEN, NUR_NEU };

// Writes the bytes as they are to the file and brings it to the disk (fsync) before
// closing it; false with the reason.
bool SchreibeDateiGesichert(const std::string& pfad, const std::vector<uint8_t>& daten,
                            std::string& fehler, ANLEGEN wie = ANLEGEN::ERSETZEN);

// Writes the bytes compressed to the file and brings it to the disk (fsync) before closing
// it; false with the reason.
bool SchreibeKomprimiert(const std::string& pfad, const std::vector<uint8_t>& daten,
                         std::string& fehler, ANLEGEN wie = ANLEGEN::ERSETZEN);

// The most one file of a save may hold decompressed: the fields of the largest map a save
// holds (300 x 300 fields on 3 layers, 3.2 MB) and room for some 280,000 object records;
// the densest world the benchmarks make, 100,000 objects on the launcher's largest world,
// needs 22 MB. The list file gets as much. A file that inflates to more is refused while
// it is inflated, before it can cost more memory, and a save that would write one is
// refused before it touches its files (SchreibePaar). The writer keeps this bound, not play:
// no rule of play caps the objects of a world, so a world past it is not saved.
constexpr std::size_t SPIELDATEI_MAX = std::size_t{64} << 20;

// Looks at the bytes inflated so far, after every piece: false refuses the file, with the
// reason in the string.
using ENTPACKPRUEFUNG = std::function<bool(const std::vector<uint8_t>& bisher, std::string& fehler)>;

// Reads a whole gzip file: the stream must be gzip (not a plain file), end properly and
// pass its CRC and length check, hold at most `hoechstens` bytes and pass `pruefe` (when
// given) at every piece.
bool LiesKomprimiert(const std::string& pfad, std::vector<uint8_t>& daten, std::string& fehler,
                     std::size_t hoechstens = SPIELDATEI_MAX,
                     const ENTPACKPRUEFUNG& pruefe = nullptr);
