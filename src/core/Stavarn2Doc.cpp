#include "core/Stavarn2Doc.h"

#include <wx/filename.h>

#include "core/Chyba.h"
#include "data/RegisterSchema.h"

wxString CStavarn2Doc::CestaRegistru(const wxString& strAdresar) {
    return wxFileName(strAdresar, "stavarn.mdb").GetFullPath();
}

CStavarn2Doc::CStavarn2Doc(const wxString& strAdresar) {
    try {
        m_db.Open(CestaRegistru(strAdresar), RegisterTables());
    } catch (const DbException&) {
        CChyba chyba;
        chyba.SetKod(2);
        chyba.Zobraz();
    }
}

CStavarn2Doc::~CStavarn2Doc() {
    m_db.Close();
}
