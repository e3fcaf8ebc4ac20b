// The program's timers: on the hand-moved clock each tick comes exactly when time passes it, in the
// order of the timers' due times; without that clock a timer is the toolkit's.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "GuiTestApp.h"
#include "platform/time/Casovac.h"

namespace {

using std::chrono::milliseconds;

// Writes down the id of each tick it gets; `priTiku` runs after each one.
class Vlastnik : public wxEvtHandler {
public:
    Vlastnik() {
        Bind(wxEVT_TIMER, [this](wxTimerEvent& e) {
            tiky.push_back(e.GetId());
            if (priTiku) priTiku(e.GetId());
        });
    }
    std::vector<int> tiky;
    std::function<void(int)> priTiku;
};

TEST(Casovac, OnTheHandClockTicksComeWhenTheirTimePassesInTheirOrder) {
    CRucniHodiny hodiny;
    Vlastnik vlastnik;
    CCasovac a(&vlastnik, 1), b(&vlastnik, 2);
    a.Start(30);
    b.Start(50);
    EXPECT_TRUE(a.IsRunning());
    hodiny.Posun(milliseconds(29));
    EXPECT_TRUE(vlastnik.tiky.empty());
    // 30, 50, 60, 90, 100: a tie goes to the timer started first.
    hodiny.Posun(milliseconds(71));
    EXPECT_EQ(vlastnik.tiky, (std::vector<int>{1, 2, 1, 1, 2}));

    // A start begins the period anew from now; a stop ends the ticks.
    vlastnik.tiky.clear();
    hodiny.Posun(milliseconds(10));  // 110: a was due at 120
    a.Start(30);
    hodiny.Posun(milliseconds(19));
    EXPECT_EQ(vlastnik.tiky, std::vector<int>{});
    b.Stop();
    EXPECT_FALSE(b.IsRunning());
    hodiny.Posun(milliseconds(1000));
    EXPECT_EQ(vlastnik.tiky.size(), 33u);
    EXPECT_EQ(std::count(vlastnik.tiky.begin(), vlastnik.tiky.end(), 2), 0);
}

TEST(Casovac, AHandlerMayStopStartOrDestroyTimersOnTheHandClock) {
    CRucniHodiny hodiny;
    Vlastnik vlastnik;
    CCasovac a(&vlastnik, 1);
    auto b = std::make_unique<CCasovac>(&vlastnik, 2);
    auto c = std::make_unique<CCasovac>(&vlastnik, 3);
    vlastnik.priTiku = [&](int id) {
        if (id == 1) a.Stop();   // its own
        if (id == 2) c.reset();  // another, due at the same time
        if (id == 2) b->Start(100);
    };
    a.Start(10);
    b->Start(20);
    c->Start(20);
    hodiny.Posun(milliseconds(250));
    EXPECT_EQ(vlastnik.tiky, (std::vector<int>{1, 2, 2, 2}));  // b at 20, 120, 220
    b.reset();
    hodiny.Posun(milliseconds(1000));
    EXPECT_EQ(vlastnik.tiky.size(), 4u);
}

TEST(Casovac, TimersStopWithTheirHandClock) {
    Vlastnik vlastnik;
    CCasovac casovac(&vlastnik, 1);
    {
        CRucniHodiny hodiny;
        casovac.Start(10);
        hodiny.Posun(milliseconds(10));
    }
    EXPECT_FALSE(casovac.IsRunning());
    casovac.Stop();
    EXPECT_EQ(vlastnik.tiky, std::vector<int>{1});
    EXPECT_EQ(CRucniHodiny::Aktivni(), nullptr);
}

TEST(Casovac, WithoutAHandClockTheToolkitTicks) {
    Vlastnik vlastnik;
    CCasovac casovac(&vlastnik, 7);
    casovac.Start(1);
    EXPECT_TRUE(casovac.IsRunning());
    ASSERT_TRUE(PumpUntil([&] { return vlastnik.tiky.size() >= 2; }));
    casovac.Stop();
    EXPECT_FALSE(casovac.IsRunning());
    EXPECT_EQ(vlastnik.tiky[0], 7);
}

}  // namespace
