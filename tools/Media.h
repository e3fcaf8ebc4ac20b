#pragma once

// The program's media files, made from sources of our own: Standard MIDI files from note tables, and
// the short eat sound, synthesised.

#include <string>
#include <vector>

// One step of a tune: the keys sounding together (MIDI numbers; none for a rest) and the step's length
// in sixteenth notes.
struct Nota {
    std::vector<int> klavesy;
    int delka = 1;
};

struct Melodie {
    int tempo = 120;  // quarter notes a minute
    int nastroj = 0;  // General MIDI program
    std::vector<Nota> noty;
};

// Reads a note table: lines "tempo N", "nastroj N" and "KEYS LENGTH", where KEYS is a note name with its
// octave (C4 is 60, sharps as C#4), several joined by '+', or '-' for a rest. '#' at a line's start or
// after a blank begins a comment. On failure `chyba` names the line.
bool CtiNoty(const std::string& text, Melodie& melodie, std::string& chyba);

// A format-0 Standard MIDI file that plays the tune once, 480 ticks a quarter note.
std::string ZapisMidi(const Melodie& melodie);

// The eat sound: a short rising chirp, 16-bit mono PCM WAV at 22050 Hz.
std::string SyntetizujZvukJidla();
