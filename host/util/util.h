// File: host/util/util.h
//
// The whole utility library apart from its table operations (host/table) and
// window operations (host/ui): dates, rounding, number text, array
// concatenation and the modal messages.
#pragma once

#include "host/util/arrays.h"
#include "host/util/dates.h"
#include "host/util/messages.h"
#include "host/util/numbers.h"
#include "host/util/rounding.h"
