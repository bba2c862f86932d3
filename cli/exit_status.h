#pragma once

// What the commands' exit status says, from done to the worst; a stream of dates ends with the
// worst of its lines. --help and the manual page describe them in the same words.
enum ExitStatus : int {
    kDone = 0,
    kOutOfRange = 1,      // a date, or a step's result, outside the years the program works in
    kMalformed = 2,       // a malformed command line: the usage follows the message
    kUnusableFiles = 3,   // velmora's own files: the holiday module, the public holiday data
    kUnusableInput = 4,   // no date, no such day, an unknown place, a holiday file unreadable
    kCannotReadWrite = 5, // standard input could not be read, or the output not written
};
