#pragma once

#include "core/codeplug/field_table.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace velor {

// The amateur band plan the channel grid follows when a receive frequency is typed: which parts of the
// 2 m and 70 cm bands are repeater outputs (and with what offset their inputs lie) and which are simplex.
// A program preference, never stored in the image.
enum class BandPlan { None, NorthAmerica, Region1, Region2, Region3 };

// One segment of a plan, in 10 Hz units, both edges included. `offset` is the repeater input relative to
// the output (the transmit frequency minus the receive frequency); 0 for a simplex segment.
struct PlanSegment {
    uint32_t low;
    uint32_t high;
    int32_t offset;
};

// Every plan, in the order the preference offers them.
std::span<const BandPlan> BandPlans();
// A plan's segments, lowest first.
std::span<const PlanSegment> PlanSegments(BandPlan plan);
// The plan's name ("North America", "IARU Region 1") in `language`.
QString PlanName(BandPlan plan, int language);
Label PlanLabel(BandPlan plan);
// The key a plan is stored and named by on the command line: "na", "r1", "r2", "r3", "none".
QString PlanKey(BandPlan plan);
std::optional<BandPlan> PlanFromKey(QStringView key);

// The segment of `plan` a receive frequency lies in; nullopt when it lies in none.
std::optional<PlanSegment> SegmentOf(BandPlan plan, uint32_t rxUnits);
// The standard transmit offset of a receive frequency: the offset of its repeater output segment;
// nullopt for a simplex segment or a frequency in no segment.
std::optional<int32_t> RepeaterOffset(BandPlan plan, uint32_t rxUnits);
// True when `offset` (transmit minus receive, non-zero) is one of the plan's repeater offsets.
bool IsStandardOffset(BandPlan plan, int64_t offset);

// The plan owners in a country use: the United States, Canada and Mexico North America; Europe, Africa
// and the Middle East IARU Region 1; the rest of the Americas Region 2; Asia and the Pacific Region 3.
// `territory` is a two-letter country code (ISO 3166); None for one that is not known.
BandPlan PlanForCountry(QStringView territory);
// The plan for the system locale's country.
BandPlan SystemBandPlan();

// The 2 m and 70 cm calling frequencies of a plan, in 10 Hz units (empty for None).
std::span<const uint32_t> CallingFrequencies(BandPlan plan);

} // namespace velor
