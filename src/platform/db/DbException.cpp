/*
 * Turns a failed SQLite call into a DbException carrying its message.
 */
#include "platform/db/DbException.h"

#include <sqlite3.h>

DbException::DbException(int code, const wxString& message)
    : m_code(code), m_message(message), m_what(message.utf8_string()) {}

void ThrowDbError(sqlite3* db, int rc) {
    const char* msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // The mask drops the extended part: 2067 is thrown as 19.
    throw DbException(rc & 0xff, wxString::FromUTF8(msg ? msg : sqlite3_errstr(rc)));
}
