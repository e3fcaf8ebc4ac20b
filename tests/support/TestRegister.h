#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>

#include "TempDir.h"
#include "platform/db/Database.h"

// A program directory in a temporary folder holding an empty register and label database built by the
// tools' own code, with the register open in Db(). The Add helpers write rows as the program does: in a
// transaction, the key drawn from IDS.
class TestRegister {
public:
    TestRegister();

    const TempDir& Dir() const { return m_dir; }
    std::string RegisterPath() const { return m_dir.File("stavarn.mdb"); }
    std::string LabelsPath() const { return m_dir.File("Labels.mdb"); }
    Database& Db() { return m_db; }

    int32_t AddSkupina(const wxString& nazev, const wxString& popis = wxString(), bool ukazovat = true);
    int32_t AddMisto(const wxString& nazev, int32_t idLide = -1, bool ukazovat = true);
    int32_t AddLide(const wxString& kod, const wxString& jmeno = wxString(),
                    const wxString& prijmeni = wxString(), bool ukazovat = true);
    // A valid asset: not discarded, discard date -1.
    int32_t AddVec(const wxString& invc, const wxString& nazev, double cena = 0.0, int32_t idSkupina = -1,
                   int32_t idMisto = -1, int32_t idLide = -1, int32_t datumPorizeni = 20240101);

private:
    TempDir m_dir;
    Database m_db;
};
