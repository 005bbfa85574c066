#pragma once
// The stand-in programs built beside the test programs: where they lie, the
// stand-in game (stand_in_game.cpp, built as matrix.exe) put into a game
// folder, and the line that it writes there when started.

#include <string>

namespace qorvel::testing {

// A program built beside the test program, by its full path.
std::string besideThisTest(const char* name);

// Puts the stand-in game into the folder (a full path with its trailing
// backslash) as matrix.exe.
void copyStandInGame(const std::string& folder);

// What the stand-in game started from the folder wrote, once its line is
// whole: "<its command line>|<its current folder>\n". A test failure and ""
// when it writes none in time.
std::string gameRecord(const std::string& folder);

}  // namespace qorvel::testing
