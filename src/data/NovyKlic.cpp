#include "data/NovyKlic.h"

#include <sqlite3.h>

#include <limits>

namespace {

int32_t DrawKey(Recordset& counters, int32_t& counter) {
    if (!counters.m_pDatabase || !counters.m_pDatabase->InTransaction())
        throw DbException(SQLITE_MISUSE, "a key is drawn only inside the add's transaction");
    counters.MoveFirst();
    counters.Edit();
    const int32_t key = counter;
    // 0 is never a key (the counters start at 1), -1 means "none" in the key columns, and the counter
    // must not wrap. A counter that is not an integer of the range never gets here: reading refuses it.
    if (key <= 0 || key == std::numeric_limits<int32_t>::max()) {
        counters.CancelUpdate();
        throw DbException(SQLITE_RANGE, "the key counter holds no valid key");
    }
    counter = key + 1;
    counters.Update();
    return key;
}

}  // namespace

int32_t NovyKlic(CSetIDS& ids, int32_t CSetIDS::*counter) {
    return DrawKey(ids, ids.*counter);
}

int32_t NovyKlic(CStitkyKalibraceSet& kalibrace, int32_t CStitkyKalibraceSet::*counter) {
    return DrawKey(kalibrace, kalibrace.*counter);
}
