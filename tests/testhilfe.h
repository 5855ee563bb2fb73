#pragma once
// Shared test fixtures. The tests of a program share one process (tests/testhaupt.cpp gives
// the globals back before each); LeererOrdnerTest moves a test into a fresh empty folder so
// files never collide.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Creates a fresh folder under the system's temporary folder ($TMPDIR where set), named
// after the running test, and changes into it. LeererOrdnerTest removes it when the test
// ends.
std::string WechsleInLeerenOrdner();

// Writes a file (folders are made as needed).
void SchreibeDatei(const std::string& pfad, const std::string& inhalt);
// Reads a whole file; empty when missing.
std::string LiesDatei(const std::string& pfad);

class LeererOrdnerTest : public ::testing::Test {
 protected:
  void SetUp() override { ordner = WechsleInLeerenOrdner(); }
  void TearDown() override;  // leaves the folder and removes it
  // Fails the test when its folder is still there (a TearDown that did not call this
  // one's), and removes it.
  ~LeererOrdnerTest() override;
  std::string ordner;
};

// Runs `koerper` in a forked child process and returns its exit code (-1 when it did not
// exit normally). For code that replaces or ends the process.
int ImKindprozess(const std::function<int()>& koerper);

// Puts the stand-in program (tests/argumentzeuge.cpp) into the working folder under the
// given name, executable. Started, it writes its arguments to "argumente.txt".
void LegeArgumentzeugeAn(const std::string& name);

// SDL's video with the dummy driver, so that events can be pushed and polled.
void StarteSdlOhneBild();
// The caption of the open window ("" when none is set).
std::string Fenstertitel();

// Pushes events as the player makes them.
void DrueckeTaste(SDLKey taste);
void BewegeMaus(int x, int y);
void KlickeMaus(int x, int y, int knopf);
void SchliesseFenster();

// Starts the log afresh, as a new run of the program would.
void EntferneProtokoll();
// The lines of "Protokoll.log" after the start line of the run.
std::vector<std::string> ProtokollZeilen();
