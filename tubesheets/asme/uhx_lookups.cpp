#include "tubesheets/asme/uhx_lookups.h"

#include <bit>
#include <unordered_map>

#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/trace_control.h"
#include "common/whole_number.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"

namespace {

// The materials numbered up to here are none or the user's own (answered
// through their substitutes); the data files hold those above.
constexpr std::int64_t kLastNonFileMaterial = 1000;

// The arguments as bit patterns: the same look-up is the same bits.
struct Key {
    std::int64_t kind;
    std::uint32_t material, temperature, component;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    std::size_t operator()(const Key& k) const {
        std::uint64_t h = static_cast<std::uint64_t>(k.kind);
        for (const std::uint32_t w : {k.material, k.temperature, k.component}) h = (h ^ w) * 0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

int g_depth = 0;
std::unordered_map<Key, MaterialWords, KeyHash> g_answers;
const RunReset reset_lookups{[] {
    g_depth = 0;
    g_answers.clear();
}};

bool traced() { return TRACE_CONTROL.word(1) == "TRAC"; }

// A missing value of these kinds is asked for in an input box at every
// look-up (or taken from a substitute): only a value found is remembered.
bool asks_when_missing(std::int64_t kind) {
    return kind == prop::kAllowable || kind == prop::kYield || kind == prop::kExpansion || kind == prop::kModulus ||
           kind == prop::kTensile;
}

}  // namespace

UhxLookupScope::UhxLookupScope() { ++g_depth; }

UhxLookupScope::~UhxLookupScope() {
    if (--g_depth <= 0) {
        g_depth = 0;
        g_answers.clear();
    }
}

float uhx_look(std::int64_t kind, float material, float temperature, float component) {
    const bool remembered = g_depth > 0 && whole_number(material) > kLastNonFileMaterial && !traced();
    const Key key{kind, std::bit_cast<std::uint32_t>(material), std::bit_cast<std::uint32_t>(temperature),
                  std::bit_cast<std::uint32_t>(component)};
    if (remembered) {
        const auto found = g_answers.find(key);
        if (found != g_answers.end()) {
            MATERIAL_RESULT.words = found->second;
            return found->second(mres::kValue);
        }
    }
    const float saved = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = component;
    const float zero = 0.0f;
    B_MATPRP(kind, material, temperature, zero, zero);
    CURRENT_COMPONENT() = saved;
    const float value = MATERIAL_RESULT.words(mres::kValue);
    if (remembered && (value > 0.0f || !asks_when_missing(kind))) g_answers.emplace(key, MATERIAL_RESULT.words);
    return value;
}
