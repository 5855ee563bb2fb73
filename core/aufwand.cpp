/*
 * Holds the one shared set of work counters, starting at zero.
 */
#include "core/aufwand.h"

AUFWAND aufwand;
