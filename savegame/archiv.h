#pragma once
// A graphics archive (".tbg") that has been unpacked into its folder, and the files it
// wrote there; destroying it removes them again.
//
// The whole file is one gzip stream. Decompressed, it is a plain row of members, with no
// header, count or end marker:
//
// | offset | size | field                                                       |
// |--------|------|-------------------------------------------------------------|
// | 0      | 4    | content size, int32 little-endian; 0 or less: no content   |
// | 4      | 200  | member name, zero-terminated, the rest padding              |
// | 204    | size | content                                                     |
#include <cstdint>
#include <list>
#include <string>

constexpr int ARCHIV_KOPFGROESSE = 4;
constexpr int ARCHIV_NAMENSFELD = 200;

class ARCHIV {
 public:
  explicit ARCHIV(const std::string& ordner);
  ~ARCHIV();
  ARCHIV(const ARCHIV&) = delete;
  ARCHIV& operator=(const ARCHIV&) = delete;

  // Unpacks the archive file ordner + name into ordner. Throws a text (std::string):
  // "Packe(): ArchivName ungültig!" for an empty name, "Packe(): Kein Lesezugriff auf
  // Archiv!" when the file cannot be read. Members with names that are not plain file
  // names, or that name an archive, are skipped; a damaged stream ends the unpacking.
  // Each refusal logs one line.
  void Packe(const std::string& name);

  std::string ordner;               // with its trailing slash: "Grafik/"
  std::list<std::string> dateien;   // every file written, in the order of unpacking
};

// True for a name that stays inside the archive's folder: not empty, no "/", "\",
// "..", no control character, and not the name of an archive. Shared with the packer.
bool IstSchlichterMitgliedsname(const std::string& name);
// True for the name of a graphics archive: any name ending in ".tbg", in any case. A
// member so named would replace an archive and be deleted with the unpacked files.
bool IstArchivname(const std::string& name);
