/*
 * Pins the engine's exact version text, compared by characters, not by pointer.
 */
#include <gtest/gtest.h>

#include "engine/version.h"

TEST(Engine, HasAVersion) { EXPECT_STREQ(parlento::EngineVersion(), "0.1"); }
