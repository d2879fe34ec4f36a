#pragma once
// EXPECT_VB_ERROR(statement, number): the statement throws platform::vb::Error `number`.

#include "platform/vb/error.h"

#include <gtest/gtest.h>

#define EXPECT_VB_ERROR(statement, expected_number)                                   \
  do {                                                                                \
    try {                                                                             \
      statement;                                                                      \
      ADD_FAILURE() << #statement " did not throw Error " << (expected_number);       \
    } catch (const platform::vb::Error& error) {                                      \
      EXPECT_EQ(error.number(), (expected_number)) << #statement;                     \
    }                                                                                 \
  } while (false)
