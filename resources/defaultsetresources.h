#pragma once

// Registers the ten built-in default sets with Qt's resource system. Call once
// before the first platform is selected.
void initDefaultSets();
