/*
 * Turns the local clock into date and time text, each call taking its own reading through Now.
 */
#include "runtime/Clock.h"

#include <cstdio>
#include <ctime>

namespace rt {

namespace {
std::tm Now() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
} // namespace

std::string CurrentDateText() {
    std::tm tm = Now();
    char buf[32];
    // tm_mon counts from 0 and tm_year from 1900, so 0 and 124 print as 01 and 2024.
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
    return buf;
}

std::string CurrentTimeText() {
    std::tm tm = Now();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

} // namespace rt
