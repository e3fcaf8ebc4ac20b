#pragma once

// The label dialogs as the marks dialog runs them: in the program directory, which is the current
// directory and holds the two example pictures, on the open label database.

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <filesystem>

#include "DatabazeStitku.h"
#include "TempDir.h"

class OknoStitku : public DatabazeStitku {
public:
    OknoStitku() : m_cwd(reg.Dir().Path()) {
        for (const char* name : {"Label.dat", "Label2.dat"})
            std::filesystem::copy_file(std::filesystem::path(STAVARIN_RESOURCE_DIR) / "labels" / name,
                                       reg.Dir().Path() / name);
    }

    void BezObrazku(const char* name) { std::filesystem::remove(reg.Dir().Path() / name); }

private:
    CurrentDir m_cwd;
};

// A dialog of the label subsystem with its database and key set before it is shown.
template <class D>
class NaDatabazi : public D {
public:
    NaDatabazi(Database* pDb, int32_t nKlic = -1) {
        this->m_pDb = pDb;
        this->m_nKlic = nKlic;
    }
};

// What a dialog's drawing function draws over a grey canvas of the dialog's client size.
template <class D>
wxImage Nakresleno(D* dlg) {
    const wxSize velikost = dlg->GetClientSize();
    wxBitmap platno(velikost.x, velikost.y, 24);
    {
        wxMemoryDC dc(platno);
        dc.SetBackground(wxBrush(wxColour(0x80, 0x80, 0x80)));
        dc.Clear();
        dlg->Kresli(dc);
    }
    return platno.ConvertToImage();
}

// Whether the picture lies in the image at (x, y), pixel for pixel.
inline bool Obsahuje(const wxImage& obraz, const wxBitmap& obrazek, int x, int y) {
    const wxImage o = obrazek.ConvertToImage();
    if (x + o.GetWidth() > obraz.GetWidth() || y + o.GetHeight() > obraz.GetHeight()) return false;
    for (int j = 0; j < o.GetHeight(); ++j)
        for (int i = 0; i < o.GetWidth(); ++i)
            if (obraz.GetRed(x + i, y + j) != o.GetRed(i, j) ||
                obraz.GetGreen(x + i, y + j) != o.GetGreen(i, j) ||
                obraz.GetBlue(x + i, y + j) != o.GetBlue(i, j))
                return false;
    return true;
}
