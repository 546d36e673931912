// The change-code keyword table: 800 positions in six ranges, each entry a
// keyword, the input item it writes and the COMPONENT_MASTER word it writes.
#include <array>
#include <cstring>
#include <initializer_list>
#include <span>

#include "input/change_codes.h"

namespace {

constexpr std::int64_t kPositions = 800;
constexpr std::int64_t kWholeTable = 7;

// First and last position of ranges 1 to 6.
constexpr std::int64_t kRangeFirst[] = {1, 201, 301, 501, 601, 701};
constexpr std::int64_t kRangeLast[] = {200, 300, 500, 600, 700, 800};

// A component slot: word 200 * (array - 1) + component of COMPONENT_MASTER,
// arrays numbered ZTYP 1, ZMAT 2, ZOD 3, ZTKS 4, ZNO 5, ZDIMA 6 ... ZDIMJ 15.
constexpr int slot_of(int array, int component) { return 200 * (array - 1) + component; }
constexpr int TYP(int c) { return slot_of(1, c); }
constexpr int MAT(int c) { return slot_of(2, c); }
constexpr int OD(int c) { return slot_of(3, c); }
constexpr int TKS(int c) { return slot_of(4, c); }
constexpr int NO(int c) { return slot_of(5, c); }
constexpr int DIMA(int c) { return slot_of(6, c); }
constexpr int DIMB(int c) { return slot_of(7, c); }
constexpr int DIMC(int c) { return slot_of(8, c); }
constexpr int DIMD(int c) { return slot_of(9, c); }
constexpr int DIME(int c) { return slot_of(10, c); }
constexpr int DIMF(int c) { return slot_of(11, c); }
constexpr int DIMG(int c) { return slot_of(12, c); }
constexpr int DIMH(int c) { return slot_of(13, c); }
constexpr int DIMI(int c) { return slot_of(14, c); }
constexpr int DIMJ(int c) { return slot_of(15, c); }
constexpr int kNone = 0;

// One row as the table lists it: a keyword, or a family of `count` keywords
// from it (FNFA, FNFB, ... or EL61, EL62, ...) whose input items and slots
// run on by one (an item of 0 stays 0; a keyword given alone has neither); or,
// with `shared` set, the rows two ranges both hold, in their place.
struct Row {
    const char* keyword = nullptr;
    int count = 1;
    int identifier = 0;
    int slot = 0;
    std::span<const Row> shared{};
};

// Body-flange bolt counts and widths; range 1 and range 4 both hold them.
constexpr Row kBodyFlangeRows[] = {
    {"FBFA", 1, 607, NO(19)},    {"FBFB", 1, 657, NO(17)},    {"FBFC", 1, 807, NO(21)},
    {"FBFD", 1, 857, NO(22)},    {"FBFE", 1, 907, NO(23)},    {"FBFF", 1, 707, NO(18)},
    {"FBFG", 1, 757, NO(20)},    {"WBFA", 1, 626, DIMH(19)},  {"WBFB", 1, 676, DIMH(17)},
    {"WBFC", 1, 826, DIMH(21)},  {"WBFD", 1, 876, DIMH(22)},  {"WBFE", 1, 926, DIMH(23)},
    {"WBFF", 1, 726, DIMH(18)},  {"WBFG", 1, 776, DIMH(20)},
};

// The six ranges, each in position order.
constexpr std::initializer_list<Row> kRanges[] = {
    // Range 1: general data. "XXXX" at position 3 is the trace switch and
    // "FILE" at position 94 the include statement.
    {
        {"BOLT", 1, 1768, DIMH(101)}, {"DIFF", 1, 101, DIMA(11)},   {"XXXX", 1, 0, TYP(123)},
        {"MEAS", 1, 1, TKS(124)},     {.shared = kBodyFlangeRows},  {"FNFA", 10, 2391, NO(81)},
        {"WNFA", 10, 2676, DIMH(81)}, {"ELRA", 1, 103, DIMD(129)},  {"COAN", 1, 104, DIMD(130)},
        {"NZEL", 1, 1807, DIME(130)}, {"OTLM", 1, 1159, DIMI(38)},  {"SSTP", 1, 11, MAT(124)},
        {"TSTP", 1, 12, MAT(125)},    {"NPLM", 1, 105, NO(128)},    {"NRCL", 1, 1769, DIMA(128)},
        {"NCCL", 1, 1770, DIMB(128)}, {"NFCS", 1, 1813, DIMC(128)}, {"NFCT", 1, 1833, DIMD(128)},
        {"SFDT", 1, 587, DIMG(129)},  {"TFDT", 1, 599, DIMG(130)},  {"NRTP", 1, 106, DIME(128)},
        {"XXXX", 1, 0, DIMG(116)},    {"XXXX", 1, 0, DIMG(117)},    {"RBLF", 1, 1759, DIMH(44)},
        {"RBLR", 1, 1761, DIMH(45)},  {"RBWF", 1, 1760, DIMG(44)},  {"RBWR", 1, 1762, DIMG(45)},
        {"FTSA", 1, 1016, NO(12)},    {"RPMT", 1, 107, TKS(128)},   {"XXXX", 1, 0, DIMH(116)},
        {"XXXX", 1, 0, DIMI(124)},    {"XXXX", 1, 0, DIMI(125)},    {"CODE", 1, 2, DIMG(123)},
        {"SCAT", 1, 76, DIMI(129)},   {"TCAT", 1, 77, DIMI(130)},   {"SJEF", 1, 78, DIMJ(129)},
        {"TJEF", 1, 79, DIMJ(130)},   {"FCER", 1, 260, DIMG(5)},    {"RCER", 1, 310, DIMG(6)},
        {"SCER", 1, 360, DIMG(7)},    {"KEMT", 1, 551, MAT(127)},   {"ERMT", 1, 402, MAT(126)},
        {"TUPR", 1, 1136, DIMG(37)},  {"BFTK", 1, 1249, TKS(39)},   {"TKMN", 1, 1752, OD(128)},
        {"XXXX", 1, 0, TYP(123)},     {"XXXX", 1, 0, DIMH(37)},     {"SHGW", 1, 1758, DIMI(1)},
        {"FCGW", 1, 1756, DIMI(2)},   {"RCGW", 1, 1757, DIMI(3)},   {"SCGW", 1, 1772, DIMI(4)},
        {"NWLD", 1, 108, DIMF(130)},  {"FCDR", 1, 259, DIME(5)},    {"RCDR", 1, 309, DIME(6)},
        {"SCDR", 1, 359, DIME(7)},    {"FCKR", 1, 258, DIMF(5)},    {"RCKR", 1, 308, DIMF(6)},
        {"SCKR", 1, 358, DIMF(7)},    {"FCYL", 1, 482, DIMD(2)},    {"RCYL", 1, 507, DIMD(3)},
        {"SCCL", 1, 532, DIMD(4)},    {"SCYL", 1, 457, DIMD(1)},    {"FILE"},
        {"EJCA", 1, 1384, NO(130)},   {"KCYL", 1, 557, DIMD(127)},  {"EJTP", 1, 1377, TYP(117)},
        {"WEIR", 1, 1755, TYP(46)},   {"TUNO", 1, 51, DIMJ(38)},    {"XXXX", 1, 0, TYP(124)},
        {"XXXX", 1, 0, TYP(125)},     {"SUTS", 1, 1015, NO(13)},    {"SHNK", 1, 52, DIMI(101)},
        {"LANG", 1, 24, NO(129)},     {"DIFP", 1, 102, DIMG(12)},   {"VBOD", 1, 2872, OD(117)},
        {"SSTO", 1, 1754, DIMD(131)}, {"TSTO", 1, 1753, DIMD(132)}, {"LUGT", 1, 1332, DIMC(121)},
        {"LUGH", 1, 1331, NO(121)},   {"CONV", 1, 1395, DIMJ(118)}, {"EJBE", 1, 1377, DIMJ(119)},
        {"EJRM", 1, 1380, DIMJ(120)}, {"TSCO", 1, 1023, DIMI(123)}, {"CYCL", 1, 1396, DIMC(118)},
        {"SRMT", 1, 109, DIMD(184)},  {"STF1", 1, 110, DIME(184)},  {"JESS", 1, 112, DIME(185)},
        {"JETS", 1, 113, DIME(186)},  {"NODR", 1, 120, DIME(187)},  {"BTCH", 1, 121, DIME(188)},
        {"RFPT", 1, 122, DIME(189)},  {"HEAT", 1, 79, kNone},       {"WGIN", 1, 1615, kNone},
        {"WGAS", 1, 1616, kNone},     {"TODX", 1, 1128, kNone},     {"FFGA", 1, 961, kNone},
    },
    // Range 2: floating head.
    {
        {"XXXX", 1, 0, TYP(18)},      {"FHID", 1, 713, DIMA(18)},   {"FHDI", 1, 313, DIME(6)},
        {"FHHR", 1, 212, DIMF(6)},    {"FHMB", 1, 733, DIMD(102)},  {"FHBF", 1, 737, TKS(25)},
        {"CIFH", 1, 215, DIMF(123)},  {"FHFT", 1, 714, TKS(18)},    {"FHDT", 1, 307, TKS(6)},
        {"XXXX", 1, 0, TYP(18)},      {"FHTD", 1, 740, TYP(128)},   {"RTCJ", 1, 711, NO(32)},
        {"FHNU", 1, 707, NO(18)},     {"FHWI", 1, 726, DIMH(18)},   {"BRRE", 1, 211, NO(25)},
    },
    // Range 3: thicknesses, diameters, nozzles. The nozzle lengths (NZLA) stand
    // in range 5 as well.
    {
        {"SHTH", 1, 456, TKS(1)},     {"FCOT", 1, 257, TKS(5)},     {"RCOT", 1, 307, TKS(6)},
        {"FCYT", 1, 481, TKS(2)},     {"RCYT", 1, 506, TKS(3)},     {"NZTA", 10, 2046, TKS(61)},
        {"ZRTA", 10, 2076, TKS(91)},  {"ZRDA", 10, 2061, OD(91)},   {"NNTA", 3, 2835, TKS(71)},
        {"NNTD", 7, 0, TKS(74)},      {"NRTA", 3, 2850, TKS(161)},  {"NRTD", 7, 0, TKS(164)},
        {"NRDA", 3, 2847, OD(161)},   {"NRDD", 7, 0, OD(164)},      {"SCOT", 1, 357, TKS(7)},
        {"SCYT", 1, 531, TKS(4)},     {"VBTH", 1, 2871, DIMC(115)}, {"ERTH", 1, 407, TKS(126)},
        {"KETH", 1, 556, TKS(127)},   {"NCTA", 3, 2838, TKS(151)},  {"NCTD", 7, 0, TKS(154)},
        {"SCYD", 1, 454, OD(1)},      {"FCYD", 1, 479, OD(2)},      {"RCYD", 1, 504, OD(3)},
        {"SCCD", 1, 529, OD(4)},      {"FCOD", 1, 255, OD(5)},      {"RCOD", 1, 305, OD(6)},
        {"SCOD", 1, 355, OD(7)},      {"NZLA", 10, 1916, DIMH(61)}, {"NZXA", 10, 2151, DIMD(91)},
        {"XXXX", 1, 0, NO(128)},      {"CFAC", 1, 111, DIME(8)},    {"KEOD", 1, 554, OD(127)},
        {"NZPA", 10, 2091, DIMI(61)}, {"SHJE", 1, 459, DIMI(50)},   {"KEID", 1, 555, DIME(127)},
    },
    // Range 4: tubesheets, body flanges, expansion joints.
    {
        {"FTST", 1, 1032, TKS(11)},   {"RTST", 1, 1082, TKS(12)},   {"XXXX", 1, 0, TYP(17)},
        {"XXXX", 1, 0, TYP(17)},      {"XXXX", 1, 0, TYP(18)},      {"XXXX", 1, 0, TYP(18)},
        {"XXXX", 1, 0, TYP(19)},      {"XXXX", 1, 0, TYP(19)},      {"XXXX", 1, 0, TYP(20)},
        {"XXXX", 1, 0, TYP(20)},      {"XXXX", 1, 0, TYP(21)},      {"XXXX", 1, 0, TYP(21)},
        {"XXXX", 1, 0, TYP(22)},      {"XXXX", 1, 0, TYP(22)},      {"XXXX", 1, 0, TYP(23)},
        {"XXXX", 1, 0, TYP(23)},      {"FBFT", 1, 687, TKS(24)},    {"RBFT", 1, 737, TKS(25)},
        {"FTMB", 1, 683, DIMD(101)},  {"RTMB", 1, 733, DIMD(102)},  {"FCMB", 1, 633, DIMD(103)},
        {"RCMB", 1, 783, DIMD(104)},  {"SCMB", 1, 933, DIMD(105)},  {"FHCT", 1, 257, TKS(5)},
        {"RHCT", 1, 307, TKS(6)},     {"XXXX", 1, 0, TKS(7)},       {"FFTT", 1, 664, DIMF(24)},
        {"RFTT", 1, 714, DIMF(25)},   {"FFCT", 1, 614, DIMF(26)},   {"RFCT", 1, 764, DIMF(27)},
        {"FSFT", 1, 814, DIMF(28)},   {"RSFT", 1, 864, DIMF(29)},   {"SCFT", 1, 914, DIMF(30)},
        {"FTCJ", 1, 661, NO(31)},     {"RTCJ", 1, 711, NO(32)},     {"FCCJ", 1, 611, NO(33)},
        {"RCCJ", 1, 761, NO(34)},     {"FSCJ", 1, 811, NO(35)},     {"SCCJ", 1, 911, NO(36)},
        {.shared = kBodyFlangeRows},  {"FTSC", 1, 1041, TKS(15)},   {"RTSC", 1, 1091, TKS(16)},
        {"EJTH", 1, 1390, DIMC(117)}, {"EJRA", 1, 1374, DIME(118)}, {"EJRB", 1, 1375, DIMF(118)},
        {"EJOD", 1, 1385, OD(117)},   {"EJWI", 1, 1373, DIMD(117)}, {"OCTH", 1, 1391, TKS(117)},
        {"XJSR", 1, 1398, DIME(117)}, {"XSRC", 1, 1383, DIMF(117)}, {"EJFA", 1, 1388, DIMG(118)},
        {"EJFB", 1, 1389, DIMH(118)}, {"GAWB", 1, 672, DIMA(31)},   {"GAWF", 1, 722, DIMA(32)},
        {"GAWA", 1, 622, DIMA(33)},   {"GAWG", 1, 772, DIMA(34)},   {"GAWC", 1, 822, DIMA(35)},
        {"GAWD", 1, 872, DIMA(36)},   {"GAWE", 1, 922, DIMA(36)},   {"FWLB", 1, 666, DIME(17)},
        {"FWLF", 1, 716, DIME(18)},   {"FWLA", 1, 616, DIME(19)},   {"FWLG", 1, 766, DIME(20)},
        {"FWLC", 1, 816, DIME(21)},   {"FWLD", 1, 866, DIME(22)},   {"FWLE", 1, 916, DIME(23)},
        {"XXXX"},                     {"XXXX"},                     {"XXXX"},
        {"XXXX"},                     {"XXXX"},                     {"XXXX"},
    },
    // Range 5: nozzle details, supports; the nozzle lengths again.
    {
        {"NZDA", 10, 2166, DIMA(61)}, {"NZLA", 10, 1916, DIMH(61)}, {"XJDA", 1, 1382, DIMA(115)},
        {"XJDB", 1, 1382, DIMA(116)}, {"XJDC", 1, 1382, DIMA(117)}, {"STDA", 1, 1349, DIMA(47)},
        {"STDB", 1, 1350, DIMA(48)},  {"XXXX", 1, 0, DIMA(49)},     {"XXXX", 1, 0, DIMA(50)},
        {"NZEL", 1, 1807, DIME(130)}, {"CPDA", 10, 1476, DIMA(51)}, {"STLA", 1, 1314, DIMH(47)},
        {"STLB", 1, 1315, DIMH(48)},  {"XXXX", 1, 0, DIMH(49)},     {"XXXX", 1, 0, DIMH(50)},
        {"XXXX", 1, 0, DIMH(121)},    {"SALW", 1, 1345, NO(121)},   {"ANGC", 1, 1343, DIMJ(2)},
        {"SATW", 1, 1344, OD(121)},   {"WPTK", 1, 1346, DIMJ(6)},   {"FHLG", 1, 264, NO(5)},
        {"RHLG", 1, 314, NO(6)},      {"SCLG", 1, 364, NO(7)},
    },
    // Range 6: elevations.
    {
        {"ELN1", 4, 2201, DIMG(1)},   {"EL38", 1, 2238, DIMG(38)},  {"EL61", 20, 2261, DIMG(61)},
        {"E115", 3, 1715, DIMD(115)}, {"E126", 1, 2326, DIMG(126)}, {"E127", 1, 2327, DIMG(127)},
        {"E151", 10, 2351, DIMG(151)}, {"XLEN", 1, 2184, DIMF(184)},
    },
};

struct Entry {
    FixedText<4> keyword;  // blank: a free position
    std::int64_t identifier = 0;
    std::int64_t slot = 0;
};

// The keyword after `k` in a family: the last character goes up by one, a
// digit past 9 carrying into the one before (EL69 -> EL70).
void next_keyword(FixedText<4>& k) {
    for (std::int64_t pos = 4; pos >= 1; --pos) {
        const char c = k.at(pos);
        if (c == '9') {
            k.set(pos, '0');
            continue;
        }
        k.set(pos, static_cast<char>(c + 1));
        return;
    }
}

class Table {
public:
    Table() {
        for (int range = 1; range <= 6; ++range) {
            next_ = kRangeFirst[range - 1];
            last_ = kRangeLast[range - 1];
            for (const Row& row : kRanges[range - 1]) put(row);
        }
    }

