#include "core/Stavarn2Doc.h"

#include <wx/filename.h>

#include <optional>

#include "core/Chyba.h"
#include "data/RegisterSchema.h"
#include "data/SchemaCheck.h"
#include "data/VymenaSouboru.h"

wxString CStavarn2Doc::CestaRegistru(const wxString& strAdresar) {
    return wxFileName(strAdresar, "stavarn.mdb").GetFullPath();
}

CStavarn2Doc::CStavarn2Doc(const wxString& strAdresar) : m_strAdresar(strAdresar) {
    if (!Otevri()) {
        CChyba::Zobraz(2);
    }
}

CStavarn2Doc::~CStavarn2Doc() {
    m_db.Close();
}

void CStavarn2Doc::Zavri() {
    m_db.Close();
}

bool CStavarn2Doc::Otevri() {
    if (m_db.IsOpen()) return true;
    const wxString cesta = CestaRegistru(m_strAdresar);
    // Asked before the open: the question reads the file on a descriptor of its own, whose close would
    // let go of SQLite's locks on it.
    const bool bOvereny = IsCheckedFile(cesta);
    // While another copy restores, its register is closed and about to be swapped: opening it would keep
    // the file the swap replaces. The lock is held for the open, so that no restore begins meanwhile; a
    // restore of this copy holds it already.
    std::optional<ZamekVymeny> zamek;
    if (!ZamekVymeny::DrzenyTimtoProcesem()) {
        zamek.emplace(m_strAdresar);
        if (zamek->Obsazeny()) return false;
    }
    try {
        m_db.Open(cesta, RegisterTables());
    } catch (const DbException&) {
        return false;
    }
    // A register lacking a column or its counter row would fail on some later page instead. The one a
    // restore has just checked and swapped in, unchanged since, is not checked twice.
    if (!bOvereny && !RegisterMatchesSchema(m_db)) {
        m_db.Close();
        return false;
    }
    return true;
}
