#include "core/HesloKod.h"

#include <algorithm>
#include <cstring>

#include "core/Cp1250.h"

namespace {

// Any multiplier keeps the scramble reversible as long as code * multiplier + addend + 15 * step stays
// below 2^32; the addend keeps every word non-zero, so a zero word always marks the end.
constexpr uint32_t kNasobitel = 40503;
constexpr uint32_t kPricitatel = 0x1D2B;
constexpr uint32_t kKrok = 0x3F1;

}  // namespace

CHesloKod::CHesloKod() {
    std::memset(m_kod, 0, sizeof m_kod);
}

void CHesloKod::Zakoduj() {
    ZakodujBajty(ToCp1250(m_strHeslo));
}

void CHesloKod::Dekoduj() {
    m_strHeslo = FromCp1250(DekodujBajty());
}

void CHesloKod::ZakodujBajty(const std::string& bytes) {
    std::memset(m_kod, 0, sizeof m_kod);
    const size_t n = std::min<size_t>(bytes.size(), kDelka);
    for (size_t i = 0; i < n; ++i) {
        // The byte as a signed char widened to 16 bits: 0x80..0xFF become 0xFF80..0xFFFF.
        const uint32_t code = static_cast<uint16_t>(static_cast<int16_t>(static_cast<int8_t>(bytes[i])));
        m_kod[i] = code * kNasobitel + kPricitatel + static_cast<uint32_t>(i) * kKrok;
    }
}

std::string CHesloKod::DekodujBajty() const {
    std::string bytes;
    for (int i = 0; i < kDelka && m_kod[i] != 0; ++i) {
        const uint32_t code = (m_kod[i] - static_cast<uint32_t>(i) * kKrok - kPricitatel) / kNasobitel;
        bytes.push_back(static_cast<char>(code & 0xFF));
    }
    return bytes;
}