    const Entry& at(std::int64_t position) const { return entries_[static_cast<std::size_t>(position - 1)]; }

private:
    std::array<Entry, kPositions> entries_{};
    std::int64_t next_ = 1;
    std::int64_t last_ = 0;

    void put(const Row& row) {
        if (!row.shared.empty()) {
            for (const Row& r : row.shared) put(r);
            return;
        }
        FixedText<4> keyword(row.keyword);
        for (int i = 0; i < row.count && next_ <= last_; ++i, ++next_) {
            Entry& e = entries_[static_cast<std::size_t>(next_ - 1)];
            e.keyword = keyword;
            e.identifier = row.identifier > 0 ? row.identifier + i : 0;
            e.slot = row.slot > 0 ? row.slot + i : 0;
            next_keyword(keyword);
        }
    }
};

const Table& table() {
    static const Table t;
    return t;
}

}  // namespace

void B_CHGKEY(std::int64_t range, FixedText<4>& keyword, std::int64_t& identifier, std::int64_t& position,
              std::int64_t& slot) {
    for (std::int64_t pos = 1; pos <= 4; ++pos) {
        const char c = keyword.at(pos);
        if (c >= 'a' && c <= 'z') keyword.set(pos, static_cast<char>(c - 'a' + 'A'));
    }
    position = 0;
    identifier = 0;
    std::int64_t first = 0;
    std::int64_t last = -1;
    if (range == kWholeTable) {
        first = 1;
        last = kPositions;
    } else if (range >= 1 && range <= 6) {
        first = kRangeFirst[range - 1];
        last = kRangeLast[range - 1];
    }
    for (std::int64_t pos = first; pos <= last; ++pos) {
        const Entry& e = table().at(pos);
        if (e.keyword == keyword) {
            position = pos;
            identifier = e.identifier;
            B_CHGATT(pos, slot);
            return;
        }
    }
}

void B_CHGATT(std::int64_t position, std::int64_t& slot) {
    slot = position >= 1 && position <= kPositions ? table().at(position).slot : 0;
}
