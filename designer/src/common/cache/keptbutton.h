#ifndef ZEB_KEPTBUTTON_H
#define ZEB_KEPTBUTTON_H

// The former name of keptstockwidgets.h, for the files that still include it.
#include "cache/keptstockwidgets.h"

#endif // ZEB_KEPTBUTTON_H
