/*
 * Copies a strip of equally wide frames out of an SDL surface once, then draws single frames of it
 * without SDL's blitter. Baue takes the pixels and notes, for each row of each frame, where its
 * colour starts and ends. Zeichne cuts that span by the clip rectangle and hands the rest to the
 * keyed copy or to the blend Mischung picks. The caller asks Passt first, since Zeichne checks no
 * pixel layout. The vector switch and the counters are shared by all objects.
 */
#include "display/mischbild.h"

#include <algorithm>

#include "display/anzeige.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MISCHBILD_AVX2 1
#endif

namespace {

bool vektorenErlaubt = true;

// One pixel as SDL's encoded blit puts it: clear leaves the target, opaque is copied with its
// alpha byte, translucent blends red and blue together and green apart, each difference
// times alpha shifted down by 8, the spare byte left 0.
inline Uint32 Mische(Uint32 s, Uint32 d) {
  const Uint32 alpha = s >> 24;
  if (alpha == 0) return d;
  if (alpha == 255) return s;
  Uint32 s1 = s & 0xff00ff, d1 = d & 0xff00ff;
  // Red and blue share one multiplication; the mask drops the fraction bits red leaves between
  // them. Blue 200 over 100 at alpha 128 gives 100 + (100 * 128 >> 8) = 150.
  d1 = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ff;
  s &= 0xff00;
  d &= 0xff00;
  // A darker source makes the difference wrap; the surplus lands at bit 24 and above, where the
  // mask removes it. Green 0 over 255 at alpha 128: 0xff00 - 0x7f80 = 0x7f80, masked to 0x7f00,
  // which is 127.
  d = (d + ((s - d) * alpha >> 8)) & 0xff00;
  return d1 | d;
}

void MischeZeileEinzeln(const Uint32* q, Uint32* z, int n) {
  for (int i = 0; i < n; ++i) z[i] = Mische(q[i], z[i]);
}

#ifdef MISCHBILD_AVX2
// The same formula on eight pixels: the products wrap in 32 bits exactly as the single
// pixel's do, so every bit agrees.
__attribute__((target("avx2"))) inline __m256i Mische8(__m256i s, __m256i d, __m256i klar,
                                                        __m256i deckend, __m256i alpha) {
  const __m256i rotblau = _mm256_set1_epi32(0xff00ff);
  const __m256i gruen = _mm256_set1_epi32(0xff00);
  const __m256i s1 = _mm256_and_si256(s, rotblau), d1 = _mm256_and_si256(d, rotblau);
  const __m256i rb = _mm256_and_si256(
      _mm256_add_epi32(d1, _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(s1, d1), alpha), 8)),
      rotblau);
  const __m256i s2 = _mm256_and_si256(s, gruen), d2 = _mm256_and_si256(d, gruen);
  const __m256i g = _mm256_and_si256(
      _mm256_add_epi32(d2, _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(s2, d2), alpha), 8)),
      gruen);
  // The masks are all ones or all zeros per pixel, so the bytewise blend picks whole pixels:
  // opaque ones keep the source's alpha byte, clear ones the target's spare byte, which the
  // formula would have zeroed.
  const __m256i ergebnis = _mm256_blendv_epi8(_mm256_or_si256(rb, g), s, deckend);
  return _mm256_blendv_epi8(ergebnis, d, klar);
}

__attribute__((target("avx2"))) void MischeZeileAVX2(const Uint32* q, Uint32* z, int n) {
  const __m256i voll = _mm256_set1_epi32(0xff);
  const __m256i null = _mm256_setzero_si256();
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + i));
    const __m256i alpha = _mm256_srli_epi32(s, 24);
    const __m256i klar = _mm256_cmpeq_epi32(alpha, null);
    if (_mm256_movemask_epi8(klar) == -1) continue;
    const __m256i deckend = _mm256_cmpeq_epi32(alpha, voll);
    __m256i* ziel = reinterpret_cast<__m256i*>(z + i);
    if (_mm256_movemask_epi8(deckend) == -1) {
      _mm256_storeu_si256(ziel, s);
      continue;
    }
    _mm256_storeu_si256(ziel, Mische8(s, _mm256_loadu_si256(ziel), klar, deckend, alpha));
  }
  if (i == n) return;
  // The last one to seven pixels through a mask: lanes past the row are neither read nor
  // written (a lane read as 0 counts as clear).
  const __m256i maske = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  // With n = 11 the loop has done 8, so n - i is 3 and lanes 0, 1 and 2 are set.
  const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(q + i), maske);
  const __m256i alpha = _mm256_srli_epi32(s, 24);
  const __m256i klar = _mm256_cmpeq_epi32(alpha, null);
  if (_mm256_movemask_epi8(klar) == -1) return;
  const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(z + i), maske);
  _mm256_maskstore_epi32(reinterpret_cast<int*>(z + i), maske,
                         Mische8(s, d, klar, _mm256_cmpeq_epi32(alpha, voll), alpha));
}

