#include "labels/Kalibrace.h"

#include "data/StitkyKalibraceSet.h"
#include "platform/controls/QVSyntax.h"
#include "platform/db/Transaction.h"

namespace {

constexpr uint32_t CHYBA_DATABAZE = 90;
constexpr uint32_t CHYBA_HODNOTY = 93;

}  // namespace

VysledekAkce NactiUlozenouKalibraci(Database* pDb, double& dX, double& dY) {
    try {
        CStitkyKalibraceSet kalibrace(pDb);
        kalibrace.Open();
        if (kalibrace.IsEmpty()) return SelhaniDatabaze(CHYBA_DATABAZE);
        dX = kalibrace.m_X;
        dY = kalibrace.m_Y;
        return {};
    } catch (const DbException&) {
        return SelhaniDatabaze(CHYBA_DATABAZE);
    }
}

VysledekAkce ZkontrolujKalibraci(const wxString& strX, const wxString& strY, double& dX, double& dY) {
    // Any number will do, negative ones too: it is what the user measured.
    if (!ParseQVDouble(strX, dX)) return Odmitnuto(CHYBA_HODNOTY, IDC_KALIBRACE_X);
    if (!ParseQVDouble(strY, dY)) return Odmitnuto(CHYBA_HODNOTY, IDC_KALIBRACE_Y);
    return {};
}

VysledekAkce UlozKalibraci(Database* pDb, double dX, double dY) {
    try {
        CStitkyKalibraceSet kalibrace(pDb);
        kalibrace.Open();
        if (kalibrace.IsEmpty()) return SelhaniDatabaze(CHYBA_DATABAZE);
        kalibrace.MoveFirst();
        // A failure below rolls back as the transaction leaves the scope; the pending edit goes with
        // the recordset.
        Transaction transakce(pDb);
        kalibrace.Edit();
        kalibrace.m_X = dX;
        kalibrace.m_Y = dY;
        kalibrace.m_KALIBROVANO = true;
        kalibrace.Update();
        transakce.Commit();
        return {};
    } catch (const DbException&) {
        return SelhaniDatabaze(CHYBA_DATABAZE);
    }
}
