// The swap of a restore stopped as a crash stops it, at every point, in a child process killed there;
// the next start must find one pair of files from one moment and nothing else left.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "../backup/logic/Soubory.h"
#include "DrzitelZamku.h"
#include "TestRegister.h"
#include "data/LabelSchema.h"
#include "data/RegisterSchema.h"
#include "data/VymenaSouboru.h"

namespace fs = std::filesystem;

namespace {

// A program directory whose live register holds one group and whose working copies in Temp hold another
// register (two groups) and another label database.
class VymenaSouboru : public ::testing::Test {
protected:
    VymenaSouboru() {
        m_reg.AddSkupina("Stará");
        m_reg.Db().Close();
        TestRegister nova;
        nova.AddSkupina("Nová");
        nova.AddSkupina("Druhá");
        nova.Db().Close();
        {
            Database labels;
            labels.Open(W(nova.LabelsPath()), LabelTables());
            labels.Execute("UPDATE KALIBRACE SET X = 25");
        }
        m_stary = Obsah(Zivy(true));
        m_stareStitky = Obsah(Zivy(false));
        m_novy = Obsah(nova.RegisterPath());
        m_noveStitky = Obsah(nova.LabelsPath());
        Priprav();
    }
    const fs::path& Dir() const { return m_reg.Dir().Path(); }
    wxString Adresar() const { return W(Dir()); }
    fs::path Zivy(bool bRegistr) const { return Dir() / (bRegistr ? "stavarn.mdb" : "Labels.mdb"); }
    fs::path Pracovni(bool bRegistr) const {
        return Dir() / "Temp" / (bRegistr ? "stavarn.tmp" : "Labels.tmp");
    }

    // The state before a restore's swap: the old live files, the new working copies, nothing else.
    void Priprav() {
        fs::remove_all(Dir() / "Temp");
        for (const auto& e : fs::directory_iterator(Dir())) fs::remove_all(e.path());
        fs::create_directory(Dir() / "Temp");
        Zapis(Zivy(true), m_stary);
        Zapis(Zivy(false), m_stareStitky);
        Zapis(Pracovni(true), m_novy);
        Zapis(Pracovni(false), m_noveStitky);
    }

    // Opens both live files as the restore does.
    bool Otevri() {
        try {
            Database reg, labels;
            reg.Open(W(Zivy(true)), RegisterTables());
            labels.Open(W(Zivy(false)), LabelTables());
            return true;
        } catch (const DbException&) {
            return false;
        }
    }

    // Runs the swap in a child process that dies, as in a crash, at the `nKrok`-th point it passes; the
    // answer is the point it died at, or none when the swap came to its end first.
    std::optional<KrokVymeny> ZabijPoKroku(int nKrok, bool bNoveSeOtevrou) {
        fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            int n = 0, nOtevreni = 0;
            VymenDatabaze(
                Adresar(), [&] { return (bNoveSeOtevrou || ++nOtevreni > 1) && Otevri(); },
                [&](KrokVymeny k) {
                    if (++n == nKrok) _exit(100 + static_cast<int>(k));
                });
            _exit(0);
        }
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status));
        const int kod = WEXITSTATUS(status);
        if (kod < 100) return std::nullopt;
        return static_cast<KrokVymeny>(kod - 100);
    }

    // After the next start's recovery: the old pair or the new one, and nothing else in the directory.
    void JedenPar(bool bNovy, const std::string& co) {
        EXPECT_TRUE(Obsah(Zivy(true)) == (bNovy ? m_novy : m_stary)) << co;
        EXPECT_TRUE(Obsah(Zivy(false)) == (bNovy ? m_noveStitky : m_stareStitky)) << co;
        EXPECT_EQ(Jmena(Dir()), (std::vector<std::string>{"Labels.mdb", "Temp", "stavarn.mdb"})) << co;
        EXPECT_EQ(Jmena(Dir() / "Temp"), std::vector<std::string>{}) << co;
    }

    TestRegister m_reg;
    std::string m_stary, m_stareStitky, m_novy, m_noveStitky;
};

const char* Jmeno(KrokVymeny k) {
    static const std::map<KrokVymeny, const char*> jmena = {
        {KrokVymeny::kopieZapsana, "a copy written"},    {KrokVymeny::stareRegistru, "stavarn.old"},
        {KrokVymeny::stareStitku, "Labels.old"},         {KrokVymeny::zaznamZapsan, "swap recorded"},
        {KrokVymeny::prvniPrejmenovan, "first rename"},  {KrokVymeny::druhyPrejmenovan, "second rename"},
        {KrokVymeny::navratZapsan, "rollback recorded"}, {KrokVymeny::registrVracen, "register back"},
        {KrokVymeny::zaznamSmazan, "record removed"}};
    return jmena.at(k);
}

