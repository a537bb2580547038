#pragma once

#include <map>
#include <string>
#include <vector>

#include "Bytes.h"
#include "JsonFieldReader.h"

// Level data for battlefield tests: sources compiled with the level compiler, the shipped files
// from content/data, and the reset of the tables they fill.
namespace battlefield {

// Empties every table the level data fills, so each test starts from a fresh process state.
void resetTables();

// An int32 byte count and the text: the level data's string.
dftest::Bytes& sized(dftest::Bytes& b, const std::string& text);

// One compiled source; fails the test on compiler errors.
std::string compile(const std::string& json, levelc::SourceLimits& limits);
// Compiler messages for a source that must not compile.
std::vector<std::string> compileErrors(const std::string& json, levelc::SourceLimits& limits);

// The four shipped files, compiled from content/data: name (e.g. "level_units") -> bytes.
const std::map<std::string, std::string>& shippedFiles();
// Loads the shipped files in the game's order: tiles, units, animations, level.
void loadShipped();
// Loads the shipped tiles, units and animations, without the shipped levels.
void loadShippedTables();
// Compiles a level source against the shipped terrain and unit tables; fails the test on errors.
std::string compileAgainstShipped(const std::string& json);

}  // namespace battlefield
