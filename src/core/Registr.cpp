/*
 * Keeps makers in maps by number and runs them on request; looking up a number with no entry gives
 * null. A job kind leads to a slot number, and the live job sits in a second map under that slot,
 * so kinds with the same slot reach the same job.
 */
#include "core/Registr.h"

CRegistr& Registr() {
    static CRegistr registr;
    return registr;
}

void CRegistr::Pohled(int32_t nKind, VyrobcePohledu vyrobce) {
    if (vyrobce)
        m_pohledy[nKind] = std::move(vyrobce);
    else
        m_pohledy.erase(nKind);
}

bool CRegistr::MaPohled(int32_t nKind) const {
    return m_pohledy.count(nKind) != 0;
}

CView* CRegistr::VytvorPohled(int32_t nKind, wxWindow* parent, wxWindowID id) const {
    auto it = m_pohledy.find(nKind);
    return it == m_pohledy.end() ? nullptr : it->second(parent, id);
}

void CRegistr::TiskovaUlohaBezTypu(int32_t nDruh, int32_t nSlot, VyrobceUlohy vyrobce) {
    if (vyrobce) {
        m_ulohy[nDruh] = Uloha{std::move(vyrobce), nSlot};
        return;
    }
    auto it = m_ulohy.find(nDruh);
    if (it == m_ulohy.end()) return;
    // The passed slot is the kind itself on removal, so the stored one counts: kind 5 installed
    // with slot 3 must release slot 3.
    nSlot = it->second.nSlot;
    m_ulohy.erase(it);
    // A live job goes with the last kind that reached it.
    for (const auto& [nJiny, uloha] : m_ulohy)
        if (uloha.nSlot == nSlot) return;
    // Destroys the job and ends the validity of pointers SlotUlohy gave for this slot.
    m_zive.erase(nSlot);
}

std::unique_ptr<KrokyTisku> CRegistr::VytvorTiskovouUlohu(int32_t nDruh, CView* pView,
                                                          const ParametryTisku& parametry) const {
    auto it = m_ulohy.find(nDruh);
    if (it == m_ulohy.end()) return nullptr;
    return it->second.vyrobce(pView, parametry, nDruh);
}

std::unique_ptr<KrokyTisku>* CRegistr::SlotUlohy(int32_t nDruh) {
    auto it = m_ulohy.find(nDruh);
    // Indexing creates an empty slot on first use, so the caller gets a place to store a job.
    return it == m_ulohy.end() ? nullptr : &m_zive[it->second.nSlot];
}

KrokyTisku* CRegistr::ZivaUloha(int32_t nDruh) const {
    auto it = m_ulohy.find(nDruh);
    if (it == m_ulohy.end()) return nullptr;
    auto ziva = m_zive.find(it->second.nSlot);
    return ziva == m_zive.end() ? nullptr : ziva->second.get();
}

void CRegistr::UvolniUlohy() {
    // Only the jobs go; the map entries stay, so pointers from SlotUlohy remain valid.
    for (auto& [nSlot, ziva] : m_zive) ziva.reset();
}

void CRegistr::PrikazRamu(int nId, std::function<void()> spust) {
    if (spust)
        m_prikazy[nId] = std::move(spust);
    else
        m_prikazy.erase(nId);
}

const std::function<void()>* CRegistr::NajdiPrikazRamu(int nId) const {
    auto it = m_prikazy.find(nId);
    return it == m_prikazy.end() ? nullptr : &it->second;
}
