#pragma once

#include <wx/gdicmn.h>

#include <cstdint>
#include <functional>

class wxDC;
class wxPrintData;
class wxWindow;

// Print-dialog flags that every print step adds: no selection, no page numbers, no network button.
constexpr uint32_t PD_NOSELECTION = 0x4;
constexpr uint32_t PD_NOPAGENUMS = 0x8;
constexpr uint32_t PD_NONETWORKBUTTON = 0x200000;

// What the print machinery tells the four print steps of one print or preview: the framework's print
// information. Pages are drawn in printer pixels: the machinery scales the device context so that one
// logical unit is one pixel of the printer, whatever the context (paper, preview, a test's memory DC).
struct CPrintInfo {
    bool m_bPreview = false;  // a preview, not paper
    bool m_bContinuePrinting = true;
    uint32_t m_nFlags = 0;    // print-dialog flags added by the prepare step
    unsigned m_nCurPage = 1;  // the page the print step draws, from 1
    wxSize m_velikostStrany;  // page width and height in printer pixels (HORZRES, VERTRES)
    wxSize m_ppi{600, 600};   // printer pixels per inch (LOGPIXELSX, LOGPIXELSY)
    // Where the page lies on the paper. A text page (the default) is the printable area of the chosen
    // printer and paper: the page's (0, 0) is the corner of the margins and its size is the area's. A job
    // whose geometry is measured from the paper's corner (label sheets, the calibration pattern) sets
    // this in its prepare step and gets the whole paper.
    bool m_bOdRohuPapiru = false;
    // The printer settings the print runs on (the application's); the print dialog writes the user's
    // choice into them. Null outside the print machinery.
    wxPrintData* m_pPrintData = nullptr;

    void SetMinPage(unsigned n) { m_nMinPage = n; }
    void SetMaxPage(unsigned n) { m_nMaxPage = n; }
    unsigned GetMinPage() const { return m_nMinPage; }
    unsigned GetMaxPage() const { return m_nMaxPage; }

private:
    unsigned m_nMinPage = 1;
    unsigned m_nMaxPage = 0xFFFF;
};

// The four print steps, in the framework's order: prepare before anything is printed (false refuses
// the print), begin once, a page at a time, end once.
class KrokyTisku {
public:
    virtual ~KrokyTisku() = default;
    virtual bool OnPreparePrinting(CPrintInfo* pInfo) = 0;
    virtual void OnBeginPrinting(wxDC* pDC, CPrintInfo* pInfo) = 0;
    virtual void OnPrint(wxDC* pDC, CPrintInfo* pInfo) = 0;
    virtual void OnEndPrinting(wxDC* pDC, CPrintInfo* pInfo) = 0;
};

// Prints (bNahled false) or previews the steps of `pKroky`, which belong to the window `pOkno` (a view),
// on `data`, in the framework's order:
// - prepare first, before anything else; false ends the print at once;
// - begin once, at the first device context (paper: the printer's; preview: before the preview window
//   opens) and before the page count is read; a count of 0 pages ends the print there: nothing is
//   printed or shown, and no box or assertion is raised;
// - a page at a time, on a context scaled to one unit per printer pixel, `CPrintInfo` carrying the page
//   size, the printer's resolution and the page; the context's origin is the printable area's corner
//   unless the job measures from the paper's corner (`m_bOdRohuPapiru`);
// - on paper, only the pages chosen in the print dialog, each under its own number;
// - end once: after the paper print (also when it failed or was cancelled before begin), or when the
//   preview closes.
// A preview opens an application-modal preview window and returns at once; its print button closes it
// (end runs) and then calls `tiskZNahledu`. Nothing happens while a preview is open.
void SpustTisk(wxWindow* pOkno, KrokyTisku* pKroky, wxPrintData& data, bool bNahled,
               std::function<void()> tiskZNahledu = {});

// The print dialog of a prepare step (for paper only; a preview shows none): the toolkit's print dialog
// over `pInfo->m_pPrintData`, offering a selection and page numbers only when `m_nFlags` allows them.
// False when the user refused it, or when no print is running.
bool ZobrazTiskovyDialog(wxWindow* pParent, CPrintInfo* pInfo);

// The preview window that is open, or null.
wxWindow* OtevrenyNahled();

// While a hook is set, the print dialog goes to it instead of the screen: it may change the print's
// settings, and its result says whether the print goes on. Returns the hook it replaces.
using TiskovyDialogHook = std::function<bool(wxPrintData& data, const CPrintInfo& info)>;
TiskovyDialogHook SetTiskovyDialogHook(TiskovyDialogHook hook);

// The margins of the printable area in millimetres, as the print dialog's page setup gave them for the
// chosen printer and paper, or the paper's own default margins when no dialog has chosen (a print to
// a file has those). Paper and preview lay the page out inside the same margins.
struct OkrajeTisku {
    double levy = 0;
    double horni = 0;
    double pravy = 0;
    double dolni = 0;
};
OkrajeTisku OkrajeStrany(wxPrintData& data);
