// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// The record's text: every kind of entry read back as written, and a damaged text read as
// damaged, with nothing of it taken.

#include "records/RecordsFormat.h"

#include <gtest/gtest.h>

namespace kelmory {
namespace {

using std::chrono::milliseconds;

// Checks the text form of the record in both directions, without touching a file. The entries here
// and the text below describe the same four games, so writer and reader are each held to a fixed
// text and not merely to each other. The damage cases then feed ParseRecords texts that are broken
// in one place each. They expect the kind of failure, the number of the offending line and no
// entries at all.
const std::vector<RecordEntry> Entries = {
    {{{2026, 12, 18}, 14, 3, 22},
     PuzzleMode::Asps,
     {PuzzleOrigin::Daily, 0, {2026, 12, 18}},
     34,
     31,
     false,
     milliseconds(93412)},
    {{{2026, 12, 18}, 14, 9, 40},
     PuzzleMode::Boa,
     {PuzzleOrigin::Level, 2, {}},
     27,
     std::nullopt,
     true,
     milliseconds(301050)},
    {{{2026, 12, 31}, 23, 59, 59},
     PuzzleMode::Asps,
     {PuzzleOrigin::Scrambled, 0, {}},
     120,
     44,
     false,
     milliseconds(0)},
    {{{2027, 1, 1}, 0, 0, 0},
     PuzzleMode::Boa,
     {PuzzleOrigin::Loaded, 0, {}},
     0,
     0,
     false,
     milliseconds(5)},
};

// Level 2 in the entry is written as level:3, since the text counts from 1. A par that is not
// known becomes a dash, and 93412 milliseconds become 93.412. The three decimals are kept even for
// small values: 5 milliseconds is 0.005.
const std::string Text = "Kelmory records 1\n"
                         "2026-12-18 14:03:22 Asps day:2026-12-18 moves=34 par=31 help=no "
                         "time=93.412\n"
                         "2026-12-18 14:09:40 Boa level:3 moves=27 par=- help=yes time=301.050\n"
                         "2026-12-31 23:59:59 Asps new moves=120 par=44 help=no time=0.000\n"
                         "2027-01-01 00:00:00 Boa loaded moves=0 par=0 help=no time=0.005\n";

TEST(RecordsFormat, EveryKindOfEntryIsWrittenAsALineAndReadBack) {
    EXPECT_EQ(RecordsText(Entries), Text);
    const ReadRecords read = ParseRecords(Text);
    EXPECT_EQ(read.outcome, RecordsReading::Whole);
    EXPECT_EQ(read.entries, Entries);
    // Lines are counted from 1, so 0 means that none was bad.
    EXPECT_EQ(read.badLine, 0);
}

TEST(RecordsFormat, ARecordWithNoEntriesIsItsHeadingAlone) {
    // The heading is written even with no entries. A text without it is damaged, as the Empty case
    // below shows, so the two states stay apart.
    EXPECT_EQ(RecordsText({}), "Kelmory records 1\n");
    const ReadRecords read = ParseRecords("Kelmory records 1\n");
    EXPECT_EQ(read.outcome, RecordsReading::Whole);
    EXPECT_TRUE(read.entries.empty());
}

struct DamageCase {
    const char* name;
    std::string text;
    // Tells a text that is broken from one whose heading names another version.
    RecordsReading outcome;
    int badLine;
};

class DamagedRecords : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedRecords, AreReadAsSuchAndNothingOfThemIsTaken) {
    const DamageCase& c = GetParam();
    const ReadRecords read = ParseRecords(c.text);
    EXPECT_EQ(read.outcome, c.outcome);
    EXPECT_TRUE(read.entries.empty());
    EXPECT_EQ(read.badLine, c.badLine);
}

const std::string Heading = "Kelmory records 1\n";
// One valid line with its line feed. Placed before the damage it moves the expected line from 2 to
// 3; cut or extended, it becomes the damage itself.
const std::string Good = "2026-12-18 14:03:22 Asps day:2026-12-18 moves=34 par=31 help=no "
                         "time=93.412\n";

INSTANTIATE_TEST_SUITE_P(
    Records, DamagedRecords,
    ::testing::Values(
        DamageCase{"Empty", "", RecordsReading::Damaged, 1},
        DamageCase{"HeadingCutShort", "Kelmory rec", RecordsReading::Damaged, 1},
        DamageCase{"NotARecord", "\x89PNG\r\n", RecordsReading::Damaged, 1},
        DamageCase{"UnknownVersion", "Kelmory records 2\n" + Good, RecordsReading::UnknownVersion,
                   1},
        DamageCase{"VersionNotANumber", "Kelmory records one\n", RecordsReading::Damaged, 1},
        DamageCase{"LastLineCutShort", Heading + Good + Good.substr(0, 40), RecordsReading::Damaged,
                   3},
        DamageCase{"LastLineWithoutItsLineFeed", Heading + Good + Good.substr(0, Good.size() - 1),
                   RecordsReading::Damaged, 3},
        DamageCase{"ABadNumber",
                   Heading + "2026-12-18 14:03:22 Asps new moves=3x par=31 help=no time=1.000\n" +
                       Good,
                   RecordsReading::Damaged, 2},
        DamageCase{"ANegativeNumber",
                   Heading + Good +
                       "2026-12-18 14:03:22 Asps new moves=-3 par=31 help=no "
                       "time=1.000\n",
                   RecordsReading::Damaged, 3},
        DamageCase{"ADayThatIsNot",
                   Heading + "2026-02-30 14:03:22 Asps new moves=3 par=3 help=no time=1.000\n",
                   RecordsReading::Damaged, 2},
        DamageCase{"AnHourThatIsNot",
                   Heading + "2026-02-03 24:03:22 Asps new moves=3 par=3 help=no time=1.000\n",
                   RecordsReading::Damaged, 2},
        DamageCase{"AnUnknownMode",
                   Heading + "2026-12-18 14:03:22 Cobra new moves=3 par=3 help=no time=1.000\n",
                   RecordsReading::Damaged, 2},
        DamageCase{"ALevelOutOfRange",
                   Heading + "2026-12-18 14:03:22 Asps level:6 moves=3 par=3 help=no "
                             "time=1.000\n",
                   RecordsReading::Damaged, 2},
        DamageCase{"AFieldMissing",
                   Heading + "2026-12-18 14:03:22 Asps new moves=3 help=no time=1.000\n",
                   RecordsReading::Damaged, 2},
        DamageCase{"AFieldTooMany",
                   Heading + "2026-12-18 14:03:22 Asps new moves=3 par=3 help=no time=1.000 x\n",
                   RecordsReading::Damaged, 2},
        DamageCase{"AnEmptyLine", Heading + "\n" + Good, RecordsReading::Damaged, 2},
        DamageCase{"ACarriageReturn", Heading + Good.substr(0, Good.size() - 1) + "\r\n",
                   RecordsReading::Damaged, 2},
        DamageCase{"ZerosWhereALineWas", Heading + Good + std::string(40, '\0'),
                   RecordsReading::Damaged, 3}),
    [](const ::testing::TestParamInfo<DamageCase>& c) { return c.param.name; });

} // namespace
} // namespace kelmory
