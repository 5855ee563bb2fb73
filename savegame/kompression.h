#pragma once
// The saved games on disk: each file one gzip stream (zlib's deflate at level 9 with a
// gzip header and CRC) whose content is the plain file. Both directions check every step, so a failure never passes
// for success.
#include <cstdint>
#include <string>
#include <vector>

// Writes the bytes compressed to the file (created or replaced) and brings it to the disk
// (fsync) before closing it; false with the reason.
bool SchreibeKomprimiert(const std::string& pfad, const std::vector<uint8_t>& daten,
                         std::string& fehler);
// Reads a whole gzip file: the stream must be gzip (not a plain file), end properly and
// pass its CRC and length check, and hold at most `hoechstens` bytes.
bool LiesKomprimiert(const std::string& pfad, std::vector<uint8_t>& daten, std::string& fehler,
                     std::size_t hoechstens = 512u << 20);
