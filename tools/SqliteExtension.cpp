// Entry point of stavarin_sqlite.so: the register's collation CZECH and like() for the sqlite3 shell,
//   sqlite3 stavarn.mdb '.load ./stavarin_sqlite' "SELECT NAZEV FROM MISTO ORDER BY NAZEV"
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include "platform/db/Collation.h"

extern "C" {

__attribute__((visibility("default"))) int sqlite3_stavarinsqlite_init(sqlite3* db, char** pzErrMsg,
                                                                       const sqlite3_api_routines* pApi) {
    SQLITE_EXTENSION_INIT2(pApi);
    const int rc = RegisterCzechRules(db);
    if (rc != SQLITE_OK && pzErrMsg) *pzErrMsg = sqlite3_mprintf("cannot register the Czech rules");
    return rc;
}

// The name SQLite tries when none is given and the file has been renamed.
__attribute__((visibility("default"))) int sqlite3_extension_init(sqlite3* db, char** pzErrMsg,
                                                                  const sqlite3_api_routines* pApi) {
    return sqlite3_stavarinsqlite_init(db, pzErrMsg, pApi);
}
}
