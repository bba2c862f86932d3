#include "holiday_days.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

HolidayFileDays ReadHolidayDays(const std::string& path)
{
    // Loaded once and kept: the messages it gives point into it.
    static void* const module = [] {
        std::error_code error;
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
        const std::filesystem::path file = self.parent_path() / VELMORA_HOLIDAY_MODULE;
        return ::dlopen(file.lexically_normal().c_str(), RTLD_NOW | RTLD_LOCAL);
    }();
    auto* read = module
        ? reinterpret_cast<ReadHolidayDaysFunction*>(::dlsym(module, kReadHolidayDays))
        : nullptr;
    if (!read) {
        const char* why = ::dlerror();
        return Message { TRANSLATABLE("Velmora", "holiday files cannot be read here: %1"),
            { why ? why : "" } };
    }
    HolidayFileDays days;
    read(path, days);
    return days;
}
