#include "core/Datum.h"

// A wxDateTime's local day, month and year are the date the user typed or the day it is today.

int32_t DatumFromOleDate(const wxDateTime& datum) {
    const int32_t year = datum.GetYear();
    const int32_t month = static_cast<int32_t>(datum.GetMonth()) + 1;
    const int32_t day = datum.GetDay();
    return (year * 100 + month) * 100 + day;
}

void FormatDatum(wxString& text, int32_t datum) {
    text.Printf("%2d.%2d.%4d", datum % 100, (datum / 100) % 100, datum / 10000);
}

void FormatOleDate(wxString& text, const wxDateTime& datum) {
    text.Printf("%2d.%2d.%4d", static_cast<int>(datum.GetDay()), static_cast<int>(datum.GetMonth()) + 1,
                datum.GetYear());
}
