/*
 * Validates, parses, formats and converts calendar dates, and works out ages. Both parsers return
 * only dates that exist, since they end in is_valid_date. days_from_civil and civil_from_days are
 * inverses of each other, and age_by_elapsed_days is built on the pair. The functions keep no
 * state, though local_date depends on the time zone of the process.
 */
#include "shell/platform/dates.h"

#include <cstdio>
#include <ctime>

namespace nubio {

// 2024 and 2000 are leap years; 1900 is not, being divisible by 100 but not by 400.
bool is_leap_year(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && is_leap_year(year) ? 29 : days[month - 1];
}

// A month outside 1..12 needs no test of its own: days_in_month gives 0 for it, and no day from 1
// up fits.
bool is_valid_date(const Date& d) {
    return d.year >= 1 && d.year <= 9999 && d.day >= 1 && d.day <= days_in_month(d.year, d.month);
}

namespace {

// Signs and spaces are rejected along with running past the end. On failure out may hold a partial
// number, so callers must drop it.
bool digits(std::string_view text, size_t from, size_t count, int& out) {
    out = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') {
            return false;
        }
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

std::string two(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

std::string four(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04d", v);
    return buf;
}

} // namespace

std::optional<Date> parse_dd_mm_yyyy(std::string_view text) {
    Date d;
    // The length test comes first so that the fixed positions can be indexed. "31/04/2024" has the
    // right form but fails, as April has 30 days.
    if (text.size() != 10 || text[2] != '/' || text[5] != '/' || !digits(text, 0, 2, d.day) ||
        !digits(text, 3, 2, d.month) || !digits(text, 6, 4, d.year) || !is_valid_date(d)) {
        return std::nullopt;
    }
    return d;
}

std::string format_dd_mm_yyyy(const Date& d) {
    return two(d.day) + "/" + two(d.month) + "/" + four(d.year);
}

std::optional<Date> parse_iso_date(std::string_view text) {
    Date d;
    if (text.size() < 10 || text[4] != '-' || text[7] != '-' || !digits(text, 0, 4, d.year) ||
        !digits(text, 5, 2, d.month) || !digits(text, 8, 2, d.day) || !is_valid_date(d)) {
        return std::nullopt;
    }
    // "2024-02-29T10:00" is accepted and "2024-02-291" is not. What follows the separator is not
    // looked at, so a zone given there does not shift the date.
    if (text.size() > 10 && text[10] != 'T' && text[10] != ' ') {
        return std::nullopt;
    }
    return d;
}

std::string format_iso_date(const Date& d) {
    return four(d.year) + "-" + two(d.month) + "-" + two(d.day);
}

// Howard Hinnant's days_from_civil / civil_from_days.
long long days_from_civil(const Date& date) {
    // Years are counted from March, which puts the leap day last: January and February belong to
    // the year before.
    long long y = date.year - (date.month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long m = date.month;
    // Day of that March-based year, from 0: 1 March gives 0 and 1 April gives (153 + 2) / 5 = 31.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the era is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

Date civil_from_days(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // The divisions take out the leap days, so that dividing by 365 gives the right year of the
    // era.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = yoe + era * 400;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    // Turns the March-based month back: 0 becomes 3 (March) and 10 becomes 1 (January).
    const long long m = mp + (mp < 10 ? 3 : -9);
    return Date{static_cast<int>(y + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d)};
}

Date local_date(std::chrono::system_clock::time_point now) {
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm parts{};
    localtime_r(&t, &parts);
    return Date{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

Date utc_date(std::chrono::system_clock::time_point now) {
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm parts{};
    gmtime_r(&t, &parts);
    return Date{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

int age_in_years(const Date& birth, const Date& on) {
    int age = on.year - birth.year;
    // Born 15 June 2000, on 14 June 2020: 20 drops to 19 because the birthday has not come yet.
    if (on.month < birth.month || (on.month == birth.month && on.day < birth.day)) {
        --age;
    }
    return age < 0 ? 0 : age;
}

int age_by_elapsed_days(const Date& birth, const Date& on) {
    const long long elapsed = days_from_civil(on) - days_from_civil(birth);
    if (elapsed < 0) {
        return 0;
    }
    // Born 1 March 2023, on 29 February 2024: 365 days have passed, which leads to 1 January of
    // year 2 and so to age 1, a day before age_in_years says so.
    const Date shifted = civil_from_days(days_from_civil(Date{1, 1, 1}) + elapsed);
    return shifted.year - 1;
}

} // namespace nubio
