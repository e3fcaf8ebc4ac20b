#pragma once

#include <wx/string.h>

#include <exception>
#include <string>

struct sqlite3;

// The one exception of every database failure: SQLite's result code and message.
class DbException : public std::exception {
public:
    DbException(int code, const wxString& message);

    const wxString& GetMessage() const { return m_message; }
    int GetCode() const { return m_code; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    int m_code;
    wxString m_message;
    std::string m_what;
};

// Throws the connection's current error; `rc` is the code of the failed call.
[[noreturn]] void ThrowDbError(sqlite3* db, int rc);
