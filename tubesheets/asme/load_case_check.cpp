#include "tubesheets/asme/load_case_check.h"

#include <cmath>
#include <cstdint>

#include "common/load_case_component_data.h"
#include "common/run_control.h"
#include "common/thick_joint_summary.h"
#include "services/message_recorder.h"
#include "report/text_utilities.h"

namespace {

// Envelopes start just above 0, so a load case without items prints as 0.
constexpr float kEnvelopeStart = 1e-20f;

// Messages of a primary result 1..6 and of a secondary result 7..10.
constexpr std::int64_t kPrimaryMessage[6] = {893, 894, 895, 893, 894, 895};
constexpr std::int64_t kSecondaryMessage[4] = {897, 897, 898, 898};

void joint_message(std::int64_t number, float result, float limit) {
    const float saved = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = 117.0f;
    B_MESSAG(number, msg::kWarning, 0, 0, 0, result, limit, 0.0f, 0.0f);
    CURRENT_COMPONENT() = saved;
}

bool title_has(const FixedText<kLoadCaseTitle>& title, std::string_view word) {
    std::int64_t position = 0;
    B_INDEXS(title.view(), 1, kLoadCaseTitle, word, static_cast<std::int64_t>(word.size()), 1, position);
    return position > 0;
}

std::int64_t items_of(std::int64_t side) {
    const std::int64_t n = TS_COM_RESULTS.side_count(side);
    return n < 0 ? 0 : (n > kLoadCaseItems ? kLoadCaseItems : n);
}

// Limits, tables by load case, marks and messages of one item.
void check_item(std::int64_t side, std::int64_t i, float s, float l) {
    LoadCaseResultsBlock& b = TS_COM_RESULTS;
    const std::int64_t k = b.kind(i);
    const bool knuckle = title_has(b.title2(i), "Inner K") || title_has(b.title2(i), "Outer K");
    // Membrane-type results of load cases 2 and 3 take 1.5 S, except at a
    // knuckle; a kind with no load case takes the smaller limit, 1.5 S.
    float limit = 1.5f * s;
    if (k == 1 || (k >= 4 && k <= kLoadCases)) {
        limit = l;
        b.limit_other_cases(side, i) = limit;
    } else if (k == 2 || k == 3) {
        if (knuckle) limit = l;
        b.limit_cases_2_3(side, i) = limit;
    }
    if (k >= 1 && k <= kLoadCases)
        for (std::int64_t r = 1; r <= kLoadCaseResults; ++r) b.by_case(side, i, r, k) = b.result(r)(side, i);

    b.primary_mark(side, i) = ' ';
    b.secondary_mark(side, i) = ' ';
    bool primary = false, secondary = false;
    for (std::int64_t r = 1; r <= 6; ++r) {
        const float v = b.result(r)(side, i);
        if (v > limit) {
            primary = true;
            joint_message(kPrimaryMessage[r - 1], v, limit);
        }
    }
    for (std::int64_t r = 7; r <= kLoadCaseResults; ++r) {
        const float v = b.result(r)(side, i);
        if (v > l) {
            secondary = true;
            joint_message(kSecondaryMessage[r - 7], v, l);
        }
    }
    if (primary) {
        b.primary_mark(side, i) = '*';
        b.primary_flag = 1;
    }
    if (secondary) {
        b.secondary_mark(side, i) = '*';
        TS_COM_SECONDARY_FLAG = 1;
    }
}

}  // namespace

void B_UHXLCS() {
    ++TS_COM_RESULTS_WRITES;
    LoadCaseResultsBlock& b = TS_COM_RESULTS;
    const float s = THICK_JOINT_SUMMARY.allowable;
    const float l = THICK_JOINT_SUMMARY.secondary_limit;
    b.allowable = s;
    b.secondary_limit = l;

    for (std::int64_t side = 1; side <= 2; ++side) {
        // The side's tables by load case hold only this check's items.
        for (std::int64_t i = 1; i <= kLoadCaseItems; ++i)
            for (std::int64_t r = 1; r <= kLoadCaseResults; ++r)
                for (std::int64_t k = 1; k <= kLoadCases; ++k) b.by_case(side, i, r, k) = 0.0f;
        for (std::int64_t i = 1; i <= items_of(side); ++i) check_item(side, i, s, l);
    }

    // Largest magnitude of each result over the items of both sides; for
    // result 4 the magnitude of its largest signed value.
    for (std::int64_t r = 1; r <= kLoadCaseResults; ++r) {
        float largest = 0.0f;
        bool any = false;
        float largest_signed = 0.0f;
        for (std::int64_t side = 1; side <= 2; ++side)
            for (std::int64_t i = 1; i <= items_of(side); ++i) {
                const float v = b.result(r)(side, i);
                largest = std::fmax(largest, std::fabs(v));
                largest_signed = any ? std::fmax(largest_signed, v) : v;
                any = true;
            }
        b.largest_magnitude(r) = r == 4 ? std::fabs(largest_signed) : largest;
    }

    // Envelopes by load case; the knuckle items of load cases 2 and 3 (limit
    // above 1.5 S) stay out of theirs.
    for (std::int64_t side = 1; side <= 2; ++side)
        for (std::int64_t k = 1; k <= kLoadCases; ++k) {
            for (std::int64_t r = 1; r <= kLoadCaseResults; ++r) {
                float envelope = kEnvelopeStart;
                for (std::int64_t i = 1; i <= items_of(side); ++i) {
                    if (b.kind(i) != k) continue;
                    if ((k == 2 || k == 3) && b.limit_cases_2_3(side, i) > 1.5f * s) continue;
                    envelope = std::fmax(envelope, b.by_case(side, i, r, k));
                }
                b.envelope(side, r, k) = envelope;
            }
            float largest = kEnvelopeStart;
            for (std::int64_t r = 1; r <= 6; ++r) largest = std::fmax(largest, b.envelope(side, r, k));
            b.largest_primary(side, k) = largest;
        }
}
