// The map of the STM-1 frame against a frame built the other way round: the TU-12s
// interleaved step by step into TUG-2, TUG-3 and VC-4 as G.707 draws them, the VC-4s laid
// byte after byte into the payload areas of successive cycles from the byte the pointer
// names, and the section overhead from its own table. Every byte of both cycles shown is
// compared, at the pointer values where beginners go wrong and at every frame of the
// multiframe.

#include "stmcourse/topics/FrameMap.h"
#include "content/stmcourse/framemap/ByteNotes.h"
#include "stmcourse/topics/FrameMapText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

using namespace topics;

namespace {

// One byte of the VC-4 as the interleaving leaves it.
struct TBuilt {
    TRegion Region = TRegion::Poh;
    std::string Name;
    int Tug3 = 0;
    TTu12 Tu12;
    int Tu12Column = 0;
    int Tu12Row = 0;
};

using TMatrix = std::vector<std::vector<TBuilt>>; // [row][column], from 0

TMatrix Matrix(int columns) {
    return TMatrix(9, std::vector<TBuilt>(static_cast<std::size_t>(columns)));
}

// Byte-interleaving: column c of the result takes column c / n of part c % n.
TMatrix Interleave(const std::vector<TMatrix>& parts) {
    const std::size_t n = parts.size();
    const std::size_t width = parts[0][0].size();
    TMatrix result = Matrix(static_cast<int>(n * width));
    for (std::size_t r = 0; r < 9; ++r) {
        for (std::size_t c = 0; c < n * width; ++c) {
            result[r][c] = parts[c % n][r][c / n];
        }
    }
    return result;
}

// The VC-4 of three TUG-3 of seven TUG-2 of three TU-12, built column by column.
TMatrix BuildVc4() {
    std::vector<TMatrix> tug3s;
    for (int k = 1; k <= 3; ++k) {
        std::vector<TMatrix> tug2s;
        for (int l = 1; l <= 7; ++l) {
            std::vector<TMatrix> tu12s;
            for (int m = 1; m <= 3; ++m) {
                TMatrix tu12 = Matrix(4);
                for (std::size_t r = 0; r < 9; ++r) {
                    for (std::size_t c = 0; c < 4; ++c) {
                        TBuilt& byte = tu12[r][c];
                        byte.Region = TRegion::Tu12;
                        byte.Tug3 = k;
                        byte.Tu12 = {k, l, m};
                        byte.Tu12Column = static_cast<int>(c) + 1;
                        byte.Tu12Row = static_cast<int>(r) + 1;
                    }
                }
                tu12s.push_back(tu12);
            }
            tug2s.push_back(Interleave(tu12s)); // 12 columns
        }
        TMatrix body = Interleave(tug2s); // 84 columns
        TMatrix tug3 = Matrix(86);
        for (std::size_t r = 0; r < 9; ++r) {
            for (std::size_t c = 0; c < 2; ++c) {
                const bool npi = c == 0 && r < 3;
                tug3[r][c].Region = npi ? TRegion::Tug3Npi : TRegion::Tug3Stuff;
                tug3[r][c].Name = npi ? std::string(1, "xyz"[r]) : "S";
                tug3[r][c].Tug3 = k;
            }
            for (std::size_t c = 0; c < 84; ++c) {
                tug3[r][c + 2] = body[r][c];
            }
        }
        tug3s.push_back(tug3);
    }
    const TMatrix payload = Interleave(tug3s); // 258 columns
    const char* const poh[9] = {"J1", "B3", "C2", "G1", "F2", "H4", "F3", "K3", "N1"};
    TMatrix vc4 = Matrix(261);
    for (std::size_t r = 0; r < 9; ++r) {
        vc4[r][0].Region = TRegion::Poh;
        vc4[r][0].Name = poh[r];
        for (std::size_t c = 1; c <= 2; ++c) {
            vc4[r][c].Region = TRegion::Vc4Stuff;
            vc4[r][c].Name = "S";
        }
        for (std::size_t c = 0; c < 258; ++c) {
            vc4[r][c + 3] = payload[r][c];
        }
    }
    return vc4;
}

// The 144 bytes of a TU-12 multiframe, from V1: what each byte carries in TU-12 offsets
// and VC-12 bytes, counted by walking the bytes from the one after V2.
struct TTu12Byte {
    std::string V; // V1 ... V4, or empty
    int Offset = -1;
    int Vc12 = -1;
};

std::vector<TTu12Byte> BuildMultiframe(int tu12Pointer) {
    std::vector<TTu12Byte> bytes(144);
    for (int f = 0; f < 4; ++f) {
        bytes[static_cast<std::size_t>(36 * f)].V = "V" + std::to_string(f + 1);
    }
    int offset = 0;
    for (int step = 0; step < 144; ++step) {
        TTu12Byte& byte = bytes[static_cast<std::size_t>((37 + step) % 144)]; // after V2
        if (byte.V.empty()) {
            byte.Offset = offset++;
        }
    }
    // V5 at the offset the pointer gives, the 140 bytes of VC-12 after it in turn.
    for (TTu12Byte& byte : bytes) {
        if (byte.Offset >= 0) {
            byte.Vc12 = (byte.Offset - tu12Pointer + 140) % 140;
        }
    }
    return bytes;
}

// The section overhead of STM-1 as topic 9 draws it.
const char* const Soh[9][9] = {
    {"A1", "A1", "A1", "A2", "A2", "A2", "J0", "*", "*"},
    {"B1", "M", "M", "E1", "M", "", "F1", "x", "x"},
    {"D1", "M", "M", "D2", "M", "", "D3", "", ""},
    {"H1", "Y", "Y", "H2", "U", "U", "H3", "H3", "H3"},
    {"B2", "B2", "B2", "K1", "", "", "K2", "", ""},
    {"D4", "", "", "D5", "", "", "D6", "", ""},
    {"D7", "", "", "D8", "", "", "D9", "", ""},
    {"D10", "", "", "D11", "", "", "D12", "", ""},
    {"S1", "Z1", "Z1", "Z2", "Z2", "M1", "E2", "x", "x"},
};

struct TPlaced {
    int Vc4 = 0;
    int Row = 0;
    int Column = 0;
    int Triad = 0;
    int TriadByte = 0;
};

// Lays VC-4s byte after byte into the payload areas of cycles M-2 ... M+2 in the order
// they are sent (row by row, columns 10 ... 270), the VC-4 of cycle M from the byte of
// triad `pointer` after H3 of cycle M, and notes where each byte of cycles M and M+1 lands.
std::map<std::tuple<int, int, int>, TPlaced> LayOut(int pointer) {
    struct TSlot {
        int Frame, Row, Column;
    };
    std::vector<TSlot> sent;
    for (int frame = -2; frame <= 2; ++frame) {
        for (int row = 1; row <= 9; ++row) {
            for (int column = 10; column <= 270; ++column) {
                sent.push_back({frame, row, column});
            }
        }
    }
    // The byte after H3 of cycle M: row 4, column 10 of frame 0.
    std::size_t afterH3 = 0;
    while (!(sent[afterH3].Frame == 0 && sent[afterH3].Row == 4 && sent[afterH3].Column == 10)) {
        ++afterH3;
    }
    std::map<std::tuple<int, int, int>, TPlaced> placed;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const long fromJ1 = static_cast<long>(i) - static_cast<long>(afterH3) - 3L * pointer;
        const long vc4 = fromJ1 >= 0 ? fromJ1 / 2349 : -((-fromJ1 + 2348) / 2349);
        const long inVc4 = fromJ1 - vc4 * 2349;
        // Triads follow H3 of the frame for rows 4-9 and of the frame before for rows 1-3.
        const TSlot& slot = sent[i];
        const long sinceH3 = slot.Row >= 4 ? (slot.Row - 4) * 261 + slot.Column - 10
                                           : 1566 + (slot.Row - 1) * 261 + slot.Column - 10;
        if (slot.Frame == 0 || slot.Frame == 1) {
            placed[{slot.Frame, slot.Row, slot.Column}] = {
                static_cast<int>(vc4), static_cast<int>(inVc4 / 261) + 1,
                static_cast<int>(inVc4 % 261) + 1, static_cast<int>(sinceH3 / 3),
                static_cast<int>(sinceH3 % 3) + 1};
        }
    }
    return placed;
}

