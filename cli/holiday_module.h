#ifndef VELMORA_HOLIDAY_MODULE_H
#define VELMORA_HOLIDAY_MODULE_H

/* The holiday module's interface: plain C, so that no object of either side's C++ library
   crosses between velmora, which carries its own, and the module, which uses the system's. The
   command line reads the interface's version first and uses the module only when it is the
   one below; a change to anything here raises it. */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define VELMORA_HOLIDAYS_INTERFACE 1u

/* Gives a text of the program's own in the user's language; the result lives as long as the
   program. The module passes the texts it shows through it before it puts their values in. */
typedef const char* (*velmora_translate)(const char* text);

/* What a holiday file gave. Either problem is set, or the rest is. */
struct velmora_holidays
{
    const char* problem; /* why the file cannot be used, translated; NULL when it was read */
    const int64_t* days; /* every day of its events from 1752 to 9999, sorted, each once,
                            counted from 30 December 1899 as day 0 */
    size_t day_count;
    const char* const* passed_over; /* a line for each kind of event passed over, translated */
    size_t passed_over_count;
};

/* The version of this interface that the module was made with. */
unsigned velmora_holidays_interface(void);
/* Reads the file at path, a name in the system's bytes. NULL only when memory runs out. */
struct velmora_holidays* velmora_holidays_read(const char* path, velmora_translate translate);
/* Frees what velmora_holidays_read gave; NULL is allowed. */
void velmora_holidays_free(struct velmora_holidays* holidays);

#ifdef __cplusplus
}
#endif

#endif
