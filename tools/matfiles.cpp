// Builds a pair of standard material files (index file and data file) from
// its readable source.
//
//   matfiles SOURCE INDEX.PDA DATA.PDA
//
// Source grammar (one statement a line, "#" starts a comment):
//   curveset NAME KIND lower=T1 first=T2 step=S max=Tmax   -- a shared curve,
//     points T:V ...                                         ended by "end"
//   material NUMBER                                          -- one record,
//     units 1|2            long TEXT        short TEXT        ended by "end"
//     long2 TEXT           short2 TEXT      word N VALUE
//     curve KIND lower=T1 first=T2 step=S max=Tmax
//     points T:V ...       use CURVESET
//     chart NAME   (external-pressure chart, e.g. CS-2; written into word 18)
//     copy NUMBER  (the single values, names and curves of an earlier material
//                   of this source or of a library; statements after it
//                   replace what it copied, a curve of the same kind included)
//   library FILE                                             -- a source whose
//     materials `copy` may name (FILE relative to this source's folder); its
//     own materials are not written
// KIND is conductivity, allowable, yield, expansion, modulus, tensile or
// division2 (the allowable stress of Division 2 Class 2). A
// point at or below `first` fills the first value; every other point must lie
// on the grid first + n*step. Grid points not given stay 0, the files'
// marker of a missing point.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/material_record.h"
#include "tools/table_source.h"

namespace mr = material_record;

namespace {

struct Curve {
    int position = 0;
    float lower = 0, first = 0, step = 0, max = 0;
    std::map<int, float> values;  // slot 0.. -> value
    bool copied = false;          // brought in by `copy`
};

struct Material {
    int number = 0;
    mr::Record record;
    std::string long_name, short_name, long2, short2;
    bool has_long2 = false, has_short2 = false;
    std::vector<Curve> curves;
    int line = 0;
};

std::string g_source;
int g_line = 0;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "%s:%d: %s\n", g_source.c_str(), g_line, what.c_str());
    std::exit(1);
}

int curve_position(const std::string& kind) {
    if (kind == "conductivity") return mr::kPosConductivity;
    if (kind == "allowable") return mr::kPosAllowable;
    if (kind == "yield") return mr::kPosYield;
    if (kind == "expansion") return mr::kPosExpansion;
    if (kind == "modulus") return mr::kPosModulus;
    if (kind == "tensile") return mr::kPosTensile;
    if (kind == "division2") return mr::kPosDivision2Allowable;
    fail("unknown curve kind " + kind);
}

float number(const std::string& text) {
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (text.empty() || end == nullptr || *end != '\0') fail("not a number: " + text);
    return v;
}

// Word 18 holds a chart as group x 100 + number. The carbon-steel charts
// (CS-n) are group 1 and the high-alloy charts (HA-n) group 2 of the chart
// file; the nonferrous charts have no group number here yet, so naming one is
// refused rather than stored under a guessed number.
float chart_code(const std::string& name) {
    const auto dash = name.find('-');
    if (dash == std::string::npos) fail("a chart is named FAMILY-NUMBER: " + name);
    const std::string family = name.substr(0, dash);
    const double n = number(name.substr(dash + 1));
    if (n < 1 || n > 10 || n != std::floor(n)) fail("chart numbers of a family are 1..10: " + name);
    int group = 0;
    if (family == "CS") group = 1;
    else if (family == "HA") group = 2;
    else fail("no chart group is known for " + name);
    return static_cast<float>(group * 100 + static_cast<int>(n));
}

Curve curve_header(const std::string& kind, std::istringstream& in) {
    Curve c;
    c.position = curve_position(kind);
    std::string field;
    bool have[4] = {};
    while (in >> field) {
        const auto eq = field.find('=');
        if (eq == std::string::npos) fail("expected key=value, got " + field);
        const std::string key = field.substr(0, eq);
        const float v = number(field.substr(eq + 1));
        if (key == "lower") c.lower = v, have[0] = true;
        else if (key == "first") c.first = v, have[1] = true;
        else if (key == "step") c.step = v, have[2] = true;
        else if (key == "max") c.max = v, have[3] = true;
        else fail("unknown curve field " + key);
    }
    if (!(have[0] && have[1] && have[2] && have[3])) fail("a curve needs lower=, first=, step= and max=");
    if (!(c.step > 0)) fail("a curve's step must be above 0");
    if (c.max < c.first) fail("a curve's max lies below its first temperature");
    return c;
}

