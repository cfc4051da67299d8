#include "GameFixture.h"
