/*
 * Opens, creates, locks and closes real database files in temporary directories and checks what
 * Database throws and what state it leaves behind. The refusal tests look at both sides of a
 * failure: the object has to stay closed, and the file or directory has to be as it was. Whether a
 * held file is closed to other processes is asked of a second run of this same executable, which a
 * static initializer diverts before any test starts. Where a test must know what really reached
 * the disk, it closes the connection and opens the file again by path.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TempDir.h"
#include "TestRegister.h"
#include "data/RegisterSchema.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

extern char** environ;

namespace {

// The lock is a matter between processes, so it is tried from a fresh one: this same test program,
// started with STV_LOCK_PROBE naming the file, only opens it and answers through its exit code before
// any test runs.
constexpr int kProbeOpened = 0;
constexpr int kProbeBusy = 3;
constexpr int kProbeOtherError = 4;

// In a normal run the variable is unset and the lambda just returns false. In the probe it runs
// during static initialization, so whatever Open and RegisterTables rely on has to work before
// main has started.
const bool g_probe = [] {
    const char* path = std::getenv("STV_LOCK_PROBE");
    if (!path) return false;
    int code = kProbeOpened;
    try {
        Database db;
        db.Open(wxString::FromUTF8(path), RegisterTables());
    } catch (const DbException& e) {
        // Another kind of exception would escape a static initializer and terminate the process by
        // a signal; the parent then sees no normal exit and gets -1.
        code = e.GetCode() == SQLITE_BUSY ? kProbeBusy : kProbeOtherError;
    }
    // The Database was destroyed with the try block, so the file is released by now. _Exit skips
    // static destructors and exit handlers, and main is not reached.
    std::_Exit(code);
}();

// Starts the probe and waits for it. The result is one of the kProbe codes, or -1 if the child
// could not be started or did not exit normally; as -1 equals none of those codes, a broken probe
// fails the test whichever answer was expected.
int ProbeFromAnotherProcess(const std::string& path) {
    // Has to outlive the spawn, because the environment array holds a pointer into this string.
    const std::string var = "STV_LOCK_PROBE=" + path;
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    // Cannot be a second entry of that name: had this process inherited the variable, g_probe
    // would have ended it before any test ran.
    env.push_back(const_cast<char*>(var.c_str()));
    env.push_back(nullptr);
    char arg0[] = "lock-probe";
    char* argv[] = {arg0, nullptr};
    pid_t pid;
    // The link resolves to the running program itself, so the probe is the same build whatever the
    // working directory. posix_spawn returns an error number rather than setting errno, so any
    // non-zero value is a failure.
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv, env.data()) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Reads the bytes untranslated; a file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The literals here are UTF-8, while wxString's implicit conversion from char* follows the current
// locale, so Czech texts have to come through this.
wxString W(const std::string& s) {
    return wxString::FromUTF8(s);
}

}  // namespace

// By default SQLite creates a file that is absent. The directory starts empty, so finding it empty
// again rules out a stray journal as well as the database itself.
TEST(DatabaseOpen, MissingFileIsRefusedAndNotCreated) {
    TempDir dir;
    Database db;
    try {
        db.Open(W(dir.File("stavarn.mdb")), RegisterTables());
        FAIL() << "opened a missing file";
    } catch (const DbException& e) {
        EXPECT_EQ(e.GetCode(), SQLITE_CANTOPEN);
        EXPECT_FALSE(e.GetMessage().empty());
    }
    EXPECT_FALSE(db.IsOpen());
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path())) << "something was left behind";
}

// One Database object goes through every refused Open, so each failure must also leave it fit for
// the next attempt.
TEST(DatabaseOpen, GarbageAndIncompleteFilesAreRefused) {
    TempDir dir;
    const std::string garbage = dir.File("garbage.mdb");
    // Some other file under the register's name: a zip archive's first bytes.
    const std::string content = std::string("PK\x03\x04", 4) + std::string(4096, 'x');
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before Open looks at it.
    std::ofstream(garbage, std::ios::binary) << content;

    Database db;
    try {
        db.Open(W(garbage), RegisterTables());
        FAIL() << "opened a file that is no database";
    } catch (const DbException& e) {
        // SQLite checks the header only when it first reads the file, so Open has to read from it
        // to be able to report this.
        EXPECT_EQ(e.GetCode(), SQLITE_NOTADB);
    }
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(ReadFile(garbage), content);

    // A real register that lacks one table the caller needs; and the label database is no register.
    const std::string reg = dir.File("stavarn.mdb");
    CreateRegisterFile(W(reg));
    {
        // An empty table list demands nothing of the file. The scope ends this connection before
        // db tries the same file, which a second connection could not open.
        Database raw;
        raw.Open(W(reg), {});
        raw.Execute("DROP TABLE SKUPINA");
    }
    try {
        db.Open(W(reg), RegisterTables());
        FAIL() << "opened a register without SKUPINA";
    } catch (const DbException& e) {
        EXPECT_NE(e.GetMessage().Find("SKUPINA"), wxNOT_FOUND) << e.what();
    }
    EXPECT_FALSE(db.IsOpen());

    // An empty file is an empty database to SQLite: it holds no table, and stays empty.
    const std::string empty = dir.File("empty.mdb");
    std::ofstream(empty, std::ios::binary).flush();
    EXPECT_THROW(db.Open(W(empty), RegisterTables()), DbException);
    EXPECT_EQ(std::filesystem::file_size(empty), 0u);

    // After all that the object still opens a good file.
    TestRegister good;
    // TestRegister holds its own file open, and db would be refused while it does.
    good.Db().Close();
    db.Open(W(good.RegisterPath()), RegisterTables());
    EXPECT_TRUE(db.IsOpen());
}

TEST(DatabaseOpen, AnotherProcessIsRefusedWhileTheFileIsHeld) {
    TestRegister reg;
    ASSERT_TRUE(reg.Db().IsOpen());
    EXPECT_EQ(ProbeFromAnotherProcess(reg.RegisterPath()), kProbeBusy);
    // Also a second connection of this process.
    Database second;
    EXPECT_THROW(second.Open(W(reg.RegisterPath()), RegisterTables()), DbException);
    EXPECT_FALSE(second.IsOpen());

    reg.Db().Close();
    // The probe has ended by the time this returns, so its own hold on the file is gone before the
    // reopening below.
    EXPECT_EQ(ProbeFromAnotherProcess(reg.RegisterPath()), kProbeOpened);

    // Close then Open on the same object, as the full backup does.
    reg.Db().Open(reg.Db().GetPath(), RegisterTables());
    EXPECT_TRUE(reg.Db().IsOpen());
    EXPECT_EQ(reg.Db().GetPath(), W(reg.RegisterPath()));
    EXPECT_EQ(ProbeFromAnotherProcess(reg.RegisterPath()), kProbeBusy);
}

// With a rollback journal that is deleted at commit, a closed register is one file that can be
// copied alone; in WAL mode, recent writes could still sit in a second file.
TEST(DatabaseOpen, AClosedFileIsCompleteOnItsOwn) {
    TestRegister reg;
    {
        Statement st(reg.Db().Handle(), "PRAGMA journal_mode");
        ASSERT_TRUE(st.Step());
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st.Get(), 0)), "delete");
    }
    reg.AddSkupina(W("Nábytek"));
    reg.Db().Close();
    for (const auto& entry : std::filesystem::directory_iterator(reg.Dir().Path()))
        EXPECT_TRUE(entry.path().extension() == ".mdb") << entry.path();

    Database db;
    db.Open(W(reg.RegisterPath()), RegisterTables());
    CSetSkupina rs(&db);
    rs.Open();
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.m_NAZEV, W("Nábytek"));
}

TEST(DatabaseOpen, PathThatLooksLikeAUriIsAPlainFile) {
    TempDir dir;
    // The name has to begin with "file:" to look like a URI, so it cannot carry a directory in
    // front; the working directory is moved instead.
    CurrentDir cd(dir.Path());
    CreateRegisterFile("file:stavarn.mdb?mode=memory");
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "file:stavarn.mdb?mode=memory"));
    Database db;
    db.Open("file:stavarn.mdb?mode=memory", RegisterTables());
    db.Execute("INSERT INTO SKUPINA (ID_SKUPINA_SKUPINA, NAZEV, UKAZOVAT) VALUES (1, 'x', 1)");
    db.Close();
    EXPECT_GT(std::filesystem::file_size(dir.Path() / "file:stavarn.mdb?mode=memory"), 0u);
}

TEST(DatabaseCreate, ExistingFileIsNeverOverwritten) {
    TempDir dir;
    const std::string path = dir.File("stavarn.mdb");
    std::ofstream(path, std::ios::binary) << "user data";
    EXPECT_THROW(CreateRegisterFile(W(path)), DbException);
    EXPECT_EQ(ReadFile(path), "user data");

    // A failed creation leaves nothing behind.
    EXPECT_THROW(Database::CreateNew(W(dir.File("bad.mdb")), "CREATE TABLE A (X); SYNTAX ERROR;"),
                 DbException);
    // The script's first statement is valid and the second is not, so the creation fails with work
    // already begun, and both the file and its journal have to go.
    EXPECT_FALSE(std::filesystem::exists(dir.File("bad.mdb")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("bad.mdb-journal")));
}

TEST(DatabaseTransactions, CommitKeepsRollbackDiscardsOneLevelOnly) {
    TestRegister reg;
    Database& db = reg.Db();
    EXPECT_FALSE(db.InTransaction());
    // The two differ on purpose in what they accept: a commit without a transaction is an error, a
    // rollback without one does nothing, so cleanup code may call Rollback unconditionally.
    EXPECT_THROW(db.CommitTrans(), DbException);
    EXPECT_NO_THROW(db.Rollback());  // nothing to undo

    db.BeginTrans();
    EXPECT_TRUE(db.InTransaction());
    EXPECT_THROW(db.BeginTrans(), DbException);
    EXPECT_TRUE(db.InTransaction()) << "the failed second begin ended the first";
    db.Execute("INSERT INTO SKUPINA (ID_SKUPINA_SKUPINA, NAZEV, UKAZOVAT) VALUES (1, 'zachovat', 1)");
    db.CommitTrans();
    EXPECT_FALSE(db.InTransaction());

    db.BeginTrans();
    db.Execute("INSERT INTO SKUPINA (ID_SKUPINA_SKUPINA, NAZEV, UKAZOVAT) VALUES (2, 'zahodit', 1)");
    db.Rollback();
    EXPECT_FALSE(db.InTransaction());

    // Reopening makes the rows come from the file, not from anything the old connection held.
    db.Close();
    db.Open(W(reg.RegisterPath()), RegisterTables());
    CSetSkupina rs(&db);
    rs.Open("SELECT * FROM SKUPINA ORDER BY SKUPINA.ID_SKUPINA_SKUPINA");
    EXPECT_EQ(rs.GetRecordCount(), 1);
    EXPECT_EQ(rs.m_NAZEV, "zachovat");
}

// GetCode gives SQLite's primary result code here, not the extended one for triggers, and the
// message is the trigger's own text with nothing added, the same in GetMessage and, as UTF-8, in
// what().
TEST(DatabaseErrors, TriggerAbortCarriesSqliteMessage) {
    TestRegister reg;
    reg.Db().Execute(W(
        "CREATE TRIGGER no_rooms BEFORE INSERT ON MISTO BEGIN SELECT RAISE(ABORT, 'místnost nelze přidat'); "
        "END"));
    try {
        reg.Db().Execute("INSERT INTO MISTO (ID_MISTO_MISTO, NAZEV) VALUES (1, 'x')");
        FAIL() << "the trigger did not fire";
    } catch (const DbException& e) {
        EXPECT_EQ(e.GetCode(), SQLITE_CONSTRAINT);
        EXPECT_EQ(e.GetMessage(), W("místnost nelze přidat"));
        EXPECT_STREQ(e.what(), "místnost nelze přidat");
    }
    EXPECT_THROW(reg.Db().Execute("SELECT * FROM NEEXISTUJE"), DbException);
}

TEST(DatabaseErrors, ClosedDatabaseRefusesWork) {
    Database db;
    EXPECT_THROW(db.Execute("SELECT 1"), DbException);
    EXPECT_THROW(db.BeginTrans(), DbException);
    // Constructing a recordset on a closed database is allowed; the refusal comes from Open.
    CSetMisto rs(&db);
    EXPECT_THROW(rs.Open(), DbException);
    EXPECT_FALSE(rs.IsOpen());
}
