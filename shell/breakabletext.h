#pragma once

#include <QString>

// The text with a zero-width space after every character of each word longer
// than longWord, so that a word-wrapping label breaks it anywhere instead of
// asking for the word's width (a file name of 200 letters would widen the
// window past the screen). Plain text: escape it afterwards for rich text.
QString breakableAnywhere(const QString &text, int longWord = 24);
