/*
 * Defines the one symbol the unloadable test plugin needs from this library.
 */
#include "absent_library.h"

int absent_library_value() {
    return 1;
}
