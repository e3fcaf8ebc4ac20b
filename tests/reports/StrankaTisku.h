#pragma once

// What the print-job tests share: a white page in memory that a job prints on, what one page of a job
// draws, and the darkest pixel of a part of the page.

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cstddef>

#include "TiskSestavyZaznam.h"
#include "Utf8.h"
#include "platform/print/Tisk.h"
#include "reports/RozvrzeniSestavy.h"

// A page the job draws on: a white bitmap of the page's size, the resolution it stands for; A4 at 150
// pixels per inch unless told otherwise.
struct StrankaTisku {
    wxBitmap bmp;
    wxMemoryDC dc;
    CPrintInfo info;

    StrankaTisku(int w = 1240, int h = 1754, int ppi = 150) : bmp(w, h, 24), dc(bmp) {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        info.m_velikostStrany = wxSize(w, h);
        info.m_ppi = wxSize(ppi, ppi);
    }
    // The bitmap as it is now.
    wxImage Obraz() {
        dc.SelectObject(wxNullBitmap);
        wxImage obraz = bmp.ConvertToImage();
        dc.SelectObject(bmp);
        return obraz;
    }
};

// What page nStrana of the job draws.
template <class Uloha>
requires requires(Uloha& job, ZaznamPlatna& z) {
    job.KresliStranu(z, 1u);
}
ZaznamPlatna Nakresli(Uloha& job, unsigned nStrana) {
    ZaznamPlatna z;
    job.KresliStranu(z, nStrana);
    return z;
}

// The rows a page of the job holds once it has begun printing on a default test page.
template <class Uloha>
size_t RadkuNaTestovaciStranu(Uloha& job) {
    StrankaTisku s;
    job.OnBeginPrinting(&s.dc, &s.info);
    const RozvrzeniSestavy& r = *job.Rozvrzeni();
    size_t n = 0;
    for (int y = r.y0; r.RowFits(y); y += r.m.Lr) ++n;
    return n;
}

// The darkest pixel of an image area, 255 when it is all white.
inline int Nejtmavsi(const wxImage& obraz, int x1, int y1, int x2, int y2) {
    int nMin = 255;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            nMin = std::min(
                {nMin, int(obraz.GetRed(x, y)), int(obraz.GetGreen(x, y)), int(obraz.GetBlue(x, y))});
    return nMin;
}