std::string Where(const TFramePosition& p) {
    return std::to_string(p.Frame) + ":" + std::to_string(p.Row) + ":" + std::to_string(p.Column);
}

} // namespace

// Every byte of cycles M and M+1 at the pointers 0, 1, 86, 87, 521, 522, 523 and 782,
// in every frame of the multiframe, with TU-12 pointers 0 and 139: region, name, triad,
// VC-4, TUG-3, TU-12 and what each byte of a TU-12 carries.
TEST(FrameMap, EveryByteAgreesWithTheFrameBuiltByInterleaving) {
    const TMatrix vc4 = BuildVc4();
    for (const int pointer : {0, 1, 86, 87, 521, 522, 523, 782}) {
        const auto placed = LayOut(pointer);
        for (const int tu12Pointer : {0, 139}) {
            const std::vector<TTu12Byte> multiframe = BuildMultiframe(tu12Pointer);
            for (int frame = 1; frame <= 4; ++frame) {
                const TMapSettings settings{pointer, frame, tu12Pointer};
                int checked = 0;
                for (int f = 0; f < 2; ++f) {
                    for (int row = 1; row <= 9; ++row) {
                        for (int column = 1; column <= 270; ++column) {
                            const TFramePosition at{f, row, column};
                            const TByteInfo info = ByteAt(at, settings);
                            SCOPED_TRACE(Where(at) + " pointer " + std::to_string(pointer) +
                                         " frame " + std::to_string(frame));
                            ++checked;
                            if (column <= 9) {
                                EXPECT_EQ(info.Name, Soh[row - 1][column - 1]);
                                EXPECT_EQ(info.Region, row < 4    ? TRegion::Rsoh
                                                       : row == 4 ? TRegion::AuPointer
                                                                  : TRegion::Msoh);
                                EXPECT_LT(info.Triad, 0);
                                continue;
                            }
                            const TPlaced& place = placed.at({f, row, column});
                            EXPECT_EQ(info.Vc4, place.Vc4);
                            EXPECT_EQ(info.Vc4Row, place.Row);
                            EXPECT_EQ(info.Vc4Column, place.Column);
                            EXPECT_EQ(info.Triad, place.Triad);
                            EXPECT_EQ(info.TriadByte, place.TriadByte);
                            const TBuilt& built = vc4[static_cast<std::size_t>(place.Row - 1)]
                                                     [static_cast<std::size_t>(place.Column - 1)];
                            EXPECT_EQ(info.Region, built.Region);
                            EXPECT_EQ(info.Tug3, built.Tug3);
                            if (built.Region != TRegion::Tu12) {
                                EXPECT_EQ(info.Name, built.Name);
                                EXPECT_FALSE(info.Tu12.has_value());
                                continue;
                            }
                            ASSERT_TRUE(info.Tu12.has_value());
                            EXPECT_EQ(*info.Tu12, built.Tu12);
                            EXPECT_EQ(info.Tu12Column, built.Tu12Column);
                            EXPECT_EQ(info.Tu12Row, built.Tu12Row);
                            // The VC-4 of cycle M + n carries frame `frame` + n.
                            const int carried = (frame - 1 + place.Vc4 + 400) % 4;
                            EXPECT_EQ(info.MultiframeFrame, carried + 1);
                            const TTu12Byte& byte = multiframe[static_cast<std::size_t>(
                                36 * carried + (built.Tu12Row - 1) * 4 + built.Tu12Column - 1)];
                            EXPECT_EQ(info.Tu12Offset, byte.Offset);
                            EXPECT_EQ(info.Vc12Byte, byte.Vc12);
                            const char* const overhead[4] = {"V5", "J2", "N2", "K4"};
                            const std::string vc12Name = byte.Vc12 >= 0 && byte.Vc12 % 35 == 0
                                                             ? overhead[byte.Vc12 / 35]
                                                             : std::string();
                            EXPECT_EQ(info.Name, byte.V.empty() ? vc12Name : byte.V);
                        }
                    }
                }
                ASSERT_EQ(checked, 2 * 2430);
            }
        }
    }
}

