#pragma once

// The columns of a report list as a user sees them, checked against the table a test declares.

#include <gtest/gtest.h>
#include <wx/listctrl.h>

#include <vector>

struct SloupecSeznamu {
    const wchar_t* nadpis;
    int sirka;  // as the view makes it, before it spreads the columns over a wide window
    int zarovnani;
};

// The list has exactly these columns, in this order, with their headings, widths and alignments.
inline void OcekavejSloupce(wxListCtrl* pList, const std::vector<SloupecSeznamu>& sloupce) {
    ASSERT_EQ(pList->GetColumnCount(), static_cast<int>(sloupce.size()));
    for (int i = 0; i < pList->GetColumnCount(); ++i) {
        SCOPED_TRACE(i);
        wxListItem sloupec;
        sloupec.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_FORMAT);
        pList->GetColumn(i, sloupec);
        EXPECT_EQ(sloupec.GetText(), sloupce[i].nadpis);
        EXPECT_EQ(pList->GetColumnWidth(i), sloupce[i].sirka);
        EXPECT_EQ(sloupec.GetAlign(), sloupce[i].zarovnani);
    }
}