void add_points(Curve& c, std::istringstream& in) {
    const mr::CurveGroup* g = mr::curve_group(c.position);
    const int slots = g->last - (c.position + 4) + 1;
    std::string pair;
    while (in >> pair) {
        const auto colon = pair.find(':');
        if (colon == std::string::npos) fail("expected T:V, got " + pair);
        const float t = number(pair.substr(0, colon));
        const float v = number(pair.substr(colon + 1));
        if (v == 0.0f) fail("a tabulated value of 0 would read as a missing point");
        int slot = 0;
        if (t > c.first) {
            const float n = (t - c.first) / c.step;
            slot = static_cast<int>(n + 0.5f);
            if (std::abs(n - static_cast<float>(slot)) > 1e-4f) fail("temperature off the curve's grid: " + pair);
        }
        if (t > c.max) fail("temperature above the curve's max: " + pair);
        if (slot >= slots) fail("the curve has only " + std::to_string(slots) + " values: " + pair);
        if (c.values.count(slot)) fail("two values for one grid point: " + pair);
        c.values[slot] = v;
    }
}

void place(const Curve& c, mr::Record& r) {
    if (c.values.count(0) == 0) fail("a curve needs its value at the first temperature");
    r.set(c.position, c.lower);
    r.set(c.position + 1, c.first);
    r.set(c.position + 2, c.step);
    r.set(c.position + 3, c.max);
    for (const auto& [slot, v] : c.values) r.set(c.position + 4 + slot, v);
}

std::string rest_of_line(std::istringstream& in) {
    std::string s;
    std::getline(in, s);
    const auto b = s.find_first_not_of(' ');
    return b == std::string::npos ? "" : s.substr(b);
}

void put_text(mr::Record& r, int first_char, int width, const std::string& text) {
    if (static_cast<int>(text.size()) > width) fail("text longer than " + std::to_string(width) + ": " + text);
    for (int i = 0; i < width; ++i)
        r.text[first_char - 1 + i] = i < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(i)] : ' ';
}

// A curve replaces one of the same kind that `copy` brought in.
void add_curve(Material& m, const Curve& c) {
    for (auto it = m.curves.begin(); it != m.curves.end(); ++it)
        if (it->position == c.position && it->copied) {
            m.curves.erase(it);
            break;
        }
    m.curves.push_back(c);
}