// The figures of G.707 the map must reproduce.
TEST(FrameMap, FiguresOfTheRecommendation) {
    EXPECT_EQ(Vc4ColumnsOf({1, 1, 1}), (std::array<int, 4>{10, 73, 136, 199}));
    EXPECT_EQ(Vc4ColumnsOf({3, 7, 3}), (std::array<int, 4>{72, 135, 198, 261}));
    EXPECT_EQ(Vc4ColumnsOf({2, 5, 3}), (std::array<int, 4>{65, 128, 191, 254}));
    // J1 at row 4, column 10 at pointer 0, three bytes later for every step; the triads
    // 522 ... 782 in rows 1-3 of the next cycle.
    struct TJ1 {
        int Pointer;
        TFramePosition J1;
    };
    for (const TJ1& c :
         {TJ1{0, {0, 4, 10}}, TJ1{1, {0, 4, 13}}, TJ1{86, {0, 4, 268}}, TJ1{87, {0, 5, 10}},
          TJ1{521, {0, 9, 268}}, TJ1{522, {1, 1, 10}}, TJ1{782, {1, 3, 268}}}) {
        EXPECT_EQ(J1Position(c.Pointer), c.J1) << c.Pointer;
    }
    // A pointer step moves J1 by three bytes: the triad of J1 is the pointer.
    for (int p = 0; p <= kMaxAuPointer; ++p) {
        const TByteInfo j1 = ByteAt(J1Position(p), {p, 1, 0});
        ASSERT_EQ(j1.Name, "J1");
        ASSERT_EQ(j1.Vc4, 0);
        ASSERT_EQ(j1.Triad, p);
        ASSERT_EQ(j1.TriadByte, 1);
    }
    // At pointer 0 the VC-4 of cycle M fills rows 4-9 of M and rows 1-3 of M+1 exactly.
    EXPECT_EQ(Vc4BytePosition(0, 9, 261, 0), (TFramePosition{1, 3, 270}));
    EXPECT_EQ(Vc4BytePosition(1, 1, 1, 0), (TFramePosition{1, 4, 10}));
    // At pointer 782 its end falls into rows 1-3 of cycle M+2.
    EXPECT_EQ(Vc4BytePosition(0, 9, 261, 782), (TFramePosition{2, 3, 267}));
    // The columns of a VC-4 column in the frame at the pointer values of the tasks.
    struct TFollow {
        int Pointer;
        std::array<int, 4> Columns;
    };
    // VC-4 column c lies in column 10 + (3p + c - 1) mod 261: at pointer 0 nine columns
    // to the right, as at 522 (3 x 522 is six whole rows), three more at pointer 1.
    for (const TFollow& c : {TFollow{0, {19, 82, 145, 208}}, TFollow{1, {22, 85, 148, 211}},
                             TFollow{522, {19, 82, 145, 208}}, TFollow{782, {16, 79, 142, 205}}}) {
        EXPECT_EQ(FrameColumnsOf({1, 1, 1}, c.Pointer), c.Columns) << c.Pointer;
        for (int n = 1; n <= 4; ++n) {
            for (int row = 1; row <= 9; ++row) {
                const TFramePosition at =
                    Vc4BytePosition(0, row, Vc4ColumnOf({1, 1, 1}, n), c.Pointer);
                EXPECT_EQ(at.Column, c.Columns[static_cast<std::size_t>(n - 1)]);
            }
        }
    }
    // From a column of VC-4 back to its TU-12, for all 252 columns.
    for (int k = 1; k <= 3; ++k) {
        for (int l = 1; l <= 7; ++l) {
            for (int m = 1; m <= 3; ++m) {
                for (int n = 1; n <= 4; ++n) {
                    const auto place = Tu12OfVc4Column(Vc4ColumnOf({k, l, m}, n));
                    ASSERT_TRUE(place.has_value());
                    EXPECT_EQ(place->Tu12, (TTu12{k, l, m}));
                    EXPECT_EQ(place->Column, n);
                }
            }
        }
    }
    EXPECT_FALSE(Tu12OfVc4Column(9).has_value());
    EXPECT_FALSE(Tu12OfVc4Column(262).has_value());
    // H1 H2 with the pointer model of the topics: NDF 0110, SS 10, ten bits of value.
    EXPECT_EQ(AuPointerWord(522), "0110101000001010");
    EXPECT_EQ(AuPointerWord(782), "0110101100001110");
    EXPECT_EQ(SpacedPointerWord(AuPointerWord(123)), "0110 10 0001111011");
}

