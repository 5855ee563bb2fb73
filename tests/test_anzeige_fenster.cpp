// Every mode the launcher can write opens in a real X window and loads the whole picture
// table. Runs against its own Xvfb server where one is installed; skipped otherwise.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "display/anzeige.h"
#include "hilfe/anzeige.h"
#include "testhilfe.h"

namespace {

const char* const XVFB = "/usr/bin/Xvfb";

// An X server of our own on the first free display number; it ends with the test.
class XSERVER {
 public:
  bool Starte() {
    // A number of our own per process; when that server does not come up, the next one.
    for (int nummer = 100 + getpid() % 800, versuch = 0; versuch < 20; ++nummer, ++versuch) {
      if (access(Sperre(nummer).c_str(), F_OK) == 0 || access(Sockel(nummer).c_str(), F_OK) == 0)
        continue;
      std::string name = ":" + std::to_string(nummer);
      pid = fork();
      if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        int leer = open("/dev/null", O_WRONLY);
        dup2(leer, 1);
        dup2(leer, 2);
        // -noreset: the server would start anew whenever the display closes its last
        // connection, and refuse the next mode's connection meanwhile.
        execl(XVFB, "Xvfb", name.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
              "-noreset", static_cast<char*>(nullptr));
        _exit(127);
      }
      if (pid < 0) return false;
      for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) break;  // gone: try the next number
        if (access(Sockel(nummer).c_str(), F_OK) == 0) {
          display = name;
          return true;
        }
        usleep(50000);
      }
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
      pid = -1;
    }
    return false;
  }
  ~XSERVER() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  std::string display;

 private:
  static std::string Sperre(int n) { return "/tmp/.X" + std::to_string(n) + "-lock"; }
  static std::string Sockel(int n) { return "/tmp/.X11-unix/X" + std::to_string(n); }
  pid_t pid = -1;
};

class EchtesFenster : public LeererOrdnerTest,
                      public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(EchtesFenster, AlleModiOeffnenUndLadenDieBildtabelle) {
  auto [breite, hoehe] = GetParam();
  if (access(XVFB, X_OK) != 0) GTEST_SKIP() << "kein Xvfb installiert";
  XSERVER server;
  ASSERT_TRUE(server.Starte());
  setenv("DISPLAY", server.display.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  SchreibeTestgrafiken();
  ASSERT_TRUE(SchreibeTestschrift());
  for (int bpp : {16, 32})
      for (int fenster : {0, 1})
        for (int alpha : {0, 1, 2}) {
          SCOPED_TRACE(testing::Message() << breite << "x" << hoehe << " " << bpp << " Fenster "
                                          << fenster << " Alpha " << alpha);
          ANZEIGE* a = ErzeugeTestanzeige({breite, hoehe, bpp, alpha, fenster});
          ASSERT_NE(schirm, nullptr);
          EXPECT_EQ(schirm->w, breite);
          EXPECT_EQ(schirm->h, hoehe);
          EXPECT_EQ(schirm->format->BitsPerPixel, bpp);
          EXPECT_FALSE(TestBeenden());
          for (const TESTBILD& b : TABELLENBILDER) EXPECT_NE(a->bilder[b.id].streifen, nullptr);
          EXPECT_EQ(a->bilder[0].anzahl, 32);
          ZerstoereTestanzeige();
        }
  std::string protokoll = LiesDatei("Protokoll.log");
  EXPECT_EQ(protokoll.find("Grafik fehlt"), std::string::npos);
  EXPECT_EQ(protokoll.find("Kein Bildschirm"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Groessen, EchtesFenster,
                         ::testing::Values(std::pair{640, 480}, std::pair{800, 600},
                                           std::pair{1024, 768}));

}  // namespace
