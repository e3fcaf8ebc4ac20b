// The sound layer on SDL's dummy device: sequences end with a notification on the interface thread,
// a stop or close silences it for good, and every failure comes back as a result. A tune is ended
// through the mixer, as at its last note, rather than waited for.
#include <gtest/gtest.h>
#include <wx/thread.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "GuiTestApp.h"
#include "Skladba.h"
#include "TempDir.h"
#include "platform/audio/Zvuk.h"
#include "tools/Media.h"

namespace {

// Before SDL starts: no test needs a sound card.
const int kZadnaKarta = setenv("SDL_AUDIODRIVER", "dummy", 1);

// Counts the end notifications it gets and where they ran.
class Okno : public wxEvtHandler {
public:
    Okno() {
        Bind(EVT_KONEC_HUDBY, [this](wxCommandEvent&) {
            ++konce;
            if (!wxThread::IsMain()) ++mimoHlavniVlakno;
        });
    }
    int konce = 0;
    int mimoHlavniVlakno = 0;
};

std::string Zapis(const TempDir& dir, const char* jmeno, const std::string& data) {
    const std::string cesta = dir.File(jmeno);
    std::ofstream(cesta, std::ios::binary) << data;
    return cesta;
}

std::string Skladba(const TempDir& dir, const char* jmeno = "tune.mid") {
    return Zapis(dir, jmeno, DlouhaSkladba());
}

// What was posted arrives, and the mixer plays nothing that could end later.
void NicDalsiho() {
    PumpEvents();
    EXPECT_FALSE(MixerHraje());
}

class Zvuk : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(OtevriZvukoveZarizeni()) << OtevriZvukoveZarizeni().chyba; }
    TempDir dir;
};

TEST_F(Zvuk, ASequencePlaysToItsEndAndTellsItsWindowOnTheInterfaceThread) {
    Okno okno;
    CMidiSekvence hudba;
    ASSERT_TRUE(hudba.Otevri(Skladba(dir)));
    EXPECT_EQ(CMidiSekvence::PocetOtevrenych(), 1);
    ASSERT_TRUE(hudba.Hraj(&okno));
    EXPECT_TRUE(hudba.Hraje());
    EXPECT_TRUE(MixerHraje());
    DohrajSkladbu();
    ASSERT_TRUE(PumpUntil([&] { return okno.konce > 0; }));
    EXPECT_EQ(okno.mimoHlavniVlakno, 0);
    EXPECT_FALSE(hudba.Hraje());
    // Played again from the start, it ends again, once.
    ASSERT_TRUE(hudba.Hraj(&okno));
    DohrajSkladbu();
    ASSERT_TRUE(PumpUntil([&] { return okno.konce > 1; }));
    NicDalsiho();
    EXPECT_EQ(okno.konce, 2);
    hudba.Zavri();
    EXPECT_EQ(CMidiSekvence::PocetOtevrenych(), 0);
}

TEST_F(Zvuk, AStopOrACloseAnnouncesNoEndNowOrLater) {
    const std::string soubor = Skladba(dir);
    enum Jak { Zastavit, Zavrit, Znicit, ZastavitPoKonci };
    for (Jak jak : {Zastavit, Zavrit, Znicit, ZastavitPoKonci}) {
        SCOPED_TRACE(jak);
        Okno okno;
        auto hudba = std::make_unique<CMidiSekvence>();
        ASSERT_TRUE(hudba->Otevri(soubor));
        ASSERT_TRUE(hudba->Hraj(&okno));
        switch (jak) {
            case Zastavit:
                hudba->Zastav();
                EXPECT_TRUE(hudba->JeOtevrena());
                break;
            case Zavrit:
                hudba->Zavri();
                break;
            case Znicit:
                hudba.reset();
                break;
            case ZastavitPoKonci:
                // The end has been posted by the mixer but not yet delivered: the stop wins.
                DohrajSkladbu();
                hudba->Zastav();
                break;
        }
        NicDalsiho();
        EXPECT_EQ(okno.konce, 0);
        if (hudba) {
            hudba->Zavri();
            hudba->Zavri();
        }
        EXPECT_EQ(CMidiSekvence::PocetOtevrenych(), 0);
    }
}

TEST_F(Zvuk, AnEndForAWindowThatIsGoneIsDropped) {
    CMidiSekvence hudba;
    ASSERT_TRUE(hudba.Otevri(Skladba(dir)));
    {
        Okno okno;
        ASSERT_TRUE(hudba.Hraj(&okno));
    }
    // Sanitizers would catch a delivery to the dead handler.
    DohrajSkladbu();
    EXPECT_TRUE(PumpUntil([&] { return !hudba.Hraje(); }));
}

TEST_F(Zvuk, PlayingASecondSequenceCutsTheFirstSilently) {
    Okno prvni, druhe;
    CMidiSekvence a, b;
    ASSERT_TRUE(a.Otevri(Skladba(dir, "a.mid")));
    ASSERT_TRUE(b.Otevri(Skladba(dir, "b.mid")));
    ASSERT_TRUE(a.Hraj(&prvni));
    ASSERT_TRUE(b.Hraj(&druhe));
    EXPECT_FALSE(a.Hraje());
    DohrajSkladbu();
    ASSERT_TRUE(PumpUntil([&] { return druhe.konce > 0; }));
    NicDalsiho();
    EXPECT_EQ(prvni.konce, 0);
    EXPECT_EQ(druhe.konce, 1);
}

TEST_F(Zvuk, FailuresAreResultsNotMessages) {
    const std::string prazdny = Zapis(dir, "empty.mid", "");
    const std::string nesmysl = Zapis(dir, "junk.mid", std::string(200, 'x'));
    for (const std::string& soubor : {dir.File("missing.mid"), prazdny, nesmysl, dir.Path().string()}) {
        SCOPED_TRACE(soubor);
        CMidiSekvence hudba;
        const VysledekZvuku v = hudba.Otevri(soubor);
        EXPECT_FALSE(v);
        EXPECT_FALSE(v.chyba.empty());
        EXPECT_FALSE(hudba.JeOtevrena());
        Okno okno;
        EXPECT_FALSE(hudba.Hraj(&okno));
        EXPECT_FALSE(hudba.Hraje());
    }
    EXPECT_EQ(CMidiSekvence::PocetOtevrenych(), 0);
}

TEST_F(Zvuk, ASoundFromMemoryPlaysStopsAndIsFreedOnce) {
    const std::string wav = SyntetizujZvukJidla();
    CZvukZPameti zvuk;
    EXPECT_FALSE(zvuk.Hraj());  // nothing set yet
    ASSERT_TRUE(zvuk.Nastav(std::vector<uint8_t>(wav.begin(), wav.end())));
    EXPECT_TRUE(zvuk.JeNacten());
    EXPECT_TRUE(zvuk.Hraj());
    EXPECT_TRUE(zvuk.Hraj());  // a new play replaces the one still sounding
    zvuk.Zastav();
    zvuk.Uvolni();
    zvuk.Uvolni();
    EXPECT_FALSE(zvuk.JeNacten());
    EXPECT_FALSE(zvuk.Hraj());

    for (const std::string& spatny : {std::string(), std::string("RIFF"), wav.substr(0, 30)}) {
        SCOPED_TRACE(spatny.size());
        EXPECT_FALSE(zvuk.Nastav(std::vector<uint8_t>(spatny.begin(), spatny.end())));
        EXPECT_FALSE(zvuk.JeNacten());
    }
}

}  // namespace