TEST_F(VymenaSouboru, KilledAtAnyPointTheNextStartHasOnePairAndNoLeftovers) {
    for (bool bNoveSeOtevrou : {true, false}) {
        // The new pair once the swap is recorded, until its rollback is; then the old one.
        bool bZaznam = false, bNavrat = false;
        int nKrok = 1;
        std::vector<KrokVymeny> kroky;
        for (;; ++nKrok) {
            Priprav();
            const std::optional<KrokVymeny> k = ZabijPoKroku(nKrok, bNoveSeOtevrou);
            if (!k) break;
            kroky.push_back(*k);
            bZaznam = bZaznam || *k == KrokVymeny::zaznamZapsan;
            bNavrat = bNavrat || *k == KrokVymeny::navratZapsan;
            const std::string co = std::string(Jmeno(*k)) +
                                   (bNoveSeOtevrou ? "" : ", the new files not opening") + " #" +
                                   std::to_string(nKrok);
            // The child died with its files as they were: the leftovers are there.
            EXPECT_TRUE(DokonciVymenu(Adresar())) << co;
            JedenPar(bZaznam && !bNavrat, co);
        }
        // Every point was passed: the safety copies and their hidden files, the record, both renames, and
        // on the failing way the rollback.
        const std::vector<KrokVymeny> ocekavane =
            bNoveSeOtevrou
                ? std::vector<KrokVymeny>{KrokVymeny::kopieZapsana,     KrokVymeny::stareRegistru,
                                          KrokVymeny::kopieZapsana,     KrokVymeny::stareStitku,
                                          KrokVymeny::zaznamZapsan,     KrokVymeny::prvniPrejmenovan,
                                          KrokVymeny::druhyPrejmenovan, KrokVymeny::zaznamSmazan}
                : std::vector<KrokVymeny>{
                      KrokVymeny::kopieZapsana,     KrokVymeny::stareRegistru, KrokVymeny::kopieZapsana,
                      KrokVymeny::stareStitku,      KrokVymeny::zaznamZapsan,  KrokVymeny::prvniPrejmenovan,
                      KrokVymeny::druhyPrejmenovan, KrokVymeny::navratZapsan,  KrokVymeny::kopieZapsana,
                      KrokVymeny::registrVracen,    KrokVymeny::kopieZapsana,  KrokVymeny::zaznamSmazan};
        EXPECT_EQ(kroky, ocekavane);
        // The run that came to its end left the pair it opened and nothing else; a start after it
        // changes nothing.
        EXPECT_TRUE(DokonciVymenu(Adresar()));
        JedenPar(bNoveSeOtevrou, "a swap that ended");
    }
}

TEST_F(VymenaSouboru, ASwapWhoseNewCopyIsIncompleteIsRolledBack) {
    struct {
        const char* co;
        std::function<void()> poskod;
    } pripady[] = {
        {"the waiting labels cut short", [&] { fs::resize_file(Pracovni(false), m_noveStitky.size() - 1); }},
        {"the waiting labels gone", [&] { fs::remove(Pracovni(false)); }},
        {"the record unreadable", [&] { Zapis(Dir() / "Temp" / "Vymena.dat", "\x01\x02"); }},
    };
    for (auto& p : pripady) {
        Priprav();
        ASSERT_EQ(ZabijPoKroku(6, true), KrokVymeny::prvniPrejmenovan);
        ASSERT_TRUE(Obsah(Zivy(true)) == m_novy);
        p.poskod();
        EXPECT_TRUE(DokonciVymenu(Adresar())) << p.co;
        JedenPar(false, p.co);
    }
}

TEST_F(VymenaSouboru, ARecordWithoutItsSafetyCopiesIsKeptForTheNextStart) {
    ASSERT_EQ(ZabijPoKroku(6, true), KrokVymeny::prvniPrejmenovan);
    fs::resize_file(Pracovni(false), 10);
    fs::remove(Dir() / "Temp" / "Labels.old");
    EXPECT_FALSE(DokonciVymenu(Adresar()));
    EXPECT_TRUE(fs::exists(Dir() / "Temp" / "Vymena.dat"));
    EXPECT_TRUE(fs::exists(Dir() / "Temp" / "stavarn.old"));
}

