#pragma once

// Lets the application handle every event that is waiting, so that a long loop on the window thread
// repaints its dialog and sees "Storno". Returns when nothing is waiting.
void ZpracujZpravy();