// Every byte the map shows has a note, and the descriptions name the three numberings.
TEST(FrameMapText, EveryByteIsExplained) {
    for (const TMapSettings settings : {TMapSettings{0, 1, 0}, TMapSettings{522, 3, 75}}) {
        for (int f = 0; f < 2; ++f) {
            for (int row = 1; row <= 9; ++row) {
                for (int column = 1; column <= 270; ++column) {
                    const TByteInfo info = ByteAt({f, row, column}, settings);
                    EXPECT_FALSE(ByteNote(info.Region, info.Name).empty())
                        << Where({f, row, column}) << " " << info.Name;
                }
            }
        }
    }
    const TMapSettings settings{0, 2, 0};
    const std::string j1 = DescriptionText(ByteAt({0, 4, 10}, settings), settings);
    EXPECT_NE(j1.find("Цикл M, строка 4, столбец 10: J1."), std::string::npos) << j1;
    EXPECT_NE(j1.find("Триада AU-4 № 0, её байт 1 из 3"), std::string::npos) << j1;
    EXPECT_NE(j1.find("строка 1, столбец 1 из 261"), std::string::npos) << j1;
    // TU-12 (1, 1, 1), its byte after V2 in frame 2: offset 0, V5 at TU-12 pointer 0.
    const TByteInfo v5 = ByteAt({0, 4, 82}, settings);
    EXPECT_EQ(v5.Name, "V5");
    const std::string text = DescriptionText(v5, settings);
    EXPECT_NE(text.find("TU-12 (1, 1, 1): TUG-3 № 1, TUG-2 № 1, TU-12 № 1; столбец 2 из 4"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("смещение TU-12 № 0"), std::string::npos) << text;
    EXPECT_NE(text.find("байт VC-12 № 0"), std::string::npos) << text;
    const std::string h1 = DescriptionText(ByteAt({0, 4, 1}, {522, 1, 0}), {522, 1, 0});
    EXPECT_NE(h1.find("0110 10 1000001010"), std::string::npos) << h1;
    EXPECT_EQ(StripLabel(ByteAt({0, 4, 145}, settings)), "1"); // the next byte of VC-12
    EXPECT_EQ(Capitalised("байт"), "Байт");
    EXPECT_EQ(Capitalised("резерв"), "Резерв");
    EXPECT_EQ(Capitalised("ёж"), "Ёж");
    EXPECT_EQ(CycleName(-1), "M−1");
}
