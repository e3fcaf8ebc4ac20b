#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// The HTML export of a report or summary list. The file is HTML without a document frame, in code page
// 1250 (which its first line declares), each line ending CR LF. Texts from data are escaped; the tags
// and cell styles the program writes go as they are.

// The first line of every file: browsers read the file in the code page it is written in.
extern const char kHtmlZnakovaSada[];

// A text from data made safe inside markup: & < > " ' become entities.
wxString EscapujHtml(const wxString& strText);
// Markup as the file's bytes: code page 1250, a character that page lacks as "&#N;" (N its code point),
// a line feed as CR LF.
std::string BajtyHtml(const wxString& strZnacky);
// The bytes of one table row: "<TR>", then "<TD attrs> before text after </TD>" a line per cell, then
// "</TR>", each line ending CR LF; the cell texts escaped, the style as it is.
std::string RadekHtml(const std::vector<wxString>& bunky, const wxString& strAtributy,
                      const wxString& strPred, const wxString& strZa);

// Writes one export file. The file is written into a temporary file beside it, and only a Close that
// finds every write done renames it over the named file; until then, and after any failure, the file of
// that name stays as it was. A writer destroyed without Close removes its temporary file.
class CHtmlSestava {
public:
    CHtmlSestava() = default;
    virtual ~CHtmlSestava();
    CHtmlSestava(const CHtmlSestava&) = delete;
    CHtmlSestava& operator=(const CHtmlSestava&) = delete;

    // Opens the temporary file and writes the code-page line; false when that could not be done.
    bool Open(const wxString& strSoubor);
    // Puts the file in place; false, and the old file kept, when any write or this step failed.
    bool Close();
    // The markup as it is (BajtyHtml).
    bool WriteLine(const wxString& strText);
    bool BeginTable();
    bool EndTable();
    // The attributes of each cell's TD tag and the markup around its text, for the rows that follow.
    void SetStyle(const wxString& strAtributy, const wxString& strPred, const wxString& strZa);
    bool WriteRow(const std::vector<wxString>& bunky);
    // nRadku rows of nBunek cells as WriteRow writes them, the text of a cell put into the buffer by
    // text(row, cell, buffer): the buffer is one for every cell, so that a long list allocates no text
    // per cell.
    bool WriteRows(size_t nRadku, size_t nBunek,
                   const std::function<void(size_t nRadek, size_t nBunka, wxString& strText)>& text);

    wxString strAtributy;
    wxString strPred;
    wxString strZa;

private:
    bool Zapis(const std::string& bajty);
    bool Zapis(const char* pBajty, size_t nBajtu);
    // Closes and removes the temporary file.
    void Zahod();

    std::string m_strOtevri = "<TD >  ";  // the style's bytes before and after a cell's text
    std::string m_strZavri = "  </TD>\r\n";
    std::string m_strRadek;  // a row's bytes, kept for the next row
    FILE* m_pSoubor = nullptr;
    std::string m_strCil;
    std::string m_strDocasny;
    bool m_bChyba = false;  // a write failed: Close must not put the file in place
};

// What an export writes: the title, the list's column headings, its rows (the text of a row's column,
// row and column from 0, in the list's order, which `textDo` puts into the buffer it is handed; the
// buffer holds the cell before) and the result band.
struct TabulkaHtml {
    wxString strTitulek;
    std::vector<wxString> nadpisy;
    size_t nRadku = 0;
    std::function<void(size_t nRadek, size_t nSloupec, wxString& strText)> textDo;
    wxString strVysledek;
};

// Writes the export of a list to `strSoubor`: the title as a heading, a table of the headings and every
// row, the band below. False when the file could not be written whole; the file is then as it was.
bool ZapisHtmlSestavu(const wxString& strSoubor, const TabulkaHtml& tabulka);
