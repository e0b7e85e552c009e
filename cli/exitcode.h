#pragma once

// What the tool tells the shell. Scripts test these, so they never change.
enum ExitCode {
    ExitOk = 0,
    ExitDifferences = 1, // diff: the profiles differ; validate: findings
    ExitUsage = 2, // bad arguments, paths or values
    ExitFile = 3, // a file could not be read, parsed or written
};
