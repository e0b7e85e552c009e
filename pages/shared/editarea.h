#pragma once

// Where in the wizard a step of the user's work was made: each page that
// changes the profile has its area, so that the index can mark the pages
// whose changes are not saved.
enum class EditArea { Platform, Connection, Settings, Files };
