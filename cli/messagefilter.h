#pragma once

#include <QStringList>

// Keeps the settings library's diagnostics (categories "tamarin.*") out of
// the tool's output. Its warnings, such as a component missing from a default
// set, are shown only with --verbose; its errors are kept so that the command
// that caused them can report them with the file they concern.
class MessageFilter final
{
public:
    static void install();
    static void setVerbose(bool verbose);
    // The library errors since the last call, oldest first.
    static QStringList takeErrors();
};
