/*
 * Checks date parsing, formatting, day counts and two ways of reckoning an age. Parsers return an
 * empty optional for text that isn't a real calendar date. The dates and times are fixed, so
 * results don't depend on the day of the run.
 */
#include "shell/platform/dates.h"

#include <gtest/gtest.h>

namespace nubio {
namespace {

TEST(Dates, ParseDayMonthYear) {
    struct Case {
        const char* text;
        std::optional<Date> date;
    };
    // The February rows cover the Gregorian rule: 2024 divides by 4, 1900 by 100 but not by 400,
    // and 2000 by 400. Day and month need two digits and the year exactly four.
    const Case cases[] = {
        {"01/02/2015", Date{2015, 2, 1}},
        {"29/02/2024", Date{2024, 2, 29}},
        {"29/02/2023", std::nullopt},
        {"29/02/1900", std::nullopt},
        {"29/02/2000", Date{2000, 2, 29}},
        {"31/04/2020", std::nullopt},
        {"00/01/2020", std::nullopt},
        {"01/13/2020", std::nullopt},
        {"1/2/2020", std::nullopt},
        {"01/02/20201", std::nullopt},
        {"aa/bb/cccc", std::nullopt},
        {"01-02-2020", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse_dd_mm_yyyy(c.text), c.date) << c.text;
    }
    EXPECT_EQ(format_dd_mm_yyyy(Date{2015, 2, 1}), "01/02/2015");
    EXPECT_EQ(format_iso_date(Date{987, 12, 3}), "0987-12-03");
}

TEST(Dates, ParseIsoDateWithOrWithoutTime) {
    // The parentheses around the date keep the macro from splitting its braces at the commas.
    EXPECT_EQ(parse_iso_date("2015-02-01"), (Date{2015, 2, 1}));
    EXPECT_EQ(parse_iso_date("2015-02-01T00:00:00.000Z"), (Date{2015, 2, 1}));
    EXPECT_EQ(parse_iso_date("2015-02-01 10:00"), (Date{2015, 2, 1}));
    EXPECT_EQ(parse_iso_date("2015-02-30"), std::nullopt);
    EXPECT_EQ(parse_iso_date("2015-02-01x"), std::nullopt);
    EXPECT_EQ(parse_iso_date("01/02/2015"), std::nullopt);
}

TEST(Dates, DayCountsRoundTrip) {
    EXPECT_EQ(days_from_civil(Date{1970, 1, 1}), 0);
    EXPECT_EQ(days_from_civil(Date{2000, 3, 1}) - days_from_civil(Date{2000, 2, 28}), 2);
    // A step of 97 days samples many months and leap years cheaply, and starting in year 1 also
    // covers the negative counts before 1970.
    for (long long d = days_from_civil(Date{1, 1, 1}); d < days_from_civil(Date{2400, 1, 1}); d += 97) {
        EXPECT_EQ(days_from_civil(civil_from_days(d)), d);
    }
}

TEST(Dates, AgeInCompletedYears) {
    struct Case {
        Date birth;
        Date on;
        int age;
    };
    // A birth date after the reference day gives 0, not a negative age. Someone born on 29
    // February completes a year on 1 March in common years.
    const Case cases[] = {
        {{2015, 6, 10}, {2024, 6, 9}, 8},  {{2015, 6, 10}, {2024, 6, 10}, 9},
        {{2015, 6, 10}, {2015, 6, 10}, 0}, {{2015, 6, 10}, {2014, 1, 1}, 0},
        {{2016, 2, 29}, {2017, 2, 28}, 0}, {{2016, 2, 29}, {2017, 3, 1}, 1},
        {{2016, 2, 29}, {2020, 2, 28}, 3}, {{2016, 2, 29}, {2020, 2, 29}, 4},
        {{2015, 12, 31}, {2016, 1, 1}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(age_in_years(c.birth, c.on), c.age)
            << format_dd_mm_yyyy(c.birth) << " on " << format_dd_mm_yyyy(c.on);
    }
}

TEST(Dates, AgeByElapsedDaysRunsAheadAcrossLeapDays) {
    // The tile reckoning adds the elapsed days to 1 January of year 1, a common year, so a leap day
    // inside the span moves the birthday one day earlier.
    EXPECT_EQ(age_by_elapsed_days(Date{2016, 2, 29}, Date{2017, 2, 28}), 1);
    // From 10 June 2015 to 9 June 2024 is 3287 days. Years 1 to 9 also hold 3287 days (9 * 365
    // plus leap days in years 4 and 8), so the sum lands on 1 January of year 10: age 9, a day
    // early.
    EXPECT_EQ(age_by_elapsed_days(Date{2015, 6, 10}, Date{2024, 6, 9}), 9);
    EXPECT_EQ(age_by_elapsed_days(Date{2015, 6, 10}, Date{2024, 6, 7}), 8);
    EXPECT_EQ(age_by_elapsed_days(Date{2015, 6, 10}, Date{2015, 6, 1}), 0);
}

TEST(Dates, LocalAndUtcDatesComeFromTheGivenTime) {
    // Noon, 10950 days after 1 January 1970. The seven leap days from 1972 to 1996 put that a week
    // short of 1 January 2000.
    const auto t = std::chrono::system_clock::time_point(std::chrono::seconds(86400LL * 365 * 30 + 43200));
    EXPECT_EQ(utc_date(t), (Date{1999, 12, 25}));
    const Date local = local_date(t);
    // The machine's time zone is unknown, so the local date may differ by one day either way.
    EXPECT_LE(std::abs(days_from_civil(local) - days_from_civil(utc_date(t))), 1);
}

} // namespace
} // namespace nubio
