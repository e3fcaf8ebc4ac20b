#include "core/Datum.h"

// A wxDateTime's local day, month and year are the date the user typed or the day it is today.

int32_t DatumFromOleDate(const wxDateTime& datum) {
    const int32_t year = datum.GetYear();
    const int32_t month = static_cast<int32_t>(datum.GetMonth()) + 1;
    const int32_t day = datum.GetDay();
    return (year * 100 + month) * 100 + day;
}

namespace {

// What "%*d" writes: the number right-aligned in `nSirka` places, blanks before its sign.
wchar_t* PisCislo(wchar_t* q, int32_t n, int nSirka) {
    wchar_t cislice[12];
    int k = 0;
    int64_t u = n < 0 ? -int64_t{n} : n;
    do {
        cislice[k++] = static_cast<wchar_t>(L'0' + u % 10);
        u /= 10;
    } while (u);
    if (n < 0) cislice[k++] = L'-';
    for (int i = k; i < nSirka; ++i) *q++ = L' ';
    while (k) *q++ = cislice[--k];
    return q;
}

}  // namespace

// Written by hand: a list of many rows formats a date per row, and Printf is most of that list's time.
void FormatDatum(wxString& text, int32_t datum) {
    wchar_t buf[40];
    wchar_t* q = PisCislo(buf, datum % 100, 2);
    *q++ = L'.';
    q = PisCislo(q, (datum / 100) % 100, 2);
    *q++ = L'.';
    q = PisCislo(q, datum / 10000, 4);
    text.assign(buf, static_cast<size_t>(q - buf));
}

void FormatOleDate(wxString& text, const wxDateTime& datum) {
    text.Printf("%2d.%2d.%4d", static_cast<int>(datum.GetDay()), static_cast<int>(datum.GetMonth()) + 1,
                datum.GetYear());
}
