// A holiday module of the right interface that crashes when it reads, as a damaged one may.
#include "holiday_module.h"

#include <csignal>
#include <cstdlib>

extern "C" {

__attribute__((visibility("default"))) unsigned velmora_holidays_interface(void)
{
    return VELMORA_HOLIDAYS_INTERFACE;
}

__attribute__((visibility("default"))) velmora_holidays* velmora_holidays_read(
    const char*, velmora_translate)
{
    std::raise(SIGSEGV);
    return nullptr;
}

__attribute__((visibility("default"))) void velmora_holidays_free(velmora_holidays* holidays)
{
    std::free(holidays);
}
}
