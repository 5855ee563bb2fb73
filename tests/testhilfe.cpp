/*
 * Gives tests a world of their own: a fresh temporary working folder, files written and read
 * there, a child process for code that may end the program, and SDL without a display. Input
 * helpers only put events into SDL's queue, so nothing happens until the tested code fetches them.
 * The log helpers use a relative path and so depend on the current folder. The fixture's TearDown
 * leaves and deletes the folder, and its destructor catches tests that skipped this.
 */
#include "testhilfe.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/protokoll.h"

std::string WechsleInLeerenOrdner() {
  // Named after the running test, so that a folder left behind tells who made it.
  std::string test;
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
    test = (std::string(info->test_suite_name()) + "." + info->name()).substr(0, 120) + "-";
  // Parameterised tests have "/" in their names, which would split the path: "A/B.C/0-" becomes
  // "A_B.C_0-".
  for (char& c : test)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') c = '_';
  std::string muster =
      (std::filesystem::temp_directory_path() / ("tbtest-" + test + "XXXXXX")).string();
  // mkdtemp replaces the six X in place, so name points into muster; the return copies it before
  // muster is gone.
  char* name = mkdtemp(muster.data());
  if (!name) std::abort();
  if (chdir(name) != 0) std::abort();
  return name;
}

void SchreibeDatei(const std::string& pfad, const std::string& inhalt) {
  std::filesystem::path p(pfad);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  std::ofstream aus(pfad, std::ios::binary);
  aus << inhalt;
}

std::string LiesDatei(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  std::stringstream s;
  s << ein.rdbuf();
  return s.str();
}

// Gives the body's exit code, or -1 when fork or waitpid fails or a signal ends the child. Only
// the low eight bits survive: 256 arrives as 0.
int ImKindprozess(const std::function<int()>& koerper) {
  // Output still buffered here would be copied into the child and could appear twice.
  std::fflush(nullptr);
  const pid_t kind = fork();
  if (kind < 0) return -1;
  // _exit skips the exit handlers and static destructors inherited from the parent.
  if (kind == 0) _exit(koerper());
  int status = 0;
  if (waitpid(kind, &status, 0) != kind) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void LegeArgumentzeugeAn(const std::string& name) {
  std::filesystem::copy_file(TB_ARGUMENTZEUGE, name,
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::permissions(name, std::filesystem::perms::owner_all);
}

void StarteSdlOhneBild() {
  // Must precede SDL_Init, which picks the video driver from this variable.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) std::abort();
}

std::string Fenstertitel() {
  char* titel = nullptr;
  SDL_WM_GetCaption(&titel, nullptr);
  return titel ? titel : "";
}

namespace {
void Schicke(SDL_Event ereignis) {
  if (SDL_PushEvent(&ereignis) != 0) std::abort();
}
SDL_Event Knopf(int x, int y, int knopf) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = static_cast<Uint8>(knopf);
  e.button.state = SDL_PRESSED;
  e.button.x = static_cast<Uint16>(x);
  e.button.y = static_cast<Uint16>(y);
  return e;
}
}  // namespace

void DrueckeTaste(SDLKey taste) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = taste;
  Schicke(e);
}

void BewegeMaus(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.type = SDL_MOUSEMOTION;
  e.motion.x = static_cast<Uint16>(x);
  e.motion.y = static_cast<Uint16>(y);
  Schicke(e);
}

void KlickeMaus(int x, int y, int knopf) { Schicke(Knopf(x, y, knopf)); }

void SchliesseFenster() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  e.quit.type = SDL_QUIT;
  Schicke(e);
}

void EntferneProtokoll() {
  std::remove("Protokoll.log");
  SetzeProtokollZurueck();
}

// A missing log reads as empty text and so gives no lines.
std::vector<std::string> ProtokollZeilen() {
  std::istringstream ein(LiesDatei("Protokoll.log"));
  std::vector<std::string> zeilen;
  std::string zeile;
  while (std::getline(ein, zeile))
    if (zeile != "Programm wird gestartet (Beta 4)") zeilen.push_back(zeile);
  return zeilen;
}

void LeererOrdnerTest::TearDown() {
  // Step out first, so that the process does not stay in a deleted folder.
  if (chdir("/") != 0) return;
  std::error_code fehler;
  std::filesystem::remove_all(ordner, fehler);
}

LeererOrdnerTest::~LeererOrdnerTest() {
  std::error_code fehler;
  if (ordner.empty() || !std::filesystem::exists(ordner, fehler)) return;
  ADD_FAILURE() << "Der Ordner des Tests bleibt liegen (ruft TearDown das von "
                   "LeererOrdnerTest auf?): "
                << ordner;
  // By now the derived part is destroyed, so only this class's own TearDown can run.
  LeererOrdnerTest::TearDown();
}
