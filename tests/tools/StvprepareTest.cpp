/*
 * Runs the built stvprepare as a child process on temporary directories and checks its exit code,
 * its output and the files it leaves. Prepare starts the tool through the shell and collects both
 * output streams; ReadFile and UserVersion then look at the results from outside. Within a test
 * the runs share one directory and their order matters, since a later run is judged by what the
 * earlier one created and what the test changed in between.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Deadline.h"
#include "TempDir.h"
#include "ToolPaths.h"
#include "data/LabelSchema.h"
#include "data/RegisterSchema.h"
#include "data/SetIDS.h"
#include "data/StitkyKalibraceSet.h"
#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

namespace {

// code stays -1 when the shell could not be started, did not finish in time or did not exit
// normally.
struct ToolRun {
    int code;
    std::string out;
};

ToolRun Prepare(const std::filesystem::path& dir) {
    const std::string tool = ToolPath("stvprepare").string();
    // The quotes keep a path with blanks in one shell word; 2>&1 brings the error messages into
    // out, so a failed check can show them.
    const std::string cmd = "'" + tool + "' '" + dir.string() + "' 2>&1";
    ToolRun r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    // pclose waits for the child to end, so it is called only once the output has been read to its
    // end.
    if (!ReadPipe(p, r.out)) {
        ADD_FAILURE() << "stvprepare did not finish within " << kWaitDeadline.count() << " s";
        return r;
    }
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// SQLite keeps 0 here until a version is set, so 0 also means that none was recorded.
int32_t UserVersion(Database& db) {
    Statement st(db.Handle(), "PRAGMA user_version");
    return st.Step() ? sqlite3_column_int(st.Get(), 0) : 0;
}

}  // namespace

TEST(Stvprepare, CreatesWhatIsMissingAndNothingElse) {
    ASSERT_TRUE(std::filesystem::exists(ToolPath("stvprepare")));
    TempDir dir;
    const auto reg = dir.Path() / "stavarn.mdb";
    const auto labels = dir.Path() / "Labels.mdb";

    ToolRun first = Prepare(dir.Path());
    EXPECT_EQ(first.code, 0) << first.out;
    EXPECT_NE(first.out.find(reg.string()), std::string::npos) << first.out;
    EXPECT_NE(first.out.find(labels.string()), std::string::npos) << first.out;

    // Both open as what they are, with their one-row tables, and record the collator that sorted them.
    {
        Database db;
        db.Open(wxString::FromUTF8(reg.string()), RegisterTables());
        EXPECT_EQ(UserVersion(db), static_cast<int32_t>(CzechCollation().Version()));
        CSetIDS ids(&db);
        ids.Open();
        EXPECT_EQ(ids.GetRecordCount(), 1);
        db.Close();
        db.Open(wxString::FromUTF8(labels.string()), LabelTables());
        CStitkyKalibraceSet k(&db);
        k.Open();
        EXPECT_EQ(k.GetRecordCount(), 1);
        EXPECT_EQ(k.m_X, 20.0);
        EXPECT_EQ(UserVersion(db), static_cast<int32_t>(CzechCollation().Version()));
    }

    // A second run touches nothing.
    {
        Database db;
        db.Open(wxString::FromUTF8(reg.string()), RegisterTables());
        // This row sets the register apart from a new one: if the second run made the file again,
        // the bytes would differ.
        db.Execute("INSERT INTO SKUPINA (ID_SKUPINA_SKUPINA, NAZEV, UKAZOVAT) VALUES (1, 'data', 1)");
    }
    const std::string regBytes = ReadFile(reg);
    const std::string labelBytes = ReadFile(labels);
    ToolRun second = Prepare(dir.Path());
    EXPECT_EQ(second.code, 0) << second.out;
    // The tool prints a line for each file it creates and for each failure, so empty output means
    // neither happened.
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(ReadFile(reg), regBytes);
    EXPECT_EQ(ReadFile(labels), labelBytes);

    // Only the missing one is made; a file that is in the way, whatever it holds, stays.
    std::filesystem::remove(labels);
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // tool starts.
    std::ofstream(reg, std::ios::binary | std::ios::trunc) << "not a register";
    ToolRun third = Prepare(dir.Path());
    EXPECT_EQ(third.code, 0) << third.out;
    EXPECT_EQ(third.out.find("stavarn.mdb"), std::string::npos) << third.out;
    EXPECT_NE(third.out.find(labels.string()), std::string::npos) << third.out;
    EXPECT_EQ(ReadFile(reg), "not a register");
}

TEST(Stvprepare, FailsOnADirectoryThatIsNotThere) {
    TempDir dir;
    // The parent exists but "chybi" does not, so the tool stops at its directory check before it
    // creates anything.
    ToolRun r = Prepare(dir.Path() / "chybi");
    EXPECT_NE(r.code, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "chybi"));
}

TEST(Stvprepare, AddsTheLabelPicturesThatAreMissing) {
    TempDir dir;
    const std::filesystem::path resources = std::filesystem::path(STAVARIN_RESOURCE_DIR) / "labels";
    ToolRun first = Prepare(dir.Path());
    EXPECT_EQ(first.code, 0) << first.out;
    for (const char* name : {"Label.dat", "Label2.dat"}) {
        const std::string bytes = ReadFile(dir.Path() / name);
        // Two unreadable files would compare equal as empty strings; asking for the BMP signature
        // first rules that out.
        EXPECT_EQ(bytes.substr(0, 2), "BM") << name;
        EXPECT_EQ(bytes, ReadFile(resources / name)) << name;
    }

    // One in the way stays as it is; the other, missing, comes back.
    std::ofstream(dir.Path() / "Label.dat", std::ios::binary | std::ios::trunc) << "my own";
    std::filesystem::remove(dir.Path() / "Label2.dat");
    ToolRun second = Prepare(dir.Path());
    EXPECT_EQ(second.code, 0) << second.out;
    // "Label.dat" is not part of "Label2.dat", as the 2 comes before the dot, so the line about
    // the second picture cannot match here.
    EXPECT_EQ(second.out.find("Label.dat"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("Label2.dat"), std::string::npos) << second.out;
    EXPECT_EQ(ReadFile(dir.Path() / "Label.dat"), "my own");
    EXPECT_EQ(ReadFile(dir.Path() / "Label2.dat"), ReadFile(resources / "Label2.dat"));
}
