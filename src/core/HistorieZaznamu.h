#pragma once

#include <wx/string.h>

#include <cstdint>

class Database;

// What was entered for the last asset stored on the new-asset page, in memory only.
class CHistorieZaznamu {
public:
    static constexpr int kPocet = 12;

    CHistorieZaznamu();

    // Slot 1..12; the key is kept for slots 7 (group), 9 (room) and 11 (employee).
    void Nastav(int nSlot, const wxString& strText, int32_t nId);
    void Vrat(int nSlot, wxString& strText, int32_t* pId) const;
    bool JeNastavena() const { return m_bNastavena; }

    // Re-read the remembered group, room or employee among live rows; one hidden since is forgotten. They
    // show nothing: the caller shows the wait cursor.
    bool ObnovSkupinu();
    bool ObnovMistnost();
    bool ObnovZamestnance();

    // The register the re-reads use; the application sets its own when it opens it.
    Database* m_pDB = nullptr;

    bool m_bNastavena;
    wxString m_strText[kPocet];
    int32_t m_nIdSkupina;
    int32_t m_nIdMisto;
    int32_t m_nIdLide;
};
