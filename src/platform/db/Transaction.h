#pragma once

#include <sqlite3.h>

#include "platform/db/Database.h"

// The one transaction of a user action: begun at construction, rolled back unless committed, also when
// an exception leaves the scope.
class Transaction {
public:
    // Throws DbException when it cannot begin (no connection, a transaction already running).
    explicit Transaction(Database* pDB) : m_pDB(pDB) {
        if (!m_pDB) throw DbException(SQLITE_MISUSE, "the register is not open");
        m_pDB->BeginTrans();
        m_bActive = true;
    }
    ~Transaction() {
        if (!m_bActive) return;
        try {
            m_pDB->Rollback();
        } catch (const DbException&) {
            // Nothing more can be undone.
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit() {
        m_pDB->CommitTrans();
        m_bActive = false;
    }

private:
    Database* m_pDB;
    bool m_bActive = false;
};
