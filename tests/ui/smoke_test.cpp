#include "fixtures/platform_test.hpp"
