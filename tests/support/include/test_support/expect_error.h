#pragma once
// EXPECT_VB_ERROR(statement, number): the statement throws platform::vb::Error `number`.
// ErrorNumberOf(action): the number of the Error the action throws, 0 when it throws none.

#include "platform/vb/error.h"

#include <gtest/gtest.h>

#include <functional>

namespace test_support {

inline int ErrorNumberOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const platform::vb::Error& error) {
    return error.number();
  }
  return 0;
}

}  // namespace test_support

#define EXPECT_VB_ERROR(statement, expected_number)                                   \
  do {                                                                                \
    try {                                                                             \
      statement;                                                                      \
      ADD_FAILURE() << #statement " did not throw Error " << (expected_number);       \
    } catch (const platform::vb::Error& error) {                                      \
      EXPECT_EQ(error.number(), (expected_number)) << #statement;                     \
    }                                                                                 \
  } while (false)
