#pragma once

// The ids of the dialogs' OK and Storno buttons, and what ShowModal returns: IDOK when the dialog did
// its work, anything else (IDCANCEL, or the toolkit's wxID_CANCEL after its close button) when it did
// not. They are not the toolkit's stock ids: for those the toolkit draws its own translated captions in
// place of "OK" and "Storno".
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
