#pragma once

#include <QString>

// What the command line asks of the editor. The application reads it once,
// when it starts; the pages only look at the result.
struct EditorOptions
{
    QString inFile{};  // "--infile": the profile opened at start; null when not given
    QString outFile{}; // "--outfile": the file that saving writes to; null when not given
};
