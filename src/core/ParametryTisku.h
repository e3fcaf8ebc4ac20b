#pragma once

#include <cstddef>
#include <typeinfo>

// What a print request hands to the job of its kind (`m_pParametryTisku`): a pointer that knows the
// type it points to. A job reads its parameters only as the type it was registered for, so parameters
// of another kind are refused, never misread. Null is a request without parameters.
class ParametryTisku {
public:
    ParametryTisku() = default;
    ParametryTisku(std::nullptr_t) {}
    template <class P>
    ParametryTisku(const P* p) : m_p(p), m_pTyp(p ? &typeid(P) : nullptr) {}

    // The parameters as a P, or null when there are none or they are of another type.
    template <class P>
    const P* Jako() const {
        return m_pTyp && *m_pTyp == typeid(P) ? static_cast<const P*>(m_p) : nullptr;
    }
    bool Prazdne() const { return m_p == nullptr; }

    friend bool operator==(const ParametryTisku& a, const ParametryTisku& b) {
        return a.m_p == b.m_p && (!a.m_p || *a.m_pTyp == *b.m_pTyp);
    }
    template <class P>
    friend bool operator==(const ParametryTisku& a, const P* p) {
        return a == ParametryTisku(p);
    }

private:
    const void* m_p = nullptr;
    const std::type_info* m_pTyp = nullptr;
};
