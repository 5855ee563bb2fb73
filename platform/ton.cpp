#include "platform/ton.h"

#include <SDL.h>
#include <SDL_mixer.h>

struct TONSTROM {
  Mix_Music* musik = nullptr;
  SDL_RWops* datei = nullptr;  // the mixer reads the music from it while it plays
};

namespace {
bool offen = false;
TONSTROM* spielend = nullptr;  // the stream handed to the mixer
}  // namespace

bool OeffneTon(int frequenz) {
  if (offen) return true;
  SDL_ClearError();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(frequenz, AUDIO_S16SYS, 2, 4096) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_OGG);  // the game's tracks are Ogg Vorbis; other formats load on demand
  SDL_ClearError();
  offen = true;
  return true;
}

void SchliesseTon() {
  if (!offen) return;
  offen = false;
  spielend = nullptr;
  // After SDL_Quit the device is gone already; the mixer only lets go of its state.
  // Never Mix_Quit: SDL_mixer reads what it freed when it is opened again in the process.
  Mix_HaltMusic();
  Mix_CloseAudio();
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool TonOffen() { return offen; }

std::string TonFehler() { return Mix_GetError(); }

TONSTROM* OeffneTonstrom(const std::string& datei) {
  if (!offen || datei.empty()) return nullptr;
  // The file is opened here and stays ours: Mix_LoadMUS leaves the file it opened (handle
  // and buffer) behind when it does not know the format, so a track that never plays
  // would cost a file handle on every try.
  SDL_RWops* quelle = SDL_RWFromFile(datei.c_str(), "rb");
  if (!quelle) return nullptr;
  Mix_Music* musik = Mix_LoadMUSType_RW(quelle, MUS_NONE, SDL_FALSE);
  if (!musik) {
    SDL_RWclose(quelle);
    return nullptr;
  }
  TONSTROM* strom = new TONSTROM;
  strom->musik = musik;
  strom->datei = quelle;
  return strom;
}

bool SpieleTonstrom(TONSTROM* strom) {
  if (!offen || !strom) return false;
  Mix_VolumeMusic(MIX_MAX_VOLUME);
  if (Mix_PlayMusic(strom->musik, 0) != 0) return false;
  spielend = strom;
  return true;
}

bool TonstromSpielt(TONSTROM* strom) {
  return offen && strom && spielend == strom && Mix_PlayingMusic() != 0;
}

void SetzeTonLautstaerke(int lautstaerke) {
  if (!offen) return;
  if (lautstaerke < 0) lautstaerke = 0;
  if (lautstaerke > 255) lautstaerke = 255;
  Mix_VolumeMusic(lautstaerke * MIX_MAX_VOLUME / 255);
}

void SchliesseTonstrom(TONSTROM* strom) {
  if (!strom) return;
  if (offen) {
    if (spielend == strom) Mix_HaltMusic();
    Mix_FreeMusic(strom->musik);
  }
  if (spielend == strom) spielend = nullptr;
  SDL_RWclose(strom->datei);
  delete strom;
}
