#include "moistair/moist_air.hpp"

#include <gtest/gtest.h>