bool HatAVX2() {
  static const bool hat = __builtin_cpu_supports("avx2");
  return hat;
}
#endif

MISCHBILD::ZEICHNUNGEN gezeichnet;

// The row blend of one frame, counted in `gezeichnet`: eight pixels at a time where it is
// allowed and the processor has AVX2, else one at a time.
using ZEILENMISCHUNG = void (*)(const Uint32* q, Uint32* z, int n);
// To be called once per drawn frame, not per row, since each call counts one.
ZEILENMISCHUNG Mischung() {
#ifdef MISCHBILD_AVX2
  if (vektorenErlaubt && HatAVX2()) {
    ++gezeichnet.vektoren;
    return MischeZeileAVX2;
  }
#endif
  ++gezeichnet.einzeln;
  return MischeZeileEinzeln;
}

}  // namespace

void MISCHBILD::ErlaubeVektoren(bool an) { vektorenErlaubt = an; }

MISCHBILD::ZEICHNUNGEN MISCHBILD::Gezeichnet() { return gezeichnet; }

void MISCHBILD::SetzeGezeichnetZurueck() { gezeichnet = ZEICHNUNGEN(); }

// With bilder at 0 no frame number passes Zeichne's first test, so an emptied record draws
// nothing.
void MISCHBILD::Leere() {
  pixel.clear();
  pixel.shrink_to_fit();
  von.clear();
  bis.clear();
  breite = hoehe = bildbreite = bilder = 0;
}

void MISCHBILD::Baue(SDL_Surface* streifen, int32_t bildbreite_, int32_t bilder_) {
  Leere();
  // A column bound can be as large as the frame width, and von and bis hold 16 bits, hence 32767.
  if (!streifen || bilder_ < 1 || bildbreite_ < 1 || bildbreite_ > 32767) return;
  const SDL_PixelFormat* f = streifen->format;
  const Uint32 art = streifen->flags & (SDL_SRCALPHA | SDL_SRCCOLORKEY);
  // Each test wants exactly one of the two flags, so a strip with both or neither is refused.
  const bool gemischt = art == SDL_SRCALPHA && f->Amask == 0xff000000u;
  const bool verschluesselt = art == SDL_SRCCOLORKEY && f->Amask == 0;
  if (f->BytesPerPixel != 4 || !(gemischt || verschluesselt) ||
      static_cast<int64_t>(bildbreite_) * bilder_ > streifen->w)
    return;
  // An encoded strip gives its pixels back while it is locked.
  if (SDL_MUSTLOCK(streifen) && SDL_LockSurface(streifen) != 0) return;
  // The fields are set only after the last test that can fail, so a refused strip leaves the
  // record empty.
  breite = streifen->w;
  hoehe = streifen->h;
  bildbreite = bildbreite_;
  bilder = bilder_;
  rmaske = f->Rmask;
  gmaske = f->Gmask;
  bmaske = f->Bmask;
  geschluesselt = verschluesselt;
  schluessel = f->colorkey;
  pixel.resize(static_cast<size_t>(breite) * hoehe);
  for (int32_t y = 0; y < hoehe; ++y) {
    const Uint32* zeile = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(streifen->pixels) +
                                                          y * streifen->pitch);
    std::copy(zeile, zeile + breite, pixel.begin() + static_cast<size_t>(y) * breite);
  }
  if (SDL_MUSTLOCK(streifen)) SDL_UnlockSurface(streifen);
  auto klar = [this](Uint32 p) { return geschluesselt ? p == schluessel : (p >> 24) == 0; };
  von.assign(static_cast<size_t>(bilder) * hoehe, 0);
  bis.assign(static_cast<size_t>(bilder) * hoehe, 0);
  for (int32_t k = 0; k < bilder; ++k)
    for (int32_t y = 0; y < hoehe; ++y) {
      const Uint32* zeile = &pixel[static_cast<size_t>(y) * breite + k * bildbreite];
      // b lies one past the last coloured column: colour in columns 3 and 5 of 8 gives a = 3, b =
      // 6. A wholly clear row ends with a = b = bildbreite, which Zeichne skips. Clear pixels
      // inside the span are left to the row routines.
      int32_t a = 0, b = bildbreite;
      while (a < b && klar(zeile[a])) ++a;
      while (b > a && klar(zeile[b - 1])) --b;
      von[k * hoehe + y] = static_cast<int16_t>(a);
      bis[k * hoehe + y] = static_cast<int16_t>(b);
    }
}

