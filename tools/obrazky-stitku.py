#!/usr/bin/env python3
"""Draws the example pictures of the label-type and label-style dialogs, Label.dat and Label2.dat, as
8-bit run-length BMP files: python3 tools/obrazky-stitku.py resources/labels"""
import struct
import sys

PALETA = [
    (0xFF, 0xFF, 0xFF),  # 0 paper
    (0x00, 0x00, 0x00),  # 1 lines
    (0xF0, 0xF0, 0xF0),  # 2 background
    (0xFF, 0xF4, 0xC0),  # 3 labels
    (0x00, 0x00, 0xC0),  # 4 dimensions
    (0x90, 0x90, 0x90),  # 5 shadow, the label's edge
    (0xC8, 0xC8, 0xC8),  # 6 shading
    (0x50, 0x50, 0x50),  # 7 texts
]

# 5 x 7 glyphs, one string of five bits per row.
PISMO = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "/": ["00001", "00010", "00010", "00100", "01000", "01000", "10000"],
}


class Obraz:
    def __init__(self, sirka, vyska, pozadi):
        self.sirka, self.vyska = sirka, vyska
        self.body = [[pozadi] * sirka for _ in range(vyska)]

    def bod(self, x, y, c):
        if 0 <= x < self.sirka and 0 <= y < self.vyska:
            self.body[y][x] = c

    def obdelnik(self, x0, y0, x1, y1, c):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.bod(x, y, c)

    def ram(self, x0, y0, x1, y1, c, carkovany=False):
        for x in range(x0, x1):
            if not carkovany or (x // 4) % 2 == 0:
                self.bod(x, y0, c)
                self.bod(x, y1 - 1, c)
        for y in range(y0, y1):
            if not carkovany or (y // 4) % 2 == 0:
                self.bod(x0, y, c)
                self.bod(x1 - 1, y, c)

    def text(self, x, y, text, c, meritko=2):
        for i, znak in enumerate(text):
            for r, radek in enumerate(PISMO[znak]):
                for s, b in enumerate(radek):
                    if b == "1":
                        self.obdelnik(x + (i * 6 + s) * meritko, y + r * meritko,
                                      x + (i * 6 + s + 1) * meritko, y + (r + 1) * meritko, c)

    def sirka_textu(self, text, meritko=2):
        return (len(text) * 6 - 1) * meritko

    def kota_vodorovna(self, x0, x1, y, c):
        """A dimension from x0 to x1 (exclusive) with end ticks and arrow heads."""
        for x in range(x0, x1):
            self.bod(x, y, c)
        for d in range(-3, 4):
            self.bod(x0, y + d, c)
            self.bod(x1 - 1, y + d, c)
        if x1 - x0 >= 10:
            for d in range(1, 3):
                for k in range(-d, d + 1):
                    self.bod(x0 + 3 - d, y + k, c)
                    self.bod(x1 - 4 + d, y + k, c)

    def kota_svisla(self, x, y0, y1, c):
        for y in range(y0, y1):
            self.bod(x, y, c)
        for d in range(-3, 4):
            self.bod(x + d, y0, c)
            self.bod(x + d, y1 - 1, c)
        if y1 - y0 >= 10:
            for d in range(1, 3):
                for k in range(-d, d + 1):
                    self.bod(x + k, y0 + 3 - d, c)
                    self.bod(x + k, y1 - 4 + d, c)

    def bmp(self):
        data = bytearray()
        for radek in reversed(self.body):
            x = 0
            while x < self.sirka:
                n = 1
                while x + n < self.sirka and n < 255 and radek[x + n] == radek[x]:
                    n += 1
                data += bytes([n, radek[x]])
                x += n
            data += b"\x00\x00"
        data[-2:] = b"\x00\x01"
        paleta = b"".join(bytes([b, g, r, 0]) for r, g, b in PALETA)
        posun = 14 + 40 + len(paleta)
        hlavicka = struct.pack("<2sIHHI", b"BM", posun + len(data), 0, 0, posun)
        info = struct.pack("<IiiHHIIiiII", 40, self.sirka, self.vyska, 1, 8, 1, len(data), 2835, 2835,
                           len(PALETA), 0)
        return hlavicka + info + paleta + bytes(data)


def arch():
    """A sheet of labels: margins A and D, label size B and E, gaps C and F, N in a row, M rows."""
    o = Obraz(400, 262, 2)
    sx, sy = 70, 40
    a, b, c, d, e, f = 20, 80, 10, 20, 45, 10
    o.obdelnik(sx + 4, sy + 4, 374, 232, 5)
    o.obdelnik(sx, sy, 370, 228, 0)
    o.ram(sx, sy, 370, 228, 1)
    for r in range(3):
        for s in range(3):
            x = sx + a + s * (b + c)
            y = sy + d + r * (e + f)
            o.obdelnik(x, y, x + b, y + e, 3)
            o.ram(x, y, x + b, y + e, 5)
    # Across the top: A, B and C.
    y = sy - 8
    for x0, x1, pismeno in ((sx, sx + a, "A"), (sx + a, sx + a + b, "B"), (sx + a + b, sx + a + b + c, "C")):
        o.kota_vodorovna(x0, x1 + 1, y, 4)
        o.text((x0 + x1) // 2 - 4, 10, pismeno, 4)
    # Down the left: D, E and F.
    x = sx - 10
    for y0, y1, pismeno in ((sy, sy + d, "D"), (sy + d, sy + d + e, "E"), (sy + d + e, sy + d + e + f, "F")):
        o.kota_svisla(x, y0, y1 + 1, 4)
        o.text(x - 22, (y0 + y1) // 2 - 7, pismeno, 4)
    # N labels in a row, M rows.
    o.kota_vodorovna(sx + a, sx + a + 3 * b + 2 * c + 1, 240, 4)
    o.text(sx + a + (3 * b + 2 * c) // 2 - 4, 246, "N", 4)
    o.kota_svisla(384, sy + d, sy + d + 3 * e + 2 * f + 1, 4)
    o.text(388, sy + d + (3 * e + 2 * f) // 2 - 7, "M", 4)
    return o


def stitek():
    """One label: the bands of header and footer, shaded, the inner and outer frame, insets A and B."""
    o = Obraz(420, 262, 2)
    o.obdelnik(10, 8, 410, 252, 0)
    o.ram(10, 8, 410, 252, 5, carkovany=True)
    x0, x1, y0, y1 = 40, 380, 22, 241
    pas = 35
    o.obdelnik(x0, y0, x1, y0 + pas, 6)
    o.obdelnik(x0, y1 - pas, x1, y1, 6)
    o.ram(x0, y0, x1, y1, 1)
    for y in (y0 + pas, y1 - pas - 1):
        for x in range(x0, x1):
            o.bod(x, y, 1)
    # The header and footer texts, as lines of words.
    for yt in (y0 + 14, y1 - pas + 14):
        x = 140
        for delka in (44, 30, 62):
            o.obdelnik(x, yt, x + delka, yt + 7, 7)
            x += delka + 8
    cislo = "12345/2024"
    o.text((x0 + x1 - o.sirka_textu(cislo, 3)) // 2, (y0 + y1) // 2 - 10, cislo, 1, 3)
    o.kota_vodorovna(10, x0 + 1, 131, 4)
    o.text(20, 112, "A", 4)
    o.kota_svisla(300, 8, y0 + 1, 4)
    o.text(306, 0 + 8, "B", 4, 1)
    o.kota_svisla(300, y1 - 1, 252, 4)
    o.text(306, 244, "B", 4, 1)
    return o


if __name__ == "__main__":
    cil = sys.argv[1] if len(sys.argv) > 1 else "."
    for nazev, obraz in (("Label.dat", arch()), ("Label2.dat", stitek())):
        with open(f"{cil}/{nazev}", "wb") as soubor:
            soubor.write(obraz.bmp())
