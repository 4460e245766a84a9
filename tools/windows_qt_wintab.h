/* The tablet API header that Qt's windows plugin includes, made from Wine's
 * wintab.h (LGPL, from libwine-dev), which expects macros of Wine's own. */
#ifndef ZENTARO_WINTAB_SHIM_H
#define ZENTARO_WINTAB_SHIM_H
#include <windows.h>
#ifndef WINELIB_NAME_AW
# ifdef UNICODE
#  define WINELIB_NAME_AW(func) func##W
# else
#  define WINELIB_NAME_AW(func) func##A
# endif
#endif
#ifndef DECL_WINELIB_TYPE_AW
# define DECL_WINELIB_TYPE_AW(type) typedef WINELIB_NAME_AW(type) type;
#endif
#include "wine_wintab.h"
#ifndef API
# define API WINAPI
#endif
#endif
