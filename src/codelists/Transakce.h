#pragma once

#include <sqlite3.h>

#include "platform/db/Database.h"

// The one transaction of a user action on the register: begun at construction, rolled back unless
// committed, also when an exception leaves the scope.
class CTransakce {
public:
    // Throws DbException when it cannot begin (no connection, a transaction already running).
    explicit CTransakce(Database* pDB) : m_pDB(pDB) {
        if (!m_pDB) throw DbException(SQLITE_MISUSE, "the register is not open");
        m_pDB->BeginTrans();
        m_bAktivni = true;
    }
    ~CTransakce() {
        if (!m_bAktivni) return;
        try {
            m_pDB->Rollback();
        } catch (const DbException&) {
            // Nothing more can be undone.
        }
    }
    CTransakce(const CTransakce&) = delete;
    CTransakce& operator=(const CTransakce&) = delete;

    void Commit() {
        m_pDB->CommitTrans();
        m_bAktivni = false;
    }

private:
    Database* m_pDB;
    bool m_bAktivni = false;
};
