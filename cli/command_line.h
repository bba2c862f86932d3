#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <vector>

class CommandTexts;

// The calculations of the window as shell commands, without a display and without Qt:
//   velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json] [-i FORMAT]
//   velmora step DATE STEP [--skip DAYS] [--holidays FILE] [--json] [-i FORMAT]
//   velmora --help | --version
// They count by the window's own rules, so they print what the window shows.

// Whether the program's arguments ask for a command rather than the window: a first argument
// that is a word (the window's own arguments are options such as -platform), or help or version.
bool IsCommand(std::span<const std::string> arguments);

// Runs the command given as the program's arguments, bytes as the system hands them over (a file
// name need not be UTF-8); returns the exit code: 0 done, 1 a date outside the supported years,
// 2 a malformed command line, 3 a holiday module that cannot be used. A date "-" is read from in, a
// line at a time; results go to out, messages to err, in the user's language.
int RunCommand(
    const std::vector<std::string>& arguments, std::FILE* in, std::FILE* out, std::FILE* err);

// The texts of the commands in the language of the environment, chosen once.
const CommandTexts& Texts();
