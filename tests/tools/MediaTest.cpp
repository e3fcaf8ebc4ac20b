// The media files: MIDI written from note tables, the synthesised eat sound, and stvprepare adding them
// to a data directory.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Deadline.h"
#include "TempDir.h"
#include "ToolPaths.h"
#include "tools/Media.h"

namespace {

// Builds a big-endian number by shifting in one byte at a time: the bytes 01 E0 give 1 * 256 + 224
// = 480. The cast to unsigned char keeps a byte above 0x7F from being sign-extended over the
// higher bits. The caller must keep at + bytes within the string, since operator[] is not
// range-checked.
uint32_t Be(const std::string& s, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

// The same from the last byte down, for WAVE fields: 22 56 gives 0x5622 = 22050.
uint32_t Le(const std::string& s, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

// What a MIDI reader finds in a format-0 file: the tempo, the program, the notes started, the length.
struct Obsah {
    uint32_t tempo = 0;
    // -1 tells a track without a program change from one that selects program 0.
    int program = -1;
    int noty = 0;
    int otevrene = 0;  // notes started and never ended
    uint32_t tiku = 0;
    bool konec = false;
};

// Checks the header at fixed offsets, then walks the track event by event, adding up the delta
// times. Every event must carry its own status byte, on channel 0; running status ends in the
// failure branch.
Obsah Precti(const std::string& midi) {
    Obsah o;
    EXPECT_EQ(midi.substr(0, 4), "MThd");
    EXPECT_EQ(Be(midi, 4, 4), 6u);
    EXPECT_EQ(Be(midi, 8, 2), 0u);
    EXPECT_EQ(Be(midi, 10, 2), 1u);
    EXPECT_EQ(Be(midi, 12, 2), 480u);
    EXPECT_EQ(midi.substr(14, 4), "MTrk");
    // The 14-byte header chunk and the 8-byte track header come before the events, so the one
    // track must reach the end of the file.
    EXPECT_EQ(Be(midi, 18, 4), midi.size() - 22);
    size_t i = 22;
    // A variable-length number: seven bits per byte, the high bit set while more follow, so 83 60
    // is 3 * 128 + 96 = 480. Reading with at() makes a truncated file throw instead of running
    // past the end.
    auto delka = [&] {
        uint32_t v = 0;
        unsigned char c;
        do {
            c = static_cast<unsigned char>(midi.at(i++));
            v = v << 7 | (c & 0x7F);
        } while (c & 0x80);
        return v;
    };
    while (i < midi.size() && !o.konec) {
        o.tiku += delka();
        const auto status = static_cast<unsigned char>(midi.at(i++));
        if (status == 0xFF) {
            const auto typ = static_cast<unsigned char>(midi.at(i++));
            const uint32_t n = delka();
            if (typ == 0x51) o.tempo = Be(midi, i, 3);
            if (typ == 0x2F) o.konec = true;
            // Skipping by the stated length passes over meta events of other types too.
            i += n;
        } else if (status == 0xC0) {
            o.program = static_cast<unsigned char>(midi.at(i++));
        } else if (status == 0x90) {
            i += 2;
            ++o.noty;
            ++o.otevrene;
        } else if (status == 0x80) {
            i += 2;
            --o.otevrene;
        } else {
            // The length of an unknown event isn't known, so the walk can't find the next one.
            ADD_FAILURE() << "unexpected status " << int(status);
            break;
        }
    }
    // Nothing may follow the end-of-track event.
    EXPECT_EQ(i, midi.size());
    return o;
}

TEST(Media, NoteTablesBecomeMidiFilesThatLastAsLongAsTheTable) {
    Melodie m;
    std::string chyba;
    ASSERT_TRUE(CtiNoty("# a test\ntempo 120\nnastroj 5\nC4 4\n- 2   # rest\nC4+E4+G#4 4\nA-1 1\n", m, chyba))
        << chyba;
    EXPECT_EQ(m.tempo, 120);
    EXPECT_EQ(m.nastroj, 5);
    ASSERT_EQ(m.noty.size(), 4u);
    EXPECT_EQ(m.noty[0].klavesy, std::vector<int>{60});
    EXPECT_TRUE(m.noty[1].klavesy.empty());
    EXPECT_EQ(m.noty[2].klavesy, (std::vector<int>{60, 64, 68}));
    // Octave -1 starts at key 0, so A-1 is 9 and C4 is 5 * 12 = 60.
    EXPECT_EQ(m.noty[3].klavesy, std::vector<int>{9});

    const Obsah o = Precti(ZapisMidi(m));
    // Microseconds per quarter note: 60,000,000 / 120.
    EXPECT_EQ(o.tempo, 500000u);
    EXPECT_EQ(o.program, 5);
    EXPECT_EQ(o.noty, 5);
    EXPECT_EQ(o.otevrene, 0);
    // A chord lasts once, however many keys it has: 11 units of 120 ticks, a quarter of the
    // 480-tick beat, make 1320.
    EXPECT_EQ(o.tiku, (4u + 2 + 4 + 1) * 120);
    EXPECT_TRUE(o.konec);

    // A trailing rest still counts.
    m.noty.push_back({{}, 8});
    EXPECT_EQ(Precti(ZapisMidi(m)).tiku, (4u + 2 + 4 + 1 + 8) * 120);
}

TEST(Media, ABadNoteTableNamesTheLine) {
    struct Pripad {
        const char* text;
        const char* chyba;
    };
    // Blank lines count in the numbering, and A9 would be key 10 * 12 + 9 = 129, past MIDI's 127.
    const Pripad pripady[] = {
        {"C4 4\nH4 4\n", "line 2"}, {"C4 4\n\nC4\n", "line 3"}, {"C4 0\n", "line 1"},
        {"C4 4 4\n", "line 1"},     {"tempo 5\n", "line 1"},    {"nastroj 128\n", "line 1"},
        {"C4+ 4\n", "line 1"},      {"A9 4\n", "line 1"},       {"# nothing\n", "no notes"},
        {"C4 x\n", "line 1"},
    };
    for (const Pripad& p : pripady) {
        Melodie m;
        std::string chyba;
        EXPECT_FALSE(CtiNoty(p.text, m, chyba)) << p.text;
        EXPECT_NE(chyba.find(p.chyba), std::string::npos) << p.text << " -> " << chyba;
    }
}

TEST(Media, TheEatSoundIsAShortMonoPcmWave) {
    const std::string wav = SyntetizujZvukJidla();
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(Le(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le(wav, 20, 2), 1u);  // PCM
    EXPECT_EQ(Le(wav, 22, 2), 1u);  // mono
    EXPECT_EQ(Le(wav, 24, 4), 22050u);
    EXPECT_EQ(Le(wav, 34, 2), 16u);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(Le(wav, 40, 4), wav.size() - 44);
    // Two bytes per sample, so the bounds mean between 2205 and 22050 bytes of data.
    const double sekund = (wav.size() - 44) / 2.0 / 22050;
    EXPECT_GT(sekund, 0.05);
    EXPECT_LT(sekund, 0.5);
    // Not silence.
    int nejvic = 0;
    // The cast to int16_t brings back the sign: FF FF reads as 65535 and becomes -1.
    for (size_t i = 44; i + 1 < wav.size(); i += 2)
        nejvic = std::max(nejvic, std::abs(static_cast<int16_t>(Le(wav, i, 2))));
    EXPECT_GT(nejvic, 5000);
}

std::string Cti(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Returns the tool's exit code, or -1 when it could not be started or did not exit normally. Its
// error output is merged into `out`, so a failed assertion can show it.
int Priprav(const std::filesystem::path& dir, std::string& out) {
    const std::string tool = ToolPath("stvprepare").string();
    const std::string cmd = "'" + tool + "' '" + dir.string() + "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    if (!ReadPipe(p, out)) ADD_FAILURE() << "stvprepare did not finish";
    const int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Media, StvprepareAddsTheMediaThatAreMissingAndKeepsTheOthers) {
    TempDir dir;
    std::string out;
    ASSERT_EQ(Priprav(dir.Path(), out), 0) << out;
    for (const char* jmeno : {"demo.dat", "backsnd.dat", "eatitem.dat"})
        EXPECT_NE(out.find((dir.Path() / jmeno).string()), std::string::npos) << out;

    // The tunes are our own tables, a good while long, every note ended.
    for (const char* jmeno : {"demo.dat", "backsnd.dat"}) {
        SCOPED_TRACE(jmeno);
        const Obsah o = Precti(Cti(dir.Path() / jmeno));
        EXPECT_GT(o.noty, 20);
        EXPECT_EQ(o.otevrene, 0);
        // Ticks / 480 are quarter notes, times microseconds each: 4800 ticks at 500000 would be 5
        // seconds.
        EXPECT_GT(o.tiku / 480.0 * o.tempo / 1e6, 5.0);  // seconds
    }
    EXPECT_EQ(Cti(dir.Path() / "eatitem.dat"), SyntetizujZvukJidla());

    // Text that is no MIDI file shows that an existing file is kept whatever it holds. The
    // temporary stream closes at the end of the statement, before the tool runs again.
    std::ofstream(dir.Path() / "demo.dat", std::ios::binary | std::ios::trunc) << "mine";
    std::filesystem::remove(dir.Path() / "eatitem.dat");
    out.clear();
    ASSERT_EQ(Priprav(dir.Path(), out), 0) << out;
    EXPECT_EQ(out, "created " + (dir.Path() / "eatitem.dat").string() + "\n");
    EXPECT_EQ(Cti(dir.Path() / "demo.dat"), "mine");
    // Two registers, three media files and the two label pictures.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 7);
}

}  // namespace
