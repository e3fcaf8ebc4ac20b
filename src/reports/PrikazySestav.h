#pragma once

class CView;

// The eighteen report and summary commands, the same in every view. A command asks for its parameter,
// completes a copy of its descriptor, builds the queries and shows the report: in place when the view
// shows that kind of report itself, else through the main frame's switch, leaving the view's own kind
// behind. A report or summary view empties its list first.

// Whether the id is one of the eighteen commands.
bool JePrikazSestavy(int nId);
// Runs command nId in the view; a cancelled parameter dialog changes nothing.
void SpustPrikazSestavy(CView& view, int nId);
// Whether command nId is enabled in the view: while the view that shows its kind of report is
// registered, and not for the all-valid or all-discarded report that the view already shows.
bool PrikazSestavyPovolen(const CView& view, int nId);
