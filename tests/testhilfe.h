#pragma once
// Shared test fixtures. Every test case runs in its own process (see tests/CMakeLists.txt);
// LeererOrdnerTest moves it into a fresh empty folder so files never collide.
#include <gtest/gtest.h>

#include <string>

// Creates a fresh folder under the system's temporary folder and changes into it.
std::string WechsleInLeerenOrdner();

// Writes a file (folders are made as needed).
void SchreibeDatei(const std::string& pfad, const std::string& inhalt);
// Reads a whole file; empty when missing.
std::string LiesDatei(const std::string& pfad);

class LeererOrdnerTest : public ::testing::Test {
 protected:
  void SetUp() override { ordner = WechsleInLeerenOrdner(); }
  std::string ordner;
};
