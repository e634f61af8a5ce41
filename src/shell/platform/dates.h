#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace nubio {

// A calendar date (proleptic Gregorian).
struct Date {
    int year = 1;
    int month = 1;
    int day = 1;
    auto operator<=>(const Date&) const = default;
};

// True for leap years.
bool is_leap_year(int year);
// Days of the month in that year (0 for a month outside 1..12).
int days_in_month(int year, int month);
// True when the date exists.
bool is_valid_date(const Date& date);

// Parses "dd/MM/yyyy" (exactly two, two and four digits) into an existing date.
std::optional<Date> parse_dd_mm_yyyy(std::string_view text);
// Writes "dd/MM/yyyy".
std::string format_dd_mm_yyyy(const Date& date);
// Parses "yyyy-MM-dd", optionally followed by a time part ("T..." or " ...") that is ignored.
std::optional<Date> parse_iso_date(std::string_view text);
// Writes "yyyy-MM-dd".
std::string format_iso_date(const Date& date);

// Days since 1970-01-01 (negative before).
long long days_from_civil(const Date& date);
// The date of a day count since 1970-01-01.
Date civil_from_days(long long days);

// Today's date in local time, read from the given system time.
Date local_date(std::chrono::system_clock::time_point now);
// Today's date in UTC, read from the given system time.
Date utc_date(std::chrono::system_clock::time_point now);

// Whole years completed on `on` by someone born on `birth` (0 when `on` is before the birthday). Born on
// 29 February: in a common year the year completes on 1 March.
int age_in_years(const Date& birth, const Date& on);

// The age as the student tiles reckon it: the days elapsed since the birth date are added to 1 January of
// year 1 and the year of the result, minus one, is the age (it runs ahead by a day or so near birthdays).
int age_by_elapsed_days(const Date& birth, const Date& on);

} // namespace nubio
