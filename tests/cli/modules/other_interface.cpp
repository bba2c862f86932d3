// A holiday module made for a later interface than this velmora's.
#include "holiday_module.h"

#include <cstdlib>

extern "C" {

__attribute__((visibility("default"))) unsigned velmora_holidays_interface(void)
{
    return VELMORA_HOLIDAYS_INTERFACE + 1;
}

__attribute__((visibility("default"))) velmora_holidays* velmora_holidays_read(
    const char*, velmora_translate)
{
    return static_cast<velmora_holidays*>(std::calloc(1, sizeof(velmora_holidays)));
}

__attribute__((visibility("default"))) void velmora_holidays_free(velmora_holidays* holidays)
{
    std::free(holidays);
}
}
