/*
 * Builds an empty register and label database in a temporary directory and fills the register with
 * rows for tests. Each Add method hands AddRow a key counter, a key column and a lambda for the
 * other columns; AddRow draws the key, stores the row and commits, or rolls back and rethrows. The
 * returned key can be passed to a later Add call as a reference.
 */
#include "TestRegister.h"

#include "data/LabelSchema.h"
#include "data/NovyKlic.h"
#include "data/RegisterSchema.h"
#include "data/SetLide.h"
#include "data/SetMisto.h"
#include "data/SetSkupina.h"
#include "data/SetVeci.h"

namespace {

// Adds one row through `set` in its own transaction; `fill` sets the columns after the key is drawn.
template <class Set, class Fill>
int32_t AddRow(Database& db, int32_t CSetIDS::*counter, int32_t Set::*key, Fill fill) {
    Set set(&db);
    CSetIDS ids(&db);
    // Nothing of the table is needed to add a row; the counters are read whole.
    set.Open("SELECT * FROM " + set.GetDefaultSQL() + " WHERE 0");
    ids.Open();
    // The transaction starts before the key is drawn, so drawing the key and inserting the row
    // belong to the same unit.
    db.BeginTrans();
    try {
        set.AddNew();
        const int32_t k = NovyKlic(ids, counter);
        set.*key = k;
        fill(set);
        set.Update();
        db.CommitTrans();
        return k;
    } catch (...) {
        // The row begun by AddNew is dropped before the rollback, and the rethrow lets the test
        // see the original failure.
        set.CancelUpdate();
        db.Rollback();
        throw;
    }
}

}  // namespace

TestRegister::TestRegister() {
    CreateRegisterFile(wxString::FromUTF8(RegisterPath()));
    CreateLabelsFile(wxString::FromUTF8(LabelsPath()));
    // Only the register is opened here; the label database is created and left for the test to
    // open.
    m_db.Open(wxString::FromUTF8(RegisterPath()), RegisterTables());
}

int32_t TestRegister::AddSkupina(const wxString& nazev, const wxString& popis, bool ukazovat) {
    // The two member pointers choose the counter and the key column, and the second also fixes
    // which set AddRow opens. Capturing by reference is enough because the lambda runs before
    // AddRow returns.
    return AddRow<CSetSkupina>(m_db, &CSetIDS::m_ID_SKUPINA_FIRSTFREE, &CSetSkupina::m_ID_SKUPINA_SKUPINA,
                               [&](CSetSkupina& s) {
                                   s.m_NAZEV = nazev;
                                   s.m_POPIS = popis;
                                   s.m_UKAZOVAT = ukazovat;
                               });
}

int32_t TestRegister::AddMisto(const wxString& nazev, int32_t idLide, bool ukazovat) {
    return AddRow<CSetMisto>(m_db, &CSetIDS::m_ID_MISTO_FIRSTFREE, &CSetMisto::m_ID_MISTO_MISTO,
                             [&](CSetMisto& s) {
                                 s.m_NAZEV = nazev;
                                 s.m_ID_LIDE_MISTO = idLide;
                                 s.m_UKAZOVAT = ukazovat;
                             });
}

int32_t TestRegister::AddLide(const wxString& kod, const wxString& jmeno, const wxString& prijmeni,
                              bool ukazovat) {
    return AddRow<CSetLide>(m_db, &CSetIDS::m_ID_LIDE_FIRSTFREE, &CSetLide::m_ID_LIDE_LIDE, [&](CSetLide& s) {
        s.m_KOD = kod;
        s.m_JMENO = jmeno;
        s.m_PRIJMENI = prijmeni;
        s.m_NAROZENI = -1;
        s.m_UKAZOVAT = ukazovat;
    });
}

// The three ids are stored as given, with no check here that such rows exist; the values returned
// by AddSkupina, AddMisto and AddLide fit them.
int32_t TestRegister::AddVec(const wxString& invc, const wxString& nazev, double cena, int32_t idSkupina,
                             int32_t idMisto, int32_t idLide, int32_t datumPorizeni) {
    return AddRow<CSetVeci>(m_db, &CSetIDS::m_ID_INVC_FIRSTFREE, &CSetVeci::m_ID_VECI_VECI, [&](CSetVeci& s) {
        s.m_INVC = invc;
        s.m_NAZEV = nazev;
        s.m_CENA = cena;
        s.m_DATUM_PORIZENI = datumPorizeni;
        s.m_DATUM_VYRAZENI = -1;
        s.m_ID_SKUPINA_VECI = idSkupina;
        s.m_ID_MISTO_VECI = idMisto;
        s.m_ID_LIDE_VECI = idLide;
        s.m_VYRAZENO = false;
    });
}