TEST_F(VymenaSouboru, WithoutARecordTheLeftoversGoAndTheLiveFilesStay) {
    for (const char* jmeno :
         {"stavarn.old", "Labels.old", ".stavarn.old.a1B2c3", ".Labels.old.XyZ123", ".Vymena.dat.q1w2e3"})
        Zapis(Dir() / "Temp" / jmeno, "x");
    for (const char* jmeno : {".stavarn.mdb.Ab12Cd", ".Labels.mdb.000000"}) Zapis(Dir() / jmeno, "x");
    // Not what a copy leaves: kept.
    Zapis(Dir() / "Temp" / "jiny.txt", "x");
    Zapis(Dir() / ".stavarn.mdb.bak", "x");
    EXPECT_TRUE(DokonciVymenu(Adresar()));
    EXPECT_TRUE(Obsah(Zivy(true)) == m_stary);
    EXPECT_TRUE(Obsah(Zivy(false)) == m_stareStitky);
    EXPECT_EQ(Jmena(Dir() / "Temp"), std::vector<std::string>{"jiny.txt"});
    EXPECT_EQ(Jmena(Dir()),
              (std::vector<std::string>{".stavarn.mdb.bak", "Labels.mdb", "Temp", "stavarn.mdb"}));

    // A program directory that never had a Temp.
    fs::remove_all(Dir() / "Temp");
    EXPECT_TRUE(DokonciVymenu(Adresar()));
    EXPECT_FALSE(fs::exists(Dir() / "Temp"));
}

// Every file of the directory and of its Temp with its bytes.
std::map<std::string, std::string> Soubory(const fs::path& adresar) {
    std::map<std::string, std::string> obsah;
    for (const auto& e : fs::recursive_directory_iterator(adresar))
        if (e.is_regular_file()) obsah[fs::relative(e.path(), adresar).string()] = Obsah(e.path());
    return obsah;
}

// A second copy started while the first is in its swap must leave the first copy's files alone, and end
// (the register is closed by the first); once the holder is gone, by its own hand or killed, the next
// start finishes the swap.
TEST_F(VymenaSouboru, WhileAnotherProcessHoldsTheLockTheRecoveryTouchesNothing) {
    for (bool bZabit : {false, true}) {
        const std::string co = bZabit ? "the holder killed" : "the holder let go";
        Priprav();
        ASSERT_EQ(ZabijPoKroku(6, true), KrokVymeny::prvniPrejmenovan);
        DrzitelZamku drzitel(Adresar());
        ASSERT_TRUE(drzitel.Drzi()) << co;
        const std::map<std::string, std::string> pred = Soubory(Dir());
        ASSERT_TRUE(pred.count("Temp/Vymena.dat") && pred.count("Temp/Labels.tmp")) << co;
        EXPECT_FALSE(DokonciVymenu(Adresar())) << co;
        EXPECT_TRUE(Soubory(Dir()) == pred) << co;
        // Nor is it taken from under its holder by a second try.
        EXPECT_TRUE(ZamekVymeny(Adresar()).Obsazeny()) << co;

        if (bZabit) {
            drzitel.Zabij();
            EXPECT_TRUE(fs::exists(Dir() / "Temp" / "Vymena.lock"))
                << co << ": a dead holder removes nothing";
        } else {
            drzitel.Pust();
            EXPECT_FALSE(fs::exists(Dir() / "Temp" / "Vymena.lock")) << co;
        }
        EXPECT_TRUE(DokonciVymenu(Adresar())) << co;
        JedenPar(true, co);
    }
}

// The recovery holds the lock while it works: a restore or another recovery meanwhile finds it taken.
// Another descriptor counts as another holder, in this process too.
TEST_F(VymenaSouboru, TheLockHasOneHolderAndIsFreeOnceLetGo) {
    {
        ZamekVymeny prvni(Adresar());
        ASSERT_TRUE(prvni.Drzeny());
        EXPECT_TRUE(fs::exists(Dir() / "Temp" / "Vymena.lock"));
        ZamekVymeny druhy(Adresar());
        EXPECT_FALSE(druhy.Drzeny());
        EXPECT_TRUE(druhy.Obsazeny());
        DrzitelZamku jiny(Adresar());
        EXPECT_FALSE(jiny.Drzi());
    }
    EXPECT_EQ(Jmena(Dir() / "Temp"), (std::vector<std::string>{"Labels.tmp", "stavarn.tmp"}));
    DrzitelZamku jiny(Adresar());
    EXPECT_TRUE(jiny.Drzi());
    jiny.Pust();
    // Without Temp there is nothing to lock, and nothing is made.
    fs::remove_all(Dir() / "Temp");
    ZamekVymeny bezTemp(Adresar());
    EXPECT_FALSE(bezTemp.Drzeny());
    EXPECT_FALSE(bezTemp.Obsazeny());
    EXPECT_FALSE(fs::exists(Dir() / "Temp"));
}

}  // namespace
