#include "core/Stavarn2Doc.h"

#include <wx/filename.h>

#include "core/Chyba.h"
#include "data/RegisterSchema.h"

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
    try {
        m_db.Open(CestaRegistru(m_strAdresar), RegisterTables());
    } catch (const DbException&) {
        return false;
    }
    // A register lacking a column or its counter row would fail on some later page instead.
    if (!RegisterMatchesSchema(m_db)) {
        m_db.Close();
        return false;
    }
    return true;
}
