#pragma once

#include <QString>

struct configuration_snapshot;

// Where two configurations part, readably, for a failure message: the first field of the
// image that differs, with its value in each ("start-up time (image 0x4860): ..."), and
// every description lost, added or changed, named by the item it describes and where the
// pages show it; else the first line of the rest of their dumps that differs, with the
// item it belongs to.
QString configurationDifference(const configuration_snapshot &before, const configuration_snapshot &now);
