#pragma once

// Ends the edit in progress in the editor that has the focus, as leaving the editor would:
// a typed number, time or text is taken whole and stored, a table's editor commits and
// closes, a check that the edit's end makes (and its box) comes now. The focus then
// returns to the editor when it is still there. Whatever reads or replaces the whole
// configuration from a menu (which leaves the focus where it was) calls it first, so a
// file holds what the editors show and a value typed before a file is opened does not land
// in the configuration opened.
void finishEditInProgress();
