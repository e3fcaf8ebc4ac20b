/*
 * Tests how CNastaveni is turned into bytes and back, how CHesloKod codes the password inside
 * those bytes, and how the result is kept on disk. Most cases start from Sample(), write it with
 * Zapis() and read it with Cti(), often after patching bytes at fixed offsets, so a change of the
 * layout or of Sample()'s name length shifts the offsets in several tests at once. The disk tests
 * go through Save() and Load(), each in a TempDir of its own.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "FileSizeLimit.h"
#include "TempDir.h"
#include "core/HesloKod.h"
#include "core/Nastaveni.h"

namespace {

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// comparison.
std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::string Hex(const std::string& s) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: as a negative char, a byte such as 0xDA would give a negative
    // index. Here it gives digits[13] and digits[10], "DA".
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// The last four fields are 1, 0, 1, 0, so two neighbours written in the wrong order would change
// the bytes. The accented name has 7 characters and takes 7 bytes, which fixes the offsets used
// below.
CNastaveni Sample() {
    CNastaveni n;
    n.m_strJmeno = wxString::FromUTF8("Účtárna");
    n.m_strHeslo = "abc";
    n.m_bHesloPriStartu = true;
    n.m_bUzamykani = false;
    n.m_nSestava = 1;
    n.m_nOdpovedny = 0;
    return n;
}

}  // namespace

TEST(NastaveniFile, LayoutIsByteForByte) {
    const std::string data = Sample().Zapis();
    // The fixed 92 bytes are 4 for the opening signature, 64 for the password, 4 for the name
    // length, 16 for four fields and 4 for the closing signature. The check is fatal because the
    // offsets below rely on this size.
    ASSERT_EQ(data.size(), 92u + 7u);
    EXPECT_EQ(Hex(data.substr(0, 4)), "C4200400");
    // The name in code page 1250 without terminator: "Účtárna" = DA E8 74 E1 72 6E 61.
    EXPECT_EQ(Hex(data.substr(68, 4)), "07000000");
    EXPECT_EQ(Hex(data.substr(72, 7)), "DAE874E1726E61");
    // What follows the name moves with its length: the fields start at 72 + 7 = 79 and the closing
    // signature at 79 + 16 = 95.
    EXPECT_EQ(Hex(data.substr(79, 16)),
              "01000000"
              "00000000"
              "01000000"
              "00000000");
    EXPECT_EQ(Hex(data.substr(95, 4)), "C4200400");
    // Three password words, the other thirteen zero.
    for (int i = 0; i < 16; ++i) {
        // Word 0 starts at offset 4 and word 15 at 64, ending just before the name length at 68.
        const std::string word = data.substr(4 + 4 * i, 4);
        if (i < 3)
            EXPECT_NE(word, std::string(4, '\0')) << i;
        else
            EXPECT_EQ(word, std::string(4, '\0')) << i;
    }
}

TEST(NastaveniFile, EmptyNameGivesTheShortestFile) {
    CNastaveni n;
    EXPECT_EQ(n.Zapis().size(), 92u);
}

TEST(NastaveniFile, PasswordIsNotStoredWithoutASecurityOption) {
    CNastaveni n = Sample();
    // Sample() already has m_bUzamykani off, so this leaves both options off.
    n.m_bHesloPriStartu = false;
    const std::string data = n.Zapis();
    EXPECT_EQ(data.substr(4, 64), std::string(64, '\0'));

    // And a block holding words reads back empty when both options are off.
    std::string withBlock = Sample().Zapis();
    // Offset 79 holds m_bHesloPriStartu. The three password words stay in the block, so it is the
    // reader that has to drop them.
    withBlock.replace(79, 4, std::string(4, '\0'));
    CNastaveni back;
    ASSERT_TRUE(back.Cti(withBlock));
    EXPECT_EQ(back.m_strHeslo, "");
}

TEST(NastaveniFile, RoundTripsEveryField) {
    CNastaveni n = Sample();
    // Sixteen characters fill the whole block, so no zero word marks the end and decoding must
    // stop at the block's own end.
    n.m_strHeslo = wxString::FromUTF8("Příliš žluťoučký");  // 16 characters, all in code page 1250
    n.m_bUzamykani = true;
    n.m_nOdpovedny = 1;
    CNastaveni back;
    ASSERT_TRUE(back.Cti(n.Zapis()));
    EXPECT_EQ(back.m_strJmeno, n.m_strJmeno);
    EXPECT_EQ(back.m_strHeslo, n.m_strHeslo);
    EXPECT_TRUE(back.m_bHesloPriStartu);
    EXPECT_TRUE(back.m_bUzamykani);
    EXPECT_EQ(back.m_nSestava, 1);
    EXPECT_EQ(back.m_nOdpovedny, 1);
}

TEST(NastaveniFile, FileCutAnywhereIsRefused) {
    const std::string data = Sample().Zapis();
    // The lengths run from 0 to 98, so even a closing signature short of its last byte is refused.
    // Bytes after a complete signature, as in the last check, are ignored.
    for (size_t len = 0; len < data.size(); ++len) {
        CNastaveni n;
        EXPECT_FALSE(n.Cti(data.substr(0, len))) << "cut at " << len;
    }
    CNastaveni n;
    EXPECT_TRUE(n.Cti(data + "trailing bytes"));
}

TEST(NastaveniFile, DamageIsRefused) {
    const std::string good = Sample().Zapis();
    struct Case {
        const char* what;
        size_t offset;
        // The explicit lengths in the cases keep the zero bytes: without one, "\xFF\xFF\x00\x00"
        // would become a string of two bytes.
        std::string bytes;
    } cases[] = {
        {"first signature", 0, std::string("\xC4\x20\x04\x01", 4)},
        {"closing signature", 95, std::string("\xC5\x20\x04\x00", 4)},
        {"name longer than the file", 68, std::string("\xFF\xFF\x00\x00", 4)},
        {"name length at the int32 limit", 68, std::string("\xFF\xFF\xFF\x7F", 4)},
    };
    for (const Case& c : cases) {
        std::string data = good;
        // The replacement has the same length as what it covers, so a single value is damaged and
        // the other offsets hold. A length of 0x7FFFFFFF added to an offset would overflow a
        // 32-bit int, which the reader's bounds check has to withstand.
        data.replace(c.offset, c.bytes.size(), c.bytes);
        CNastaveni n;
        EXPECT_FALSE(n.Cti(data)) << c.what;
    }
}

TEST(NastaveniFile, NegativeNameLengthReadsNoName) {
    std::string data = CNastaveni().Zapis();
    // The file has no name bytes, so with a length of -1 taken as zero the fields are still found
    // at offset 72.
    data.replace(68, 4, std::string("\xFF\xFF\xFF\xFF", 4));
    CNastaveni n;
    EXPECT_TRUE(n.Cti(data));
    EXPECT_EQ(n.m_strJmeno, "");
}

// A NUL byte in the name or the password of a file (written by hand, or damaged) ends that text: the
// settings dialog's fields could not show what follows, nor a query use it.
TEST(NastaveniLoad, NameAndPasswordEndAtTheirFirstNul) {
    TempDir dir;
    const std::string path = dir.File("stset.dat");
    CNastaveni n = Sample();
    n.m_strJmeno = wxString::FromUTF8("Účtárna") + wxUniChar(0) + "x";
    n.m_strHeslo = wxString("abc") + wxUniChar(0) + "def";
    const std::string bytes = n.Zapis();
    // This proves that Zapis() writes the NUL and the text after it (7 + 1 + 1 = 9 bytes), so the
    // shortening seen below happens on reading.
    ASSERT_NE(bytes.find(std::string("\xDA\xE8t\xE1rna\0x", 9)), std::string::npos) << Hex(bytes);
    std::ofstream(path, std::ios::binary) << bytes;

    CNastaveni back;
    ASSERT_TRUE(back.Load(path));
    EXPECT_EQ(back.m_strJmeno, wxString::FromUTF8("Účtárna"));
    EXPECT_EQ(back.m_strHeslo, "abc");
    // The reader must step over all 9 stored name bytes, not the 7 it keeps, or these fields would
    // be taken from the wrong place.
    EXPECT_TRUE(back.m_bHesloPriStartu) << "the fields after the texts are read as they stand";
    EXPECT_EQ(back.m_nSestava, 1);

    // A name that is only a NUL is no name.
    n.m_strJmeno = wxString(wxUniChar(0));
    ASSERT_TRUE(back.Cti(n.Zapis()));
    EXPECT_EQ(back.m_strJmeno, "");
}

TEST(HesloKod, EveryByteRoundTripsAtEveryPosition) {
    for (int pos = 0; pos < CHesloKod::kDelka; ++pos) {
        for (int b = 0; b < 256; ++b) {
            std::string bytes(static_cast<size_t>(pos), 'x');
            bytes.push_back(static_cast<char>(b));
            CHesloKod kod;
            kod.ZakodujBajty(bytes);
            // A zero word ends the password, so even byte 0 must be coded as something other than
            // zero.
            ASSERT_NE(kod.m_kod[pos], 0u) << "byte " << b << " at " << pos;
            ASSERT_EQ(kod.DekodujBajty(), bytes) << "byte " << b << " at " << pos;
        }
    }
}

TEST(HesloKod, ZeroFirstWordIsAnEmptyPassword) {
    CNastaveni n = Sample();
    std::string data = n.Zapis();
    // Only the first word is cleared. The words for "b" and "c" remain at offsets 8 and 12, yet
    // decoding stops before them.
    data.replace(4, 4, std::string(4, '\0'));
    CNastaveni back;
    ASSERT_TRUE(back.Cti(data));
    EXPECT_EQ(back.m_strHeslo, "");
}

TEST(NastaveniSave, WritesAFileOnlyItsOwnerCanRead) {
    TempDir dir;
    const std::string path = dir.File("stset.dat");
    ASSERT_TRUE(Sample().Save(path));
    EXPECT_EQ(ReadFile(path), Sample().Zapis());
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mask removes the file-type bits and leaves the permissions. The file holds the password,
    // so group and others get no access.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    CNastaveni back;
    ASSERT_TRUE(back.Load(path));
    EXPECT_EQ(back.m_strHeslo, "abc");
}

TEST(NastaveniSave, FailedSaveKeepsTheOldFile) {
    TempDir dir;
    const std::string path = dir.File("stset.dat");
    ASSERT_TRUE(Sample().Save(path));
    const std::string before = ReadFile(path);

    // A file-size limit makes the write of the new file fail, for root too.
    CNastaveni other = Sample();
    other.m_strJmeno = "jiný";
    bool saved;
    {
        // Any settings file has at least 92 bytes, so a limit of 40 stops the write partway. The
        // inner block lifts the limit before the results are checked.
        FileSizeLimit limit(40);
        saved = other.Save(path);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << "temporary file left";
}

TEST(NastaveniLoad, MissingFileIsAFirstStart) {
    TempDir dir;
    CNastaveni n;
    EXPECT_FALSE(n.Load(dir.File("stset.dat")));
}

TEST(NastaveniLoad, OnlyARegularFileOfSaneSizeIsRead) {
    TempDir dir;
    const std::string path = dir.File("stset.dat");
    const std::string good = Sample().Zapis();
    auto write = [&](const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; };
    struct Case {
        const char* what;
        std::function<void()> make;
        bool read;
    } cases[] = {
        // A FIFO would block the open and a device would be read without end.
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, false},
        {"a link to /dev/zero", [&] { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); }, false},
        {"a directory", [&] { std::filesystem::create_directory(path); }, false},
        {"a file one byte over the limit",
         [&] { write(good + std::string(CNastaveni::kNejvetsiSoubor + 1 - good.size(), 'x')); }, false},
        {"a file just at the limit",
         [&] { write(good + std::string(CNastaveni::kNejvetsiSoubor - good.size(), 'x')); }, true},
        {"a link to a regular file",
         [&] {
             std::ofstream(dir.File("jinde.dat"), std::ios::binary) << good;
             ASSERT_EQ(symlink(dir.File("jinde.dat").c_str(), path.c_str()), 0);
         },
         true},
    };
    for (const Case& c : cases) {
        // Clears what the previous case made; for a symbolic link this removes the link itself and
        // not its target.
        std::filesystem::remove_all(path);
        c.make();
        CNastaveni n;
        // A refused file must also clear the object: the name is expected to be empty afterwards,
        // not "stale".
        n.m_strJmeno = "stale";
        EXPECT_EQ(n.Load(path), c.read) << c.what;
        EXPECT_EQ(n.m_strJmeno, c.read ? Sample().m_strJmeno : wxString()) << c.what;
    }
}

TEST(NastaveniSave, LeftoversOfAnInterruptedSaveAreRemoved) {
    TempDir dir;
    // Each file gets valid settings as content, so only its name can decide whether it is removed.
    auto write = [&](const std::string& name) {
        std::ofstream(dir.File(name), std::ios::binary) << Sample().Zapis();
    };
    // What saves stopped between the temporary file and the rename left, password and all.
    write("stset.dat.Ab12Cd");
    write("stset.dat.zzzzzz");
    // Not ours: other names, and a directory and a link that only look like ours.
    write("stset.dat.bak");
    // A leftover has exactly six characters after "stset.dat."; this name has five and the next
    // one seven.
    write("stset.dat.Ab12C");
    write("stset.dat.Ab12Cde");
    write("jiny.dat.Ab12Cd");
    write("cil");
    std::filesystem::create_directory(dir.Path() / "stset.dat.Adr123");
    ASSERT_EQ(symlink(dir.File("cil").c_str(), dir.File("stset.dat.Odk123").c_str()), 0);

    ASSERT_TRUE(Sample().Save(dir.File("stset.dat")));
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.insert(entry.path().filename().string());
    // Comparing the whole set catches both a leftover that stayed and a foreign entry that was
    // deleted.
    EXPECT_EQ(names,
              (std::set<std::string>{"stset.dat", "stset.dat.bak", "stset.dat.Ab12C", "stset.dat.Ab12Cde",
                                     "jiny.dat.Ab12Cd", "cil", "stset.dat.Adr123", "stset.dat.Odk123"}));
    EXPECT_EQ(ReadFile(dir.File("cil")), Sample().Zapis());
}
