#ifndef ZEBWIDGETS_GLOBAL_H
#define ZEBWIDGETS_GLOBAL_H

#include <QtCore/qglobal.h>

// The library is built with hidden visibility: only classes marked with this macro are
// part of its interface.
#if defined(ZEBWIDGETS_LIBRARY)
#  define ZEBWIDGETS_EXPORT Q_DECL_EXPORT
#else
#  define ZEBWIDGETS_EXPORT Q_DECL_IMPORT
#endif

#endif // ZEBWIDGETS_GLOBAL_H