// The materials of one source, in the order given; `library` collects the
// materials of the sources it names, for `copy` only.
std::vector<Material> parse(const std::string& path, std::vector<Material>& library) {
    const std::string outer_source = g_source;
    const int outer_line = g_line;
    g_source = path;
    g_line = 0;
    std::ifstream src(path);
    if (!src) fail("cannot read " + path);
    std::map<std::string, Curve> sets;
    std::vector<Material> materials;
    materials.reserve(mr::kIndexKeys);
    Material* m = nullptr;
    Curve* open_curve = nullptr;
    Curve* open_set = nullptr;
    std::istringstream in;
    std::string word;
    while (table_source::next_statement(src, g_line, in, word)) {
        if (word == "library") {
            if (m != nullptr || open_set != nullptr) fail("library inside a block");
            std::string file;
            in >> file;
            const auto slash = path.rfind('/');
            const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
            std::vector<Material> more = parse(folder + file, library);
            library.insert(library.end(), more.begin(), more.end());
        } else if (word == "curveset") {
            if (m != nullptr || open_set != nullptr) fail("curveset inside another block");
            std::string name, kind;
            in >> name >> kind;
            if (sets.count(name)) fail("curveset defined twice: " + name);
            sets[name] = curve_header(kind, in);
            open_set = &sets[name];
        } else if (word == "material") {
            if (m != nullptr || open_set != nullptr) fail("material inside another block");
            if (materials.size() >= static_cast<std::size_t>(mr::kIndexKeys)) fail("more materials than index entries");
            std::string n;
            in >> n;
            materials.emplace_back();
            m = &materials.back();
            m->number = static_cast<int>(number(n));
            m->line = g_line;
            if (m->number <= 0 || m->number > 32767) fail("material numbers are 1..32767 in these files");
            open_curve = nullptr;
        } else if (word == "end") {
            if (open_set != nullptr) {
                if (open_set->values.count(0) == 0) fail("a curveset needs its value at the first temperature");
                open_set = nullptr;
                continue;
            }
            if (m == nullptr) fail("end without a block");
            mr::Record& r = m->record;
            r.set(mr::kNumber, static_cast<float>(m->number));
            if (r.word(mr::kUnitSystem) != 1.0f && r.word(mr::kUnitSystem) != 2.0f) fail("units must be 1 or 2");
            if (r.word(mr::kPriceUnit) < 1.0f || r.word(mr::kPriceUnit) > 9.0f) fail("word 3 (price unit) must be 1..9");
            put_text(r, 1, 80, m->long_name);
            put_text(r, 81, 40, m->short_name);
            put_text(r, 121, 80, m->has_long2 ? m->long2 : m->long_name);
            put_text(r, 201, 40, m->has_short2 ? m->short2 : m->short_name);
            for (const auto& c : m->curves) place(c, r);
            m = nullptr;
            open_curve = nullptr;
        } else if (word == "points") {
            Curve* target = open_set != nullptr ? open_set : open_curve;
            if (target == nullptr) fail("points without a curve");
            add_points(*target, in);
        } else if (m == nullptr) {
            fail("statement outside a material: " + word);
        } else if (word == "copy") {
            std::string n;
            in >> n;
            const int from = static_cast<int>(number(n));
            const Material* source = nullptr;
            for (const auto* list : {&materials, &library})
                for (const auto& other : *list)
                    if (other.number == from && &other != m) source = &other;
            if (source == nullptr) fail("copy of material " + n + ", which no earlier block or library holds");
            mr::Record copied;
            for (int w = 1; w <= mr::kSingleWords; ++w) copied.set(w, source->record.word(w));
            m->record = copied;
            m->long_name = source->long_name, m->short_name = source->short_name;
            m->long2 = source->long2, m->short2 = source->short2;
            m->has_long2 = source->has_long2, m->has_short2 = source->has_short2;
            m->curves = source->curves;
            for (auto& c : m->curves) c.copied = true;
            open_curve = nullptr;
        } else if (word == "units") {
            std::string v;
            in >> v;
            m->record.set(mr::kUnitSystem, number(v));
        } else if (word == "long") {
            m->long_name = rest_of_line(in);
        } else if (word == "short") {
            m->short_name = rest_of_line(in);
        } else if (word == "long2") {
            m->long2 = rest_of_line(in), m->has_long2 = true;
        } else if (word == "short2") {
            m->short2 = rest_of_line(in), m->has_short2 = true;
        } else if (word == "word") {
            std::string n, v;
            in >> n >> v;
            const int w = static_cast<int>(number(n));
            if (w < 2 || w > mr::kSingleWords) fail("single-value words are 2..60");
            m->record.set(w, number(v));
        } else if (word == "chart") {
            std::string name;
            in >> name;
            m->record.set(mr::kChartCode, chart_code(name));
        } else if (word == "curve") {
            std::string kind;
            in >> kind;
            add_curve(*m, curve_header(kind, in));
            open_curve = &m->curves.back();
        } else if (word == "use") {
            std::string name;
            in >> name;
            if (!sets.count(name)) fail("no curveset " + name);
            Curve c = sets[name];
            c.copied = false;
            add_curve(*m, c);
            open_curve = nullptr;
        } else {
            fail("unknown statement " + word);
        }
    }
    if (m != nullptr || open_set != nullptr) fail("missing end at the end of the file");
    g_source = outer_source;
    g_line = outer_line;
    return materials;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: matfiles SOURCE INDEX.PDA DATA.PDA\n");
        return 2;
    }
    std::vector<Material> library;
    const std::vector<Material> materials = parse(argv[1], library);
    g_source = argv[1];
    if (materials.size() > static_cast<std::size_t>(mr::kIndexKeys)) fail("more materials than index entries");
    for (std::size_t i = 0; i < materials.size(); ++i)
        for (std::size_t j = i + 1; j < materials.size(); ++j)
            if (materials[i].number == materials[j].number) {
                g_line = materials[j].line;
                fail("material " + std::to_string(materials[j].number) + " given twice");
            }
    for (const auto& mat : materials)
        for (std::size_t i = 0; i < mat.curves.size(); ++i)
            for (std::size_t j = i + 1; j < mat.curves.size(); ++j)
                if (mat.curves[i].position == mat.curves[j].position) {
                    g_line = mat.line;
                    fail("material " + std::to_string(mat.number) + " has two curves of one kind");
                }

    std::vector<unsigned char> index(mr::kIndexBytes, 0);
    std::vector<unsigned char> data(materials.size() * mr::kRecordBytes, 0);
    for (std::size_t k = 0; k < materials.size(); ++k) {
        mr::put_le_int16(index.data() + 2 * k, static_cast<std::int16_t>(materials[k].number));
        mr::encode(materials[k].record, data.data() + k * mr::kRecordBytes);
    }
    std::ofstream out_index(argv[2], std::ios::binary);
    out_index.write(reinterpret_cast<const char*>(index.data()), static_cast<std::streamsize>(index.size()));
    std::ofstream out_data(argv[3], std::ios::binary);
    out_data.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!out_index || !out_data) {
        std::fprintf(stderr, "matfiles: cannot write the output files\n");
        return 1;
    }
    return 0;
}
