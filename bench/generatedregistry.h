#pragma once

#include <QByteArray>

namespace Tamarin {
class Registry;
}

// A defaults file of about nodes nodes for the benchmarks: sections of groups
// of settings of mixed types below "root", one section in four a favourite.
QByteArray generatedDefaults(int sections, int groupsPerSection, int keysPerGroup);

// Loads generatedDefaults into registry, between the reset notifications the
// views expect.
void loadGeneratedDefaults(Tamarin::Registry &registry, int sections, int groupsPerSection, int keysPerGroup);
