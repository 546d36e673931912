#include "tubesheets/asme/uhx_lookups.h"

#include <bit>
#include <vector>

#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/trace_control.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"

namespace {

// The materials numbered up to here are none or the user's own (answered
// through their substitutes); the data files hold those above.
constexpr std::int64_t kLastNonFileMaterial = 1000;

// A missing value of these kinds is asked for in an input box at every
// look-up (or taken from a substitute): only a value found is remembered.
bool asks_when_missing(std::int64_t kind) {
    return kind == prop::kAllowable || kind == prop::kYield || kind == prop::kExpansion || kind == prop::kModulus ||
           kind == prop::kTensile;
}

// The arguments, the floats as bit patterns: the same look-up is the same bits.
struct Key {
    std::int64_t kind = 0;
    std::uint32_t material = 0, temperature = 0, component = 0;
    bool operator==(const Key&) const = default;
};

// An open-addressed table of the answers remembered: a call asks a few
// hundred different look-ups, and past three quarters full nothing more is
// remembered. The slots hold only where an answer lies; the answers take
// the room the call's look-ups need.
constexpr std::size_t kSlots = 2048;
constexpr std::size_t kMostRemembered = kSlots / 4 * 3;
static_assert(kMostRemembered < 0xFFFF);
struct Answer {
    Key key;
    MaterialWords words{};
};
struct Memory {
    int depth = 0;
    bool traced = false;                // the material look-ups are traced: none is remembered
    std::vector<std::uint16_t> slots;   // 0 empty, else 1 + the answer's place in `answers`
    std::vector<std::size_t> filled;    // the slots to empty when the outermost scope ends
    std::vector<Answer> answers;
};
Memory g_memory;

// Empties the slots taken; the table itself is kept for the next call.
void forget() {
    for (const std::size_t at : g_memory.filled) g_memory.slots[at] = 0;
    g_memory.filled.clear();
    g_memory.answers.clear();
}
const RunReset reset_lookups{[] {
    forget();
    g_memory.depth = 0;
    g_memory.traced = false;
}};

std::size_t first_slot(const Key& k) {
    std::uint64_t h = (static_cast<std::uint64_t>(k.kind) ^ (static_cast<std::uint64_t>(k.material) << 17)) *
                      0x9E3779B97F4A7C15ULL;
    h = (h ^ (static_cast<std::uint64_t>(k.temperature) << 32 | k.component)) * 0xC2B2AE3D27D4EB4FULL;
    return static_cast<std::size_t>(h >> 40) & (kSlots - 1);
}

// The answer remembered for `key` (nullptr if none), `at` the slot holding
// it or the empty one where it would go.
const Answer* find(const Key& key, std::size_t& at) {
    at = first_slot(key);
    while (const std::uint16_t held = g_memory.slots[at]) {
        const Answer& answer = g_memory.answers[held - 1];
        if (answer.key == key) return &answer;
        at = (at + 1) & (kSlots - 1);
    }
    return nullptr;
}

}  // namespace

UhxLookupScope::UhxLookupScope() {
    if (g_memory.depth++ > 0) return;
    g_memory.traced = TRACE_CONTROL.word(1) == "TRAC";
    if (g_memory.slots.empty()) g_memory.slots.resize(kSlots);
}

UhxLookupScope::~UhxLookupScope() {
    if (--g_memory.depth > 0) return;
    g_memory.depth = 0;
    forget();
}

namespace {

// B_MATPRP under `component`, restored afterwards; the value word.
float look_up(std::int64_t kind, float material, float temperature, float component) {
    const float saved = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = component;
    const float zero = 0.0f;
    B_MATPRP(kind, material, temperature, zero, zero);
    CURRENT_COMPONENT() = saved;
    return MATERIAL_RESULT.words(mres::kValue);
}

// The look-up of a call the memory does not hold, remembered in the empty
// slot `at` its probe ended at when it may be.
[[gnu::noinline]] float look_up_and_remember(const Key& key, std::size_t at, float material, float temperature,
                                             float component) {
    const float value = look_up(key.kind, material, temperature, component);
    if ((value > 0.0f || !asks_when_missing(key.kind)) && g_memory.filled.size() < kMostRemembered) {
        // The look-up does not come back here, so the empty slot found is still the one.
        g_memory.answers.push_back({key, MATERIAL_RESULT.words});
        g_memory.slots[at] = static_cast<std::uint16_t>(g_memory.answers.size());
        g_memory.filled.push_back(at);
    }
    return value;
}

}  // namespace

float uhx_look(std::int64_t kind, float material, float temperature, float component) {
    // The materials of the data files (whole number above kLastNonFileMaterial).
    constexpr float kFirstFileMaterial = static_cast<float>(kLastNonFileMaterial + 1);
    if (g_memory.depth == 0 || g_memory.traced || !(material >= kFirstFileMaterial))
        return look_up(kind, material, temperature, component);
    const Key key{kind, std::bit_cast<std::uint32_t>(material), std::bit_cast<std::uint32_t>(temperature),
                  std::bit_cast<std::uint32_t>(component)};
    std::size_t at = 0;
    const Answer* found = find(key, at);
    if (found == nullptr) return look_up_and_remember(key, at, material, temperature, component);
    MATERIAL_RESULT.words = found->words;
    return found->words(mres::kValue);
}
