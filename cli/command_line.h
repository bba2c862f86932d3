#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <vector>

class CommandTexts;

// The calculations of the window as shell commands, without a display and without Qt:
//   velmora diff FROM TO [options]     velmora step DATE STEP [options]
//   velmora holidays PLACE [YEAR]       velmora holidays --list
//   velmora --help | --version
// They count by the window's own rules, so they print what the window shows. The options are in
// their table (options.h), the exit statuses in exit_status.h.

// Runs the command given as the program's arguments, bytes as the system hands them over (a file
// name need not be UTF-8); returns the exit status. A date "-" is read from in, a line at a time;
// results go to out, every write checked, flushed at the end; messages go to err, in the user's
// language.
int RunCommand(
    const std::vector<std::string>& arguments, std::FILE* in, std::FILE* out, std::FILE* err);

// Closes out after RunCommand, which gave status: a close that fails is a write that failed.
int CloseOutput(std::FILE* out, std::FILE* err, int status);

// The texts of the commands in the language of the environment, chosen once.
const CommandTexts& Texts();
