#pragma once

#include "tests/support/description_texts.h"

#include <QString>

// The descriptions of a configuration named for a failure message: where a user finds a
// description (the Descriptions page's category and row, named as the page names them),
// and which descriptions two configurations hold differently, each named as lost, added
// or changed.

// Where a user finds the description of item `index` of a group, an event by its code:
// "Settings > Descriptions > \"Events: internal\" > \"Internal event 1023\"".
QString descriptionPlace(description_texts::group group, int index);

// The descriptions that differ, each named by its place as lost, added or changed, with
// its text (the first few, then how many more); empty when they are the same.
QString descriptionDifference(const description_texts &before, const description_texts &now);
