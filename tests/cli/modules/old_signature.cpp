// A holiday module as velmora 1.2 loaded it: one function that took and filled C++ objects.
#include <string>
#include <vector>

extern "C" __attribute__((visibility("default"))) void velmora_read_holiday_days(
    const std::string& path, std::vector<long long>& days)
{
    days.assign(path.size(), 0);
}