bool MISCHBILD::Passt(const SDL_Surface* streifen, const SDL_Surface* ziel) const {
  if (!streifen || !ziel || Leer()) return false;
  // SDL draws the strip with its encoded blit, whose pixels ours gives.
  const Uint32 art = streifen->flags & (SDL_SRCALPHA | SDL_SRCCOLORKEY);
  // A strip switched to another mode or key after Baue no longer matches the copy and is refused.
  if (!(streifen->flags & SDL_RLEACCELOK) ||
      (geschluesselt ? art != SDL_SRCCOLORKEY || streifen->format->colorkey != schluessel
                     : art != SDL_SRCALPHA))
    return false;
  const SDL_PixelFormat* f = ziel->format;
  // Green must be the second lowest byte, where the blend expects it; red and blue may swap, as
  // both go through the same product.
  return f->BytesPerPixel == 4 && f->Amask == 0 && f->Rmask == rmaske && f->Gmask == gmaske &&
         f->Bmask == bmaske && gmaske == 0xff00u &&
         ((rmaske == 0xff0000u && bmaske == 0xffu) || (rmaske == 0xffu && bmaske == 0xff0000u));
}

int MISCHBILD::Zeichne(int32_t k, int x, int y, SDL_Surface* ziel) const {
  if (k < 0 || k >= bilder || !ziel) return 0;
  // The frame's columns and rows, cut by the target's clip rectangle.
  const SDL_Rect& clip = ziel->clip_rect;
  const int x0 = std::max<int>(x, clip.x), x1 = std::min<int>(x + bildbreite, clip.x + clip.w);
  const int y0 = std::max<int>(y, clip.y), y1 = std::min<int>(y + hoehe, clip.y + clip.h);
  if (x0 >= x1 || y0 >= y1) return 0;
  if (SDL_MUSTLOCK(ziel) && SDL_LockSurface(ziel) != 0) return -1;
  ZEILENMISCHUNG mische = nullptr;
  if (geschluesselt)
    ++gezeichnet.geschluesselt;
  else
    mische = Mischung();
  // Back to the frame's own columns: at x = -5 with the clip starting at 0, x0 is 0 and spalte0 is
  // 5, so five columns are cut off.
  const int spalte0 = x0 - x, spalte1 = x1 - x;
  for (int j = y0; j < y1; ++j) {
    const int zeile = j - y;
    const int a = std::max<int>(spalte0, von[k * hoehe + zeile]);
    const int b = std::min<int>(spalte1, bis[k * hoehe + zeile]);
    if (a >= b) continue;
    const Uint32* q = &pixel[static_cast<size_t>(zeile) * breite + k * bildbreite + a];
    // pitch counts bytes, so the row is found before the cast; x + a counts pixels and is never
    // left of the clip, as a is at least spalte0.
    Uint32* z = reinterpret_cast<Uint32*>(static_cast<Uint8*>(ziel->pixels) + j * ziel->pitch) + x + a;
    if (geschluesselt)
      KopiereZeileOhneSchluessel(q, z, b - a, schluessel);
    else
      mische(q, z, b - a);
  }
  if (SDL_MUSTLOCK(ziel)) SDL_UnlockSurface(ziel);
  return 0;
}
